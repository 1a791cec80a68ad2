#pragma once

#include "ui/lists/InfiniteElementSet.h"
#include "ui/lists/Toolbar.h"
#include "ui/online/LeaderboardViews.h"
#include "ui/windows/Window.h"

namespace CorvexFramework::Utils::UI {

/// A tab for each leaderboard, its rows, the player's own row, and a switch between everyone and
/// the player's Facebook friends. A leaderboard that is missing or cannot be fetched looks empty.
///
///     windows->Show<LeaderboardWindow>(leaderboards->GetLeaderboards());
class LeaderboardWindow final : public Windows::WindowWithArgs<std::vector<Ref<ILeaderboard>>> {
public:
    class LeaderboardTab final : public ITab {
    public:
        explicit LeaderboardTab(Ref<ILeaderboard> leaderboard)
            : Leaderboard(std::move(leaderboard)) {}

        std::string Name() const override;
        Ref<Sprite> Icon() const override { return nullptr; }

        const Ref<ILeaderboard> Leaderboard;
    };

    static void Describe(TypeBuilder<LeaderboardWindow>& type);

    /// The mode lasts across showings. For friends, it first links the account if need be.
    void SetLeaderboardTypeAsFriendsOnly(bool isFriendsOnly);
    /// Fetches every leaderboard in the present mode.
    void UpdateLeaderboards();
    /// The window follows the fetch only while that leaderboard is the selected one.
    void FetchEntries(const Ref<ILeaderboard>& leaderboard, bool isFriendsOnly);
    /// Empty when there is no tab.
    Ref<ILeaderboard> GetSelectedLeaderboard() const;
    void DisplayLeaderboard(const Ref<ILeaderboard>& leaderboard);

private:
    void Init(Windows::WindowsManager& manager) override;
    void OnStartShowing(const std::vector<Ref<ILeaderboard>>& boards) override;
    void OnStartHiding() override;
    void EachFrame() override;

    void SelectedTab_OnValueChanged(int index);
    void Leaderboard_OnPlayerEntryUpdated();

    void StopFollowingLeaderboards();
    void ShowPlayerRow(const Ref<LeaderboardPlayerEntry>& entry);
    void ShowRows(const ILeaderboard::Entries& rows, bool loading = false);

    Ref<InfiniteElementSet> elements;
    Ref<LeaderboardEntryView> playerEntry;
    Ref<Toolbar> toolbar;
    Ref<SceneObject> loadingPanel;
    /// Optional. It shows when there is no row and none is awaited.
    Ref<SceneObject> emptyPanel;
    Ref<Button> globalLeaderboardsButton, friendsOnlyLeaderboardButton;

    std::vector<std::unique_ptr<LeaderboardTab>> leaderboards;
    bool isCurrentlyFriendsOnly = false;
};

} // namespace CorvexFramework::Utils::UI
