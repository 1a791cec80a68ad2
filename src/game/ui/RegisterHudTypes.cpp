/*
 * Adds the HUD and the component, asset and window types that go with it to the type registry, in
 * one call that needs nothing but the registry.
 */
#include "game/ui/RegisterHudTypes.h"

#include "game/audio/UiSounds.h"
#include "game/ui/HUD.h"
#include "game/ui/widgets/ChangeSkinBtn.h"
#include "game/ui/widgets/RunGauges.h"
#include "game/ui/widgets/UpgradeButton.h"
#include "game/ui/widgets/WndOpener.h"
#include "game/ui/windows/NewSkinWnd.h"
#include "game/ui/windows/PromptWnd.h"
#include "game/ui/windows/RewardWnd.h"
#include "game/ui/windows/SettingsMenu.h"
#include "game/ui/windows/Tutor.h"

namespace Vaultrix {

// The listed types live in the nested namespace Scripts, which is opened for this function alone.
void RegisterHudTypes(TypeRegistry& types) {
    using namespace Scripts;

    types.Add<HUD, MyButton, ShowSound, WndOpener>();
    types.Add<UpgradeButton, UpgradeButtonConfig, ProgressBar, DistanceMeter, ChangeSkinBtn>();
    types.Add<RewardWnd, JumpRewardWnd, OfflineRewardWnd, NewSkinWnd, RateUsWnd, SettingsMenu>();
    types.Add<Tutor, Tutor_Step1, Tutor_Step2, Tutor_Step3>();
}

} // namespace Vaultrix
