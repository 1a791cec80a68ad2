/*
 * Plays a whole backend session for the score boards: invented players post scores to a local
 * server, then the window is opened, scrolled and read back as text. A test launches the modules,
 * posts, opens the window and lets it rest before reading, since rows are filled from answers that
 * arrive over later frames. Players are numbered so that place, name and score follow from one
 * number, which lets the expected lists be computed. Some tests replace the server's replies, or
 * hold them back, to fix the order in which answers arrive.
 */
#include "online/OnlineTest.h"
#include "platform/base/Files.h"
#include "support/web/WebServer.h"
#include "ui/online/LeaderboardWindow.h"

namespace Testing {
namespace {

using namespace Utils::UI;

struct LeaderboardsTest : OnlineTest {
    static std::vector<Ref<ILeaderboard>> Boards() {
        return Get<ICloudLeaderboards>()->GetLeaderboards();
    }

    // Sends one request and waits for its answer, so the requests that follow a login act for the
    // player just logged in. A refusal rejects the promise and surfaces in Await.
    template <class Request>
    void Call(const Request& request) {
        const auto answered = Promise<>::Create();
        Client().Send(
            request, [answered](const typename Request::Result&) { answered.Resolve(); },
            Rejecting(answered));
        Await<void>(answered);
    }

    // The unclosed tag is deliberate input: RowOf expects it back unchanged in the row's text, so
    // a name must not be read as markup.
    static std::string NameOf(int player) { return fmt::format("<b>Runner {}", player); }

    /// Player n, from 1, flies 1000 - 5n metres and has n gold; every third is on Facebook.
    void PostScoresOf(int players) {
        Launch();
        for (int i = 0; i < players; ++i) {
            // Steps of 7 visit each number once as long as the count is not a multiple of 7, so
            // players post out of rank order: for 150, i = 0, 1, 22 give n = 1, 8, 5. A count of 7
            // would give n = 1 each time.
            const int n = 1 + i * 7 % players;
            Call(LoginWithCustomIDRequest{.CustomId = fmt::format("device-{:03}", n),
                                          .CreateAccount = true});
            Call(UpdateUserTitleDisplayNameRequest{NameOf(n)});
            Call(UpdatePlayerStatisticsRequest{{{"distance", 1000 - 5 * n}, {"gold", n}}});
            if (n % 3 == 0)
                Call(LinkFacebookAccountRequest{fmt::format("dev:{}:Friend", n)});
        }
    }

    void PostOwnScores(int distance, int gold) {
        StoredScoresHandler::SetScore("distance", distance);
        StoredScoresHandler::SetScore("gold", gold);
        Await(Get<ICloudLeaderboards>()->ForcePostAllScores());
        FinishRequests();
    }

    void Open() {
        Manager()->Show<LeaderboardWindow>(Boards());
        Rest();
    }

    static Ref<SceneObject> Part(std::string_view path) {
        return Manager()->GetWindow<LeaderboardWindow>()->Owner().Find("Panel/Content")->Find(path);
    }

    // Joins place, name and score with bars, so an unnamed player in first place with 70 reads
    // "1||70".
    static std::string TextOf(const SceneObject& row) {
        const auto text = [&](const char* path) {
            return row.Find(path)->GetComponent<Label>()->PlainText();
        };
        return fmt::format("{}|{}|{}", text("Position"), text("Name"), text("Score"));
    }

    // An empty string stands for a hidden row, which tells it apart from a row with empty labels,
    // "||".
    static std::string OwnRow() { return Part("You")->IsActive() ? TextOf(*Part("You")) : ""; }

