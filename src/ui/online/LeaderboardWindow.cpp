/*
 * Shows one leaderboard at a time, chosen by a toolbar tab, and fetches its rows and the player's
 * own entry as needed. Showing the window builds the tabs and subscribes to each board; hiding it
 * unsubscribes. A change of tab displays what the board already holds or starts a fetch, while a
 * change of mode refetches every board. Results arrive late and in any order, so they are checked
 * against the selected tab before they touch the shared widgets.
 */
#include "ui/online/LeaderboardWindow.h"

#include "kernel/App.h"
#include "kernel/services/cloud/IFacebookCloudAuthentication.h"
#include "platform/widgets/controls/Button.h"

namespace CorvexFramework::Utils::UI {

std::string LeaderboardWindow::LeaderboardTab::Name() const {
    return Leaderboard ? Localize(Leaderboard->GetTitle()) : "";
}

void LeaderboardWindow::Describe(TypeBuilder<LeaderboardWindow>& type) {
    type.Base<Window>()
        .Field("elements", &LeaderboardWindow::elements)
        .Field("playerEntry", &LeaderboardWindow::playerEntry)
        .Field("toolbar", &LeaderboardWindow::toolbar)
        .Field("loadingPanel", &LeaderboardWindow::loadingPanel)
        .Field("emptyPanel", &LeaderboardWindow::emptyPanel)
        .Field("globalLeaderboardsButton", &LeaderboardWindow::globalLeaderboardsButton)
        .Field("friendsOnlyLeaderboardButton", &LeaderboardWindow::friendsOnlyLeaderboardButton);
}

void LeaderboardWindow::Init(Windows::WindowsManager& manager) {
    Window::Init(manager);
    globalLeaderboardsButton->onClick.Add(this, [this] { SetLeaderboardTypeAsFriendsOnly(false); });
    friendsOnlyLeaderboardButton->onClick.Add(this,
                                              [this] { SetLeaderboardTypeAsFriendsOnly(true); });
}

void LeaderboardWindow::OnStartShowing(const std::vector<Ref<ILeaderboard>>& boards) {
    // Must come before the clearing, because the old tabs are the only record of which boards
    // carry this window's handlers.
    StopFollowingLeaderboards();
    leaderboards.clear();
    std::vector<Ref<ITab>> tabs;
    for (const Ref<ILeaderboard>& board : boards) {
        if (!board)
            continue;
        // The window owns the tabs and the toolbar gets plain handles to them; unique_ptr keeps
        // their addresses fixed while the vector grows. Empty boards are skipped in both lists, so
        // the indexes agree: from {A, empty, B}, tab 1 is B in either.
        tabs.emplace_back(leaderboards.emplace_back(std::make_unique<LeaderboardTab>(board)).get());
        board->OnPlayerEntryUpdated.Add(this, &LeaderboardWindow::Leaderboard_OnPlayerEntryUpdated);
    }

    // Setting up selects too, and one display of the first tab is enough.
    Event<int>& selected = toolbar->SelectedTab().OnValueChanged;
    selected.Remove(this, &LeaderboardWindow::SelectedTab_OnValueChanged);
    toolbar->SetUp(tabs, 0);
    selected.Add(this, &LeaderboardWindow::SelectedTab_OnValueChanged);
    toolbar->SetSelected(0);
}

void LeaderboardWindow::OnStartHiding() {
    StopFollowingLeaderboards();
}

void LeaderboardWindow::StopFollowingLeaderboards() {
    for (const auto& tab : leaderboards) {
        if (tab->Leaderboard)
            tab->Leaderboard->OnPlayerEntryUpdated.RemoveAllOf(this);
    }
}

void LeaderboardWindow::EachFrame() {
    if (elements)
        elements->UpdateElements<LeaderboardEntryView>();
}

Ref<ILeaderboard> LeaderboardWindow::GetSelectedLeaderboard() const {
    const int index = toolbar->SelectedTab().Value();
    // The toolbar's index is not taken on trust: with two tabs, -1 and 2 both give an empty
    // handle.
    const bool hasTab = index >= 0 && index < std::ssize(leaderboards);
    return hasTab ? leaderboards[index]->Leaderboard : nullptr;
}

void LeaderboardWindow::SelectedTab_OnValueChanged(int) {
    DisplayLeaderboard(GetSelectedLeaderboard());
}

void LeaderboardWindow::Leaderboard_OnPlayerEntryUpdated() {
    // The event doesn't say which board raised it, and all of them are followed, so the selected
    // board's entry is read afresh.
    const Ref<ILeaderboard> selected = GetSelectedLeaderboard();
    ShowPlayerRow(selected ? selected->GetPlayerEntry() : nullptr);
}

void LeaderboardWindow::DisplayLeaderboard(const Ref<ILeaderboard>& leaderboard) {
    if (!leaderboard) {
        ShowPlayerRow(nullptr);
        return ShowRows({});
    }

    // Shows the entry already held, or hides the row until the fetch below brings one.
    ShowPlayerRow(leaderboard->GetPlayerEntry());
    if (!leaderboard->GetPlayerEntry()) {
        leaderboard->FetchPlayerEntry().Done(
            this, [this, leaderboard](const Ref<LeaderboardPlayerEntry>& entry) {
                // The player may have changed tabs while the entry was on its way.
                if (leaderboard == GetSelectedLeaderboard())
                    ShowPlayerRow(entry);
            });
    }

    const ILeaderboard::Entries rows = leaderboard->GetPlayers();
    // Held rows are used only if the board reports them in sync; otherwise they are fetched again
    // in the present mode.
    if (rows.empty() || !leaderboard->EntriesInSync())
        FetchEntries(leaderboard, isCurrentlyFriendsOnly);
    else
        ShowRows(rows);
}

void LeaderboardWindow::SetLeaderboardTypeAsFriendsOnly(bool isFriendsOnly) {
    isCurrentlyFriendsOnly = isFriendsOnly;
    const auto facebook = App::Core()->GetModule<IFacebookCloudAuthentication>();
    // Friends' rows wait until the account is linked. Without the Facebook module there is nothing
    // to link, and the fetch starts at once.
    if (isFriendsOnly && facebook && !facebook->IsLinked())
        facebook->LinkAccount().Then().Done(this, &LeaderboardWindow::UpdateLeaderboards);
    else
        UpdateLeaderboards();
}

void LeaderboardWindow::UpdateLeaderboards() {
    // Only the button that leads to the other mode is offered.
    globalLeaderboardsButton->Owner().SetActive(isCurrentlyFriendsOnly);
    friendsOnlyLeaderboardButton->Owner().SetActive(!isCurrentlyFriendsOnly);
    for (const auto& tab : leaderboards)
        FetchEntries(tab->Leaderboard, isCurrentlyFriendsOnly);
}

void LeaderboardWindow::FetchEntries(const Ref<ILeaderboard>& leaderboard, bool isFriendsOnly) {
    // Only the selected board may clear the list and show the loading panel; the others are
    // fetched unseen. With no tabs, an empty handle equals the empty selection, so the list is
    // cleared without a loading panel that nothing would end.
    if (leaderboard == GetSelectedLeaderboard())
        ShowRows({}, static_cast<bool>(leaderboard));
    if (!leaderboard)
        return;
    const auto show = [this, leaderboard](const ILeaderboard::Entries& rows) {
        if (leaderboard == GetSelectedLeaderboard())
            ShowRows(rows);
    };
    const auto fail = [this, show](const Exception&) {
        // Otherwise another fetch has brought rows meanwhile.
        if (loadingPanel->IsActiveSelf())
            show({});
    };
    leaderboard->FetchEntries(isFriendsOnly).Then(this, show, fail);
}

void LeaderboardWindow::ShowPlayerRow(const Ref<LeaderboardPlayerEntry>& entry) {
    // Setting up with an empty handle leaves the old texts in place, so the row has to be hidden
    // as well.
    playerEntry->Owner().SetActive(static_cast<bool>(entry));
    playerEntry->SetUp(entry);
}

void LeaderboardWindow::ShowRows(const ILeaderboard::Entries& rows, bool loading) {
    // The two panels never show together: no rows while loading gives the loading panel, no rows
    // afterwards the empty one, and rows without loading neither.
    loadingPanel->SetActive(loading);
    if (emptyPanel)
        emptyPanel->SetActive(rows.empty() && !loading);
    elements->SetUp<LeaderboardEntryView>(rows);
    if (const Ref<ScrollView> view = elements->GetComponent<ScrollView>())
        view->ScrollTo(0);
    // Comes after the scrolling, so that the elements are updated for the top of the new list.
    elements->UpdateElements<LeaderboardEntryView>();
}

} // namespace CorvexFramework::Utils::UI
