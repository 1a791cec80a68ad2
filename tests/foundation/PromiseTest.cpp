/*
 * Checks promises from creation to settling: callbacks, chains, combined promises, lifetime and
 * the global kind kept as an asset. A Promise is the producing side, which reports progress,
 * resolves or rejects; an IPromise is the view on which callbacks are registered. Callbacks run
 * inside the settling call, or at once when registered afterwards, so most tests need no frame
 * steps. Marks in the trace, values in a Listener and the reports vector record what arrived and
 * in which order.
 */
#include "foundation/promises/Promise.h"

#include "FoundationTest.h"
#include "foundation/promises/GlobalPromise.h"

#include <set>

namespace Testing {
namespace {

// Deriving from Object lets a promise notice that the owner of a callback has died.
struct Listener : virtual Object {
    void Hear(int value) { heard.push_back(value); }
    // Failures are stored as -1, to tell them apart from the results used in the tests.
    void Fail(const Exception&) { heard.push_back(-1); }

    std::vector<int> heard;
};

class PromiseTest : public FoundationTest {
protected:
    // Callbacks for success, failure and both are registered alternately, so the trace shows one
    // shared order: abc on success and xby on failure.
    void Watch(const IPromise<>& promise) {
        promise.Progress(Mark("p"));
        promise.Done(Mark("a"));
        promise.Catch(Mark("x"));
        promise.Always(Mark("b"));
        promise.Done(Mark("c"));
        promise.Catch(Mark("y"));
    }

    std::optional<Exception> RejectionOf(const IBasePromise& promise) {
        // The callback may stay with a pending promise after this method returns, so it shares the
        // result instead of referring to a local. For a promise that is not rejected the answer is
        // empty.
        const auto found = std::make_shared<std::optional<Exception>>();
        promise.Catch([found](const Exception& exception) { *found = exception; });
        return *found;
    }

    auto RecordProgress() {
        return [this](float progress) { reports.push_back(progress); };
    }

    const Exception failure = NotFoundError("gone");
    std::vector<float> reports;
};

TEST_F(PromiseTest, CallbacksOfTheOutcomeRunInOrderWhetherRegisteredEarlyOrLate) {
    const auto resolved = Promise<>::Create(), rejected = Promise<>::Create();
    Watch(resolved);
    Watch(rejected);
    resolved.Resolve();
    EXPECT_EQ(TakeTrace(), "abc");
    rejected.Reject(failure);
    EXPECT_EQ(TakeTrace(), "xby");

    Watch(resolved);
    // A late progress callback is called at once on a resolved promise, but not on a rejected one,
    // which gives xby again.
    EXPECT_EQ(TakeTrace(), "pabc");
    Watch(rejected);
    EXPECT_EQ(TakeTrace(), "xby");
    EXPECT_TRUE(RejectionOf(rejected)->Is<NotFoundError>());
}

TEST_F(PromiseTest, ASettledPromiseOnlyLogsWhatComesAfter) {
    const auto untyped = Promise<>::Create();
    const auto typed = Promise<int>::Create();
    untyped.Resolve();
    typed.Reject(failure);
    untyped.Resolve();
    untyped.Reject(failure, true);
    untyped.ReportProgress(1);
    typed.ReportProgress(1);
    // Each late call is logged and changes nothing: the state stays what the first outcome made
    // it.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Trying to relolve promise with state: Resolved",
                            "Trying to reject promise with state: Resolved",
                            "Trying to report progress on promise with state: Resolved",
                            "Trying to report progress on promise with state Rejected"));
    EXPECT_EQ(untyped.CurrentState(), PromiseState::Resolved);
    EXPECT_THROW(IPromise<>().Done(Mark("a")), EmptyRefError);
}

