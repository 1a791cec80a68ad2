/*
 * Fills one type registry with the classes that the game uses. RegisterGameTypes is the way in: it
 * calls the registration functions of the modules, the UI and the platform parts, then adds the
 * game's own classes, some directly and some through the helpers above it. The helpers only split
 * a long list by subject, and all of them write to the registry that the caller passes.
 */
#include "game/RegisterTypes.h"

#include "game/analytics/AchievementBehaviour.h"
#include "game/app/ModuleManifest.h"
#include "game/app/PlayfabApp.h"
#include "game/audio/AudioManager.h"
#include "game/balance/ConstantsBalanceManager.h"
#include "game/balance/MyConstantsBalanceManager.h"
#include "game/common/GameEvent.h"
#include "game/common/Utils.h"
#include "game/offers/AdProvider.h"
#include "game/promo/RobloxConfig.h"
#include "game/promo/RobloxWnd.h"
#include "game/quests/AchievementController.h"
#include "game/quests/AchievementWnd_Roblox.h"
#include "game/quests/QuestController.h"
#include "game/rules/GameManager.h"
#include "game/rules/PlayerController.h"
#include "game/rules/states/TutorStates.h"
#include "game/runner/CameraController.h"
#include "game/runner/IdleAnimations.h"
#include "game/runner/Pet.h"
#include "game/staging/CameraLens.h"
#include "game/staging/WindStreaks.h"
#include "game/ui/RegisterHudTypes.h"
#include "game/world/Aspect.h"
#include "game/world/Chest.h"
#include "game/world/Markers.h"
#include "game/world/WorldLoader.h"
#include "modules/RegisterTypes.h"
#include "platform/animation/RegisterTypes.h"
#include "platform/audio/RegisterTypes.h"
#include "platform/physics/RegisterTypes.h"
#include "ui/RegisterTypes.h"

namespace Vaultrix {

using namespace Scripts;

namespace {

// The using-directive for GameStates ends with this function, so a state of that namespace needs
// its full name if it is listed elsewhere.
void RegisterRules(TypeRegistry& types) {
    using namespace GameStates;

    types.Add<GameManager, PlayerController>();
    types.Add<Idle, Run, FirstJump, Jump, Boost, Fall>();
    types.Add<FinalSlide, PetState, AfterPetImpact, ChestState, OnReward>();
    // The tutor states are added beside the plain ones, not in their place, so both sets are in
    // the registry at once.
    types.Add<Idle_Tutor, Run_Tutor, FirstJump_Tutor, Jump_Tutor, Boost_Tutor>();
}

void RegisterWorld(TypeRegistry& types) {
    types.Add<ThirdPersonCharacter, Pet, CameraController, CinematicBeh, RandomAnimation>();
    types.Add<WorldLoader, ScoreLine, Mark, Chest, AspectHelper, AspectUtilityEnhanced>();
    types.Add<CameraLens, WindStreaks>();
}

void RegisterPromotion(TypeRegistry& types) {
    types.Add<RobloxConfig, RobloxWnd, RobloxProgressWnd>();
    types.Add<AchievementPropertyConfig, AchievementConfig, QuestConfig>();
    types.Add<AchievementController, QuestController, AchievementWnd_Roblox,
              AchievementItem_Roblox>();
}

} // namespace

void RegisterGameTypes(TypeRegistry& types) {
    // These functions bring their own lists, so the classes that they add need no mention below.
    CorvexFramework::RegisterModulesTypes(types);
    CorvexFramework::RegisterUiTypes(types);
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterPhysicsTypes(types);

    // Types are named as template arguments. A class left out therefore causes no compile error
    // here; it is just absent from what this file adds.
    types.Add<Playfab::PlayfabBoot, Playfab::ModuleManifest>();
    types.Add<Balance::Constants::MyConstantsBalanceManager,
              Balance::Constants::ConstantsBalanceManager>();
    types.Add<Experemental::GameEvent, Experemental::GameEventListener, Tag, Loader>();
    types.Add<AudioManager, AudioCollection, InterstitialConfig, AchievementBehaviour>();
    // The helpers have internal linkage, so a new one takes effect only when it is also called
    // from here.
    RegisterRules(types);
    RegisterWorld(types);
    RegisterPromotion(types);
    RegisterHudTypes(types);
}

} // namespace Vaultrix