    /// Turns the wheel down the list, and notes each row that comes into view, from the top.
    std::vector<std::string> ScrollThrough() {
        const Ref<ScrollView> list = Part("Board/List")->GetComponent<ScrollView>();
        const Rect view = list->Viewport()->ScreenRect();
        // Keyed by height in the list, highest first. Row objects are reused while scrolling, so
        // the position identifies an entry, and one seen at several steps is kept once.
        std::map<float, std::string, std::greater<>> seen;
        Move(view.Center());
        // Starting below zero guarantees a first pass at offset 0. The loop ends when a turn of
        // the wheel no longer increases the offset. It reads from wherever the list stands, so
        // callers rely on a list that is at its top.
        for (float before = -1; list->Offset() > before;) {
            for (const auto& row : list->Owner().GetComponentsInChildren<LeaderboardEntryView>()) {
                // Requiring the row's centre to be in view leaves out spare rows and those mostly
                // cut off at an edge.
                if (view.Contains(row->GetRectTransform()->ScreenRect().Center()))
                    seen[row->GetRectTransform()->AnchoredPosition().y] = TextOf(row->Owner());
            }
            before = list->Offset();
            Send({.kind = InputEvent::Kind::Wheel, .position = view.Center(), .wheel = -2});
            Step();
        }
        const auto texts = seen | std::views::values;
        return {texts.begin(), texts.end()};
    }

    static std::string RowOf(int place, int player) {
        return fmt::format("{}|{}|{}", place, NameOf(player), 1000 - 5 * player);
    }