TEST_F(PromiseTest, ResultsReachOwnersThatStillLive) {
    Listener listener;
    auto doomed = std::make_unique<Listener>();
    const auto promise = Promise<int>::Create();
    promise.Done(&listener, &Listener::Hear);
    promise.Then(Ref<Listener>(&listener), &Listener::Hear, &Listener::Fail);
    // The owner dies before the promise settles, so the callback is skipped, yet the promise that
    // follows it still resolves.
    const IPromise<> next = promise.Then(doomed.get(), Mark("doomed"));
    doomed.reset();
    promise.Resolve(7);
    // Always also runs on failure, where there is no result; the listener then gets 0, the default
    // int.
    Promise<int>::Rejected(failure).Always(&listener, &Listener::Hear);
    Promise<int>::Rejected(failure).Catch(&listener, &Listener::Fail);

    EXPECT_THAT(listener.heard, ElementsAre(7, 7, 0, -1));
    EXPECT_EQ(trace, "");
    EXPECT_EQ(next.CurrentState(), PromiseState::Resolved);
}

TEST_F(PromiseTest, ProgressAndFailureTravelDownAChain) {
    const auto source = Promise<std::string>::Create();
    // Reported before anyone listens, and not repeated to later listeners: only 0.5 arrives.
    source.ReportProgress(0.25f);
    // Handling a failure does not end it. Both handlers run, the second step has none for success,
    // and the last promise is rejected with the same exception.
    const IPromise<> last = source.Then(Mark("a"), Mark("x")).Then(nullptr, Mark("y")).Then();
    last.Progress(RecordProgress());
    source.ReportProgress(0.5f);
    source.Reject(failure);
    EXPECT_THAT(reports, ElementsAre(0.5f));
    EXPECT_EQ(trace, "xy");
    EXPECT_EQ(RejectionOf(last), failure);
}

TEST_F(PromiseTest, AThrowingCallbackLeavesTheSettlingCall) {
    const auto source = Promise<>::Create();
    const IPromise<> next = source.Then([] { throw Error("broken"); });
    source.Done(Mark("a"));
    // The exception reaches whoever settles the promise. By then the state is already Resolved,
    // but the remaining callbacks are skipped and the next promise stays pending.
    EXPECT_THROW(source.Resolve(), Error);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(source.CurrentState(), PromiseState::Resolved);
    EXPECT_TRUE(next.IsPending());
}

TEST_F(PromiseTest, ACallbackMayDropTheLastHandle) {
    auto promise = std::make_unique<Promise<std::string>>(Promise<std::string>::Create());
    // The first callback destroys the only handle. The promise must keep its state and result
    // alive until the second callback has read them.
    promise->Done([&](const std::string&) { promise.reset(); });
    promise->Done([&](const std::string& result) { trace = result; });
    // A text this long does not fit inside the string object itself, so reading it after release
    // would touch freed memory.
    promise->Resolve(std::string(100, 'a'));
    EXPECT_EQ(trace.size(), 100u);
}

TEST_F(PromiseTest, AllCountsSuccessesAndTakesTheFirstFailure) {
    // With no inputs there is nothing to wait for, so the promise resolves at once and reports no
    // progress.
    EXPECT_EQ(Promise<>::All({}, RecordProgress()).CurrentState(), PromiseState::Resolved);

    const std::vector inputs{Promise<int>::Create(), Promise<int>::Create(), Promise<int>::Create(),
                             Promise<int>::Create()};
    const IPromise<> all = Promise<>::All(inputs, RecordProgress());
    // Inputs of different types can be combined. This one has no failing input and waits only for
    // inputs[3].
    const IPromise<> mixed = Promise<>::All({inputs[0], inputs[3], Promise<>::Resolved()});
    inputs[0].Resolve(1);
    inputs[1].Reject(failure);
    inputs[2].Reject(Error("later"));
    EXPECT_TRUE(mixed.IsPending());
    inputs[3].Resolve(1);

    // Progress is the share of inputs that succeeded: 1 of 4, then 2 of 4. The second report comes
    // although the promise has already been rejected, and the later error does not replace the
    // first.
    EXPECT_THAT(reports, ElementsAre(0.25f, 0.5f));
    EXPECT_EQ(RejectionOf(all), failure);
    EXPECT_EQ(mixed.CurrentState(), PromiseState::Resolved);
}

