#pragma once

#include "game/common/Events.h"

class RobloxConfig;

namespace Vaultrix::Scripts {
class AchievementWnd_Roblox;
class GameManager;
class IAchievementController;
class RobloxWnd;
} // namespace Vaultrix::Scripts

namespace Vaultrix::Showcase {

/// Starts what the packaged game leaves unstarted, once the game is up: the promotion's rules, the
/// game's own quests and achievements, and their windows.
class PromoStarter final : public Component {
public:
    static void Describe(TypeBuilder<PromoStarter>& type);

private:
    void FirstFrame() override { StartRoutine(StartWithGame()); }

    Routine StartWithGame();
    void StartQuests(const Scripts::GameManager& game);
    void OnEvent(Scripts::Sender sender, const Scripts::Event& event);

    Ref<RobloxConfig> config;
    Ref<Scripts::RobloxWnd> nicknameWnd;
    Ref<Scripts::IAchievementController> achievements, quests;
    Ref<Scripts::AchievementWnd_Roblox> achievementWnd;
};

} // namespace Vaultrix::Showcase
