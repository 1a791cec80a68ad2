/*
 * Runs the network manager against a local web server and compares what its promises settle to. A
 * test first serves a path, then starts a call and passes the promise to Outcome(), which waits
 * for the transfer and turns the result or the error into one string. The later tests step the
 * clock or restart the modules while a request is still open.
 */
#include "kernel/services/INetworkManager.h"
#include "modules/ModulesTest.h"
#include "platform/device/Http.h"
#include "platform/graphics/pictures/Texture.h"
#include "support/web/WebServer.h"

namespace Testing {
namespace {

class NetworkTest : public ModulesTest {
protected:
    /// The body, a picture's width, or "!" and the error.
    template <class T>
    std::string Outcome(const IPromise<T>& promise) {
        Service<Http>().WaitForRequests(60);
        Step();
        // This stays if the promise is still open. The handlers have to run at once on a settled
        // promise, since the string is returned right after they are added.
        std::string outcome = "pending";
        promise.Catch([&](const Exception& error) { outcome = "!" + error.Message(); });
        promise.Done([&](const T& result) {
            if constexpr (std::same_as<T, std::string>)
                outcome = result;
            else
                outcome = std::to_string(result->Width());
        });
        return outcome;
    }

    WebServer server;
    // Members are initialized in the order of declaration, so the boot has to stand before the
    // lookup of the manager.
    Ref<IBoot> boot = BootWith();
    Ref<INetworkManager> net = Get<INetworkManager>();
};

TEST_F(NetworkTest, OnlyASuccessWithContentResolves) {
    server.Serve("/text", {"hello"});
    server.Serve("/empty", {""});
    const struct {
        // A body that isn't a picture gives DownloadImage the same error as an empty one, hence
        // `!Empty response` for `/text`.
        std::string path, text, picture;
    } cases[] = {{"/text", "hello", "!Empty response"},
                 {"/empty", "!Empty response", "!Empty response"},
                 {"/missing", "!HTTP error 404", "!HTTP error 404"}};
    for (const auto& [path, text, picture] : cases) {
        EXPECT_EQ(Outcome(net->Get(server.Url(path), 0)), text);
        EXPECT_EQ(Outcome(net->DownloadRaw(server.Url(path))), text);
        EXPECT_EQ(Outcome(net->DownloadImage(server.Url(path))), picture);
    }

    const std::string png = GetResources().ReadFile("Sprites/Icons/Coin.png").value();
    server.Serve("/picture", {png});
    EXPECT_EQ(Outcome(net->DownloadImage(server.Url("/picture"))),
              std::to_string(Texture::FromBytes(png)->Width()));
}

TEST_F(NetworkTest, SilenceRejectsAfterTheTimeOut) {
    server.ServeSilence("/silent");
    const IPromise<std::string> answer = net->Get(server.Url("/silent"), 2);
    // The limit is 2 seconds: still pending at 1.9, rejected by 2.1.
    StepSeconds(1.9);
    EXPECT_TRUE(answer.IsPending());
    StepSeconds(0.2);
    EXPECT_EQ(Outcome(answer), "!Request timeout");
}

TEST_F(NetworkTest, ADownloadReportsEachCountOnceAndOutlivesARestart) {
    // The server holds the body back after 2 of its 8 bytes, so the one fraction reported is 2 / 8
    // = 0.25. The five further frames at the same count must add no report.
    server.Serve("/file", {.body = "12345678", .stallAfter = 2});
    std::vector<std::int64_t> counts;
    std::vector<float> fractions;
    const IPromise<std::string> download =
        net->DownloadRaw(server.Url("/file"), [&](std::int64_t bytes) { counts.push_back(bytes); });
    download.Progress([&](float fraction) { fractions.push_back(fraction); });
    ASSERT_TRUE(StepUntil([&] { return !counts.empty(); }));
    Step(5);

    boot->Restart();
    // `net` becomes empty once the old module is gone. The transfer still completes, but its
    // remaining bytes are no longer reported.
    ASSERT_TRUE(StepUntil([&] { return !net; }));
    server.Release();
    EXPECT_EQ(Outcome(download), "12345678");
    EXPECT_THAT(counts, ElementsAre(2));
    EXPECT_THAT(fractions, ElementsAre(0.25f));
}

} // namespace
} // namespace Testing