TEST_F(PromiseTest, RaceFollowsTheFirstToSettle) {
    const auto slow = Promise<int>::Create();
    const auto failing = Promise<>::Create();
    Listener listener;
    // One input is already resolved, so 2 is heard before slow has a result.
    Promise<int>::Race({slow, Promise<int>::Resolved(2)}).Done(&listener, &Listener::Hear);
    Promise<int>::Race(std::array{slow}).Done(&listener, &Listener::Hear);
    const IPromise<> lost = Promise<>::Race({slow, failing});
    failing.Reject(failure);
    // Settles the second race, while the third keeps the failure that came first.
    slow.Resolve(1);

    EXPECT_THAT(listener.heard, ElementsAre(2, 1));
    EXPECT_EQ(RejectionOf(lost), failure);
    // Without inputs nothing can ever settle a race, unlike All, which resolves at once.
    EXPECT_TRUE(Promise<>::Race({}).IsPending());
}

TEST_F(PromiseTest, CyclesOfCallbacksEndWithTheOutcomeOrTheLastProducer) {
    for (const bool settles : {true, false}) {
        const auto captured = std::make_shared<int>();
        auto producer = Promise<>::Create();
        {
            const IPromise<> source = producer;
            const IPromise<> end = Promise<>::Race({Promise<>::All({source.Then()})});
            // The callbacks hold handles to the very promises that store them, a cycle that
            // counting references alone would never free.
            source.Progress([captured, source, end](float) {});
            end.Always([captured, source, end] {});
        }
        // The local pointer and the copies in the two callbacks make three.
        EXPECT_EQ(captured.use_count(), 3);
        if (settles)
            producer.Resolve();
        else
            producer = {};
        EXPECT_EQ(captured.use_count(), 1) << settles;
    }
}

TEST_F(PromiseTest, ARecycledPromiseIsFresh) {
    std::set<int> ids;
    for (int i = 0; i < 20; ++i) {
        const auto promise = Promise<>::Create();
        // Each promise is gone by the end of its round, so its storage may be used again, but the
        // id must differ every time.
        EXPECT_TRUE(ids.insert(promise.Id()).second);
        promise.Done(Mark("a"));
        promise.Resolve();
        EXPECT_EQ(TakeTrace(), "a");
        // Any progress other than 0 would be left over from the temporary promise below, which
        // reports 1 and is dropped before the next round.
        promise.Progress([](float progress) { EXPECT_EQ(progress, 0); });
        Promise<int>::Create().ReportProgress(1);
    }
}

TEST_F(PromiseTest, AGlobalPromiseSettlesOncePerReset) {
    WriteAsset("Ready.json", R"({"class": "GlobalPromise"})");
    // Both links lead to the same asset, so what is settled through one is seen through the other.
    const GlobalPromiseLink link("Ready"), other("Ready");
    link.Then(Mark("dropped"));
    // Starting afresh discards the callbacks registered so far; dropped never reaches the trace.
    link.ResetPromise();

    // The promise passed in takes over the progress and outcome of the global one.
    const IPromise<> follower = link.Then(Promise<>::Create());
    follower.Progress(RecordProgress());
    link.Then(Mark("a"), Mark("x"));
    other.ReportProgress(0.5f);
    other.Resolve();
    // Neither this nor the rejection below has any effect on the outcome: a runs once and x not at
    // all.
    other.Resolve();
    other.Reject(failure);
    EXPECT_THAT(reports, ElementsAre(0.5f));
    EXPECT_EQ(follower.CurrentState(), PromiseState::Resolved);

    link.ResetPromise();
    link.Always(Mark("b"));
    // After the reset the promise can settle again, this time with a failure. Only b is added, as
    // the earlier callbacks belong to the previous round.
    other.Reject(failure);
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(link.Value()->State(), PromiseState::Rejected);
}

} // namespace
} // namespace Testing