    // Counts posts since the last call, because taking the log empties it. The log is compared by
    // message template, hence the literal braces.
    int PostsLogged() {
        FinishRequests();
        return static_cast<int>(
            std::ranges::count(TakeLog(Log::Level::Info), "PLAYFAB: Score posted: {}"));
    }
};

TEST_F(LeaderboardsTest, TheWindowScrollsThroughTheFirstHundredOfEveryoneAndThenOfFriends) {
    PostScoresOf(150);
    // Posting left the client logged in as the last invented player; the new run returns to the
    // device's own player.
    Launch();
    Await(Auth()->SetDisplayName("Вихрь"));
    // 302 lies between player 139 with 305 and player 140 with 300, so the own place is 140,
    // outside the first hundred.
    PostOwnScores(302, 123456);
    Open();
    Photograph("Leaderboard");

    std::vector<std::string> everyone, friends;
    for (int n = 1; n <= 100; ++n)
        everyone.push_back(RowOf(n, n));
    EXPECT_EQ(ScrollThrough(), everyone);
    EXPECT_EQ(OwnRow(), "140|Вихрь|302");
    // A hundred entries are shown with fewer than a dozen row objects, so rows must be reused.
    EXPECT_LT(Part("Board/List/Viewport/Items")->Children().size(), 12u);

    TapAndRest("Friends");
    EXPECT_TRUE(Facebook()->IsLinked());
    for (int n = 3; n <= 150; n += 3) {
        // Friends are players 3, 6, 9 and so on. The 46 up to 138 score at least 310, which puts
        // the own 302 in place 47, just before player 141 with 295.
        if (n == 141)
            friends.push_back("47|Вихрь|302");
        friends.push_back(RowOf(static_cast<int>(friends.size()) + 1, n));
    }
    EXPECT_EQ(ScrollThrough(), friends);
    // The own row keeps the place among everyone, even in the friends' list.
    EXPECT_EQ(OwnRow(), "140|Вихрь|302");

    // The other board was fetched with this one, and the mode outlasts the window.
    SetOffline(true);
    TapAndRest("Gold");
    // 50 friends and the player make 51 rows, and 123456 gold is shortened to 123K.
    EXPECT_THAT(ScrollThrough(), AllOf(SizeIs(51), Contains("1|Вихрь|123K")));
    SetOffline(false);
    TapAndRest("Close");
    Get<ILocalizationManager>()->SetLanguage(SystemLanguage::Russian);
    Open();
    EXPECT_EQ(ScrollThrough(), friends);
    Photograph("LeaderboardRussian");
    TapAndRest("Everyone");
    EXPECT_EQ(ScrollThrough(), everyone);
}

TEST_F(LeaderboardsTest, OnlyTheSelectedTabsAnswersReachTheWindow) {
    PostScoresOf(2);
    Launch();
    PostOwnScores(5, 70);
    Open();
    const auto window = Manager()->GetWindow<LeaderboardWindow>();
    // Starts a fetch of the distance board and leaves it unanswered while the tab changes to gold.
    // The second argument chooses friends.
    window->FetchEntries(Boards()[0], false);
    EXPECT_TRUE(Part("Board/Loading")->IsActive());
    Photograph("LeaderboardLoading");
    Part("Board/Tabs")->GetComponent<Toolbar>()->SetSelected(1);
    Rest();
    // Fetches the distance entry behind the window's back. Had it reached the window, the own row
    // would read "3||5" instead of the gold one.
    Await(Boards()[0]->FetchPlayerEntry());
    window->FetchEntries(Boards()[0], false);
    Rest();
    EXPECT_THAT(ScrollThrough(), ElementsAre("1||70", "2|<b>Runner 2|2", "3|<b>Runner 1|1"));
    EXPECT_EQ(OwnRow(), "1||70");
    EXPECT_THAT(Texts(), Contains("No name yet"));
}

TEST_F(LeaderboardsTest, ABoardThatIsUnreachableOrGoneLooksEmpty) {
    const auto expectEmpty = [&] {
        EXPECT_FALSE(Part("Board/Loading")->IsActive());
        EXPECT_THAT(Texts(), Contains("No scores to show"));
        EXPECT_EQ(OwnRow(), "");
    };
    Launch();
    SetOffline(true);
    Open();
    expectEmpty();
    EXPECT_THAT(TakeErrors(),
                UnorderedElementsAre(StartsWith("PLAYFAB: Cannot get player leaderboard entry: "),
                                     StartsWith("PLAYFAB: Cannot get leaderboard: ")));
    Photograph("LeaderboardEmpty");

    SetOffline(false);
    // The update begins while logged in, and the logout comes before its answers are waited for,
    // so they must not fill the list.
    Manager()->GetWindow<LeaderboardWindow>()->UpdateLeaderboards();
    Auth()->Logout();
    Rest();
    expectEmpty();
    TapAndRest("Gold");
    expectEmpty();

    TapAndRest("Close");
    // Without a login there are no boards at all, and the window must still open on an empty list.
    EXPECT_THAT(Boards(), IsEmpty());
    Open();
    expectEmpty();
}

TEST_F(LeaderboardsTest, AFetchThatFailsLateLeavesTheRowsOfALaterOne) {
    Launch();
    PostOwnScores(5, 70);
    Open();
    const auto window = Manager()->GetWindow<LeaderboardWindow>();
    WebServer silent;
    silent.ServeSilence("/Client/GetFriendLeaderboard");
    Client().timeoutSeconds = 0;
    // The client points at the silent server just while the friends' request is sent. The address
    // is then put back, so the second fetch is answered first.
    const std::string address = std::exchange(Client().address, silent.Url());
    window->FetchEntries(Boards()[0], true);
    Client().address = address;
    window->FetchEntries(Boards()[0], false);
    ASSERT_TRUE(StepUntil([] { return !Part("Board/Loading")->IsActive(); }));

    // Ends the silence, so the older fetch now fails: one error is logged, and the newer rows
    // stay.
    silent.Release();
    Rest();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(ScrollThrough(), ElementsAre("1||5"));
}

TEST_F(LeaderboardsTest, AChangedScoreIsPostedOnceAPeriodAndAForcedPostDoesNotDelayIt) {
    WriteAsset("Configs/Leaderboards/Distance.json",
               R"({"class": "PlayfabLeaderboardConfig", "id": "distance"})");
    Launch();
    StoredScoresHandler::SetScore("distance", 123456);
    // The post falls due 60 seconds after the change: none at 58, one at 60.
    StepSeconds(58);
    EXPECT_EQ(PostsLogged(), 0);
    StepSeconds(2);
    EXPECT_EQ(PostsLogged(), 1);
    // The posted score keeps three leading digits: 123456 arrives as 123000.
    EXPECT_EQ(Boards()[0]->GetPlayerEntry()->Score, BigNumber(123000));

    StepSeconds(30);
    Await(Boards()[0]->FetchEntries(false));
    EXPECT_TRUE(Boards()[0]->EntriesInSync());
    // A forced post goes out though the score is unchanged, and marks the fetched entries as
    // stale.
    Await(Boards()[0]->PostScore());
    EXPECT_EQ(PostsLogged(), 1);
    EXPECT_FALSE(Boards()[0]->EntriesInSync());
    StoredScoresHandler::SetScore("distance", 999);
    // 30 + 28 seconds is 58 since the periodic post, and two more complete the period. Had the
    // forced post restarted it, the next one would come 30 seconds later.
    StepSeconds(28);
    EXPECT_EQ(PostsLogged(), 0);
    StepSeconds(2);
    EXPECT_EQ(PostsLogged(), 1);
    // More than a period passes with no new score, so nothing is posted.
    StepSeconds(70);
    EXPECT_EQ(PostsLogged(), 0);

    SetOffline(true);
    EXPECT_EQ(AwaitError(Boards()[0]->PostScore()), "ServiceUnavailable");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("PLAYFAB: Score post failed: ")));
}

