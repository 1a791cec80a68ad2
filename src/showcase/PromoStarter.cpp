/*
 * Waits for the game to finish initializing, then sets up the promotion's offers, the nickname
 * window, and the controllers for achievements and quests with their shared window. After that it
 * acts as a relay: events from the inventory, the HUD and the game states all arrive in `OnEvent`,
 * which hands them to both controllers.
 */
#include "showcase/PromoStarter.h"

#include "game/offers/OfferManager.h"
#include "game/promo/RobloxConfig.h"
#include "game/promo/RobloxWnd.h"
#include "game/quests/AchievementWnd_Roblox.h"
#include "game/rules/GameManager.h"
#include "game/rules/GameState.h"
#include "game/ui/HUD.h"

namespace Vaultrix::Showcase {

using namespace Scripts;

void PromoStarter::Describe(TypeBuilder<PromoStarter>& type) {
    type.Base<Component>()
        .Field("config", &PromoStarter::config)
        .Field("nicknameWnd", &PromoStarter::nicknameWnd)
        .Field("achievements", &PromoStarter::achievements)
        .Field("quests", &PromoStarter::quests)
        .Field("achievementWnd", &PromoStarter::achievementWnd);
}

Routine PromoStarter::StartWithGame() {
    const Ref<GameManager> game = GameManager::Instance();
    // Yields once a frame until the manager is ready, since the steps below use its offers and the
    // inventory.
    while (!game->IsInited())
        co_await NextFrame();

    game->Offers()->InitRobloxStuff(config->ConfigUrl());
    nicknameWnd->Init(Inventory::Instance().RobloxNikname());
    StartQuests(*game);
}

void PromoStarter::StartQuests(const GameManager& game) {
    Inventory& inventory = Inventory::Instance();
    // Each controller gets an `AchievementManager` of its own, so the two do not share one. Both
    // are initialized before the window receives them and before any event is subscribed to.
    achievements->Init(std::make_shared<AchievementManager>(), &inventory);
    quests->Init(std::make_shared<AchievementManager>(), &inventory);
    achievementWnd->Init(achievements, quests);

    const EventHandler listener(this, &PromoStarter::OnEvent);
    inventory.Subscribe(listener);
    HUD::Instance()->Subscribe(listener);
    // Covers only the states that sit beside the game manager at this moment; one added later
    // would not be heard.
    for (const auto& state : game.Owner().GetComponents<GameStates::GameState>())
        state->OnGameStateEvent.Add(listener);
}

void PromoStarter::OnEvent(Sender sender, const Scripts::Event& event) {
    // Or else a run would count for a period that has ended unseen, and be cleared with it.
    if (event.Type == EventType::EnterState)
        quests->OnUpdate();
    achievements->OnEvent(sender, event);
    quests->OnEvent(sender, event);
}

} // namespace Vaultrix::Showcase
