/*
 * Runs the Http service against a local web server. Requests go out through Send or Fetch, network
 * work proceeds while the test waits, and answers are handed over only in a frame, that is, in
 * Step. The tests cover refused requests, limits, timeouts, the order of answers, downloads to a
 * file and requests that outlive their owner or the engine.
 */
#include "platform/device/Http.h"

#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "support/EngineTest.h"
#include "support/web/WebServer.h"

#include <thread>

namespace Testing {
namespace {

class HttpTest : public EngineTest {
protected:
    static constexpr double Patience = 60;

    void Send(HttpRequest request) {
        http.Send(std::move(request),
                  [this](const HttpResponse& response) { answers.push_back(response); });
    }

    // Sends one request and sees it through: it waits for the network, checks that nothing has
    // been handed over yet, then steps one frame. Earlier answers are cleared, so at(0) is this
    // request's answer, and it throws if there is none.
    HttpResponse Fetch(HttpRequest request) {
        answers.clear();
        Send(std::move(request));
        http.WaitForRequests(Patience);
        EXPECT_THAT(answers, IsEmpty()) << "Answers come only in a frame";
        Step();
        return answers.at(0);
    }

    WebServer server;
    // Bound once, when the fixture is built. RestartEngine doesn't rebind it, so a test shouldn't
    // use it after a restart.
    Http& http = Service<Http>();
    std::vector<HttpResponse> answers;
};

TEST_F(HttpTest, PostsBytesAndHeadersAndKeepsTheBodyOfAnError) {
    server.Handle("/echo", [](const WebRequest& request) {
        return WebReply{request.method + request.headers.at("X-Ticket") + request.body, 400};
    });
    // The length is given because the text holds a zero byte; without it the string would end at
    // "a".
    const std::string bytes("a\0b", 3);
    // No method is set: having a body is what makes this a POST, as the echoed "POST7" shows.
    const HttpResponse response =
        Fetch({.url = server.Url("/echo"), .body = bytes, .headers = {{"X-Ticket", "7"}}});
    EXPECT_EQ(response.status, 400);
    EXPECT_EQ(response.body, "POST7" + bytes);
    EXPECT_FALSE(response.Succeeded());
}

TEST_F(HttpTest, UnsafeAndOversizedRequestsFail) {
    Files::Write(DataFolder() / "secret", "secret");
    const std::string secret = "file://localhost" + (DataFolder() / "secret").string();
    server.Serve("/text", {"hello"});
    server.Serve("/moved", {"", 302, {{"Location", "/text"}}});
    server.Serve("/trap", {"", 302, {{"Location", secret}}});
    server.Serve("/loop", {"", 302, {{"Location", "/loop"}}});
    // "hello" is exactly 5 bytes, so the limit is inclusive; the same text with maxBytes 4 is
    // among the refused requests below. The redirect itself is followed.
    EXPECT_EQ(Fetch({.url = server.Url("/moved"), .maxBytes = 5}).body, "hello");

    // The local file is refused both when asked for directly and when a redirect leads to it. The
    // line break in the last header would otherwise start a second header, B.
    const HttpRequest refused[] = {{.url = secret},
                                   {.url = ""},
                                   {.url = "ftp://127.0.0.1/"},
                                   {.url = server.Url("/trap")},
                                   {.url = server.Url("/loop")},
                                   {.url = server.Url("/text"), .maxBytes = 4},
                                   {.url = server.Url("/text"), .headers = {{"A", "1\r\nB: 2"}}}};
    for (const HttpRequest& request : refused) {
        const HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.Succeeded()) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
}

TEST_F(HttpTest, TheBackendNeedsAnAddressAndANetwork) {
    server.Serve("/text", {"hello"});
    EXPECT_FALSE(Fetch({.url = "{backend}/text"}).Succeeded());
    // The address ends in a slash and the path begins with one; the two must still join to reach
    // /text.
    http.SetBackendAddress(server.Url("/"));
    EXPECT_EQ(Fetch({.url = "{backend}/text"}).body, "hello");

    http.SetOffline(true);
    EXPECT_FALSE(Fetch({.url = "{backend}/text"}).Succeeded());
    EXPECT_FALSE(Service<Device>().IsInternetReachable());
    // Only the middle request got as far as the server: the first had no address and the last was
    // stopped while offline.
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(HttpTest, SilenceTimesOutOnTheEnginesClock) {
    server.ServeSilence("/silent");
    Send({.url = server.Url("/silent"), .timeoutSeconds = 2});
    // At 60 frames a second the limit of 2 seconds is reached in frame 120, so 119 frames must
    // pass without an answer. The waits add up to almost 6 seconds of real time, which would end
    // the request early if it were timed by the wall clock.
    for (int frame = 1; frame < 120; ++frame) {
        http.WaitForRequests(0.05);
        Step();
    }
    EXPECT_THAT(answers, IsEmpty());
    Step();
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_TRUE(answers[0].timedOut);
}

TEST_F(HttpTest, AwaitedAnswersArriveInTheOrderOfSending) {
    // The first request is held back so that the second finishes before it; the answers must still
    // come in the order of sending.
    server.Handle("/slow", [](const WebRequest&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return WebReply{"slow"};
    });
    server.Serve("/quick", {"quick"});
    Send({.url = server.Url("/slow")});
    Send({.url = server.Url("/quick")});
    http.WaitForRequests(Patience);
    Step();
    ASSERT_THAT(answers, SizeIs(2));
    EXPECT_EQ(answers[0].body, "slow");
    EXPECT_EQ(answers[1].body, "quick");
}

TEST_F(HttpTest, OnlyAWholeDownloadReplacesTheFile) {
    const std::filesystem::path file = DataFolder() / "sheets/balance.tsv";
    server.Serve("/whole", {"earlier"});
    // A redirect without a Location can't be followed, and its body must not end up in the file.
    server.Serve("/astray", {"Moved, to nowhere", 302});
    server.Serve("/broken", {.body = "12345678", .stallAfter = 2});
    EXPECT_TRUE(Fetch({.url = server.Url("/whole"), .file = file}).Succeeded());
    EXPECT_FALSE(Fetch({.url = server.Url("/astray"), .file = file}).Succeeded());
    EXPECT_FALSE(Fetch({.url = server.Url("/missing"), .file = file}).Succeeded());
    // The parent of this path is a regular file, so the download has nowhere to be written.
    EXPECT_FALSE(Fetch({.url = server.Url("/whole"), .file = file / "under"}).Succeeded());

    float fraction = 0;
    // The server stalls after 2 of 8 bytes, which is the fraction 0.25. The long timeout keeps the
    // request alive until that is seen; then the clock jumps 1000 seconds to end it with the file
    // half received.
    Send({.url = server.Url("/broken"),
          .timeoutSeconds = 1000,
          .file = file,
          .onProgress = [&](HttpProgress progress) { fraction = progress.fraction; }});
    ASSERT_TRUE(StepUntil([&] { return fraction == 0.25f; }));
    GetClock().Sleep(1000);
    Step();
    EXPECT_TRUE(answers.back().timedOut);
    EXPECT_EQ(Files::Read(file), "earlier");
}

TEST_F(HttpTest, AnOwnerOrTheEngineMayEndWithARequestInFlight) {
    server.Serve("/text", {"hello"});
    server.ServeSilence("/silent");
    auto owner = std::make_unique<Object>();
    // The callback belongs to owner. Once that is destroyed, the answer must be dropped, yet the
    // request still has to leave the list of those in flight.
    const Callback<const HttpResponse&> never(owner.get(), [](auto&) { ADD_FAILURE(); });
    http.Send({.url = server.Url("/text")}, never);
    owner.reset();
    http.WaitForRequests(Patience);
    Step();
    EXPECT_EQ(http.RequestsInFlight(), 0u);

    Send({.url = server.Url("/silent")});
    // The server counts /text as well, so two requests mean that /silent has arrived and is truly
    // in flight when the engine restarts.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 2; }));
    RestartEngine();
    EXPECT_THAT(answers, IsEmpty());
}

} // namespace
} // namespace Testing