TEST_F(LeaderboardsTest, WithoutAScoresHandlerThereAreNoBoards) {
    WriteAsset("Configs/LeaderboardsConfig.json", R"({"class": "LeaderboardsConfig",
        "leaderboards": ["Configs/Leaderboards/Gold"]})");
    Launch();
    EXPECT_THAT(Boards(), IsEmpty());
    // With no boards to post, the promise must still resolve, or this wait would fail.
    Await(Get<ICloudLeaderboards>()->ForcePostAllScores());
}

TEST_F(LeaderboardsTest, RowsKeepTheirOwnAvatarsAndAnOvertakenAnswerChangesNothing) {
    WriteAsset("Configs/Leaderboards/Distance.json",
               R"({"class": "PlayfabLeaderboardConfig", "id": "d", "maxResultsCount": 500})");
    WebServer web;
    web.Serve("/hat.png", {Files::Read(SourcePath("assets/Sprites/Icons/Hat.png")).value()});
    const auto answer = [](const std::string& rows) {
        return WebReply{R"({"code": 200, "data": {"Leaderboard": [)" + rows + "]}}"};
    };
    const std::string pictured = R"({"Profile": {"AvatarUrl": ")" + web.Url("/hat.png") + "\"}}";
    // Positions count from zero, so 1234566 is shown as 1234567, and a row without a position is
    // shown first.
    web.Serve("/Client/GetLeaderboard", answer(pictured + R"(, {"Position": 1234566})"));
    web.Serve("/Client/GetLeaderboardAroundPlayer", answer(""));
    web.Serve("/Client/GetFriendLeaderboard", answer("{}"));
    Launch();
    // Redirected after the launch, so the login still goes to the usual server.
    Client().address = web.Url();

    Open();
    // The configured 500 is cut to 100 in the request.
    EXPECT_THAT(web.Requests(),
                Contains(testing::Field(&WebRequest::body, HasSubstr("\"MaxResultsCount\":100"))));
    EXPECT_THAT(ScrollThrough(), ElementsAre("1||0", "1234567||0"));
    EXPECT_EQ(OwnRow(), "");
    const auto avatars = Part("Board/List")->GetComponentsInChildren<RawImage>();
    EXPECT_EQ(avatars.at(0)->GetTexture().Get(), Await(Boards()[0]->GetPlayers()[0]->Avatar).get());
    EXPECT_EQ(avatars.at(1)->GetTexture()->Name(), "Person");

    // Two pictured rows mark the slow answer, while the friends' answer is one bare row. If the
    // slow one won, the list would hold two players or the first would have an avatar.
    WebReply slow = answer(pictured + "," + pictured);
    slow.stallAfter = 1;
    web.Serve("/Client/GetLeaderboard", slow);
    Client().timeoutSeconds = 0;
    const auto earlier = Boards()[0]->FetchEntries(false), later = Boards()[0]->FetchEntries(true);
    ASSERT_TRUE(StepUntil([&] { return !later.IsPending(); }));
    web.Release();
    // The overtaken fetch resolves with the newer single row, not with its own two.
    ASSERT_THAT(Await(earlier), SizeIs(1));
    EXPECT_FALSE(Boards()[0]->GetPlayers().at(0)->Avatar);
}

} // namespace
} // namespace Testing
