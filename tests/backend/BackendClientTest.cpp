/*
 * Sends typed requests through the backend client to the test server and checks what comes back. A
 * helper turns the client's two callbacks into a promise, so that a test can await either a result
 * or the name of an error. One test links an account and logs in again through that link; the
 * other writes a score and reads it back through three leaderboard calls.
 */
#include "backend/Playfab.h"
#include "support/BackendTest.h"

namespace Testing {
namespace {

using namespace Playfab;

struct BackendClientTest : BackendTest {
    /// Rejects with the name of the error.
    template <class Request, class Result = typename Request::Result>
    static IPromise<Result> Send(const Request& request) {
        const auto answer = Promise<Result>::Create();
        Client().Send(
            request, [answer](const Result& result) { answer.Resolve(result); },
            Rejecting(answer, &ApiError::name));
        return answer;
    }
};

TEST_F(BackendClientTest, TheServerUnderstandsTheCallsThatLinkAnAccount) {
    BootOnline();
    const std::string token = "dev:42:Ann Lee";
    Await(Send(LinkAndroidDeviceIDRequest{"android-id", "Phone", "14"}));
    Await(Send(LinkIOSDeviceIDRequest{"ios-id", "Phone", "17"}));
    Await(Send(LinkFacebookAccountRequest{token}));

    Client().ForgetAllCredentials();
    const LoginWithFacebookRequest request{.AccessToken = token,
                                           .InfoRequestParameters = infoRequestParameters};
    const LoginResult login = Await(Send(request));
    EXPECT_EQ(login.PlayFabId, Auth()->Profile()->Id());
    EXPECT_THAT(Client().ToText(login),
                AllOf(HasSubstr(R"("FullName":"Ann Lee")"), HasSubstr(R"("SessionTicket":"***")")));
    // The token holds a space of its own, yet it is masked as one piece: three secrets leave three
    // groups of stars.
    EXPECT_EQ(Client().Mask(token + " android-id ios-id"), "*** *** ***");

    Await(Send(UnlinkFacebookAccountRequest()));
    EXPECT_EQ(AwaitError(Send(request)), "AccountNotFound");
}

TEST_F(BackendClientTest, TheServerUnderstandsTheCallsForScoresAndContent) {
    BootOnline();
    Await(Send(UpdatePlayerStatisticsRequest{{{"best", 7}}}));
    // The list is built before the loop body runs, so all three requests are sent before the first
    // is awaited.
    for (const auto& board :
         {Send(GetLeaderboardRequest{"best"}), Send(GetFriendLeaderboardRequest{"best"}),
          Send(GetLeaderboardAroundPlayerRequest{"best"})}) {
        const std::vector<PlayerLeaderboardEntry> entries = Await(board).Leaderboard;
        ASSERT_THAT(entries, SizeIs(1));
        EXPECT_EQ(entries[0].PlayFabId, Auth()->Profile()->Id());
        EXPECT_EQ(entries[0].StatValue, 7);
    }
    EXPECT_EQ(Await(Send(GetContentDownloadUrlRequest{"Balance.tsv"})).URL,
              ServerUrl() + "/content/Balance.tsv");
}

} // namespace
} // namespace Testing
