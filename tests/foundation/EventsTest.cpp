/*
 * Checks the main-thread queue, values that announce their changes, and events stored as assets.
 * Callbacks append marks to the fixture's trace, so one string shows both which callbacks ran and
 * in what order. Queued actions move only when Step advances a frame, while the two kinds of event
 * call their listeners during the call itself. Failures inside callbacks are read back from the
 * log.
 */
#include "FoundationTest.h"
#include "foundation/GlobalEvent.h"
#include "foundation/StatefulEvent.h"
#include "foundation/promises/Dispatcher.h"
#include "foundation/promises/Promise.h"

namespace Testing {
namespace {

using DispatcherTest = FoundationTest;
using StatefulEventTest = FoundationTest;
using GlobalEventTest = FoundationTest;

TEST_F(DispatcherTest, ActionsRunOnceAndInOrderEvenAroundAFailure) {
    Dispatcher::Initialize();
    EXPECT_EQ(GetWorld().Root().Children().size(), 1u);
    Dispatcher::RunOnMainThread(Mark("a"));
    // This action queues c only when it runs, by which time b is already waiting, so b comes
    // first.
    Dispatcher::RunOnMainThread([this] { Dispatcher::RunOnMainThread(Mark("c")); });
    Dispatcher::RunOnMainThread([] { throw Error("broken"); });
    Dispatcher::RunOnMainThread(Mark("b"));
    Step();
    // The throwing action ends the work of this frame, and b stays queued for the next one.
    EXPECT_EQ(TakeTrace(), "a");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    Step(2);
    EXPECT_EQ(TakeTrace(), "bc");
}

TEST_F(DispatcherTest, TheMainThreadIsKnownFromTheFirstFrameOn) {
    const auto early = Promise<int>::Create(), late = Promise<int>::Create();
    const auto posted = Promise<>::Create();
    // The second argument asks for the main thread. Before the first frame that thread is not yet
    // known, so the promise waits even though the caller is on it.
    early.Resolve(1, true);
    EXPECT_TRUE(early.IsPending());
    Step();
    late.Resolve(1, true);
    // Unlike Resolve with the flag, this waits for the next frame even when called on the main
    // thread.
    posted.ResolveOnMainThread();
    EXPECT_FALSE(early.IsPending() || late.IsPending());
    EXPECT_TRUE(posted.IsPending());
    Step();
    EXPECT_FALSE(posted.IsPending());

    Find("Dispatcher")->Destroy();
    Step();
    EXPECT_FALSE(Dispatcher::IsOnMainThread());
}

TEST_F(StatefulEventTest, EverySetNotifiesOfTheValueAndThenOfTheChange) {
    StatefulEvent<int> credits(5);
    IStatefulEvent<int>& view = credits;
    view.OnValueChangedDelta.Add(
        [&](int from, int to) { trace += fmt::format("{}>{} ", from, to); });
    // Reading the view instead of the argument shows that the new value is stored before listeners
    // run.
    view.OnValueChanged.Add([&](int) { trace += fmt::format("{} ", view.Value()); });
    // Setting an equal value still notifies, hence 5>5. The silent change to 6 shows up later as
    // the old value in 6>7.
    credits.SetValue(5);
    credits.SetValueWithoutNotify(6);
    credits.SetValue(7);
    EXPECT_EQ(trace, "5 5>5 7 6>7 ");

    EXPECT_TRUE(credits == StatefulEvent<int>(7));
    EXPECT_EQ(credits.GetHashCode(), StatefulEvent<int>(7).GetHashCode());
    EXPECT_EQ(credits.ToString() + StatefulEvent<bool>(true).ToString(), "7True");
}

TEST_F(StatefulEventTest, AListenerMayDestroyTheValue) {
    auto flag = std::make_unique<StatefulEvent<bool>>();
    // The event is destroyed in the middle of its own notification, so SetValue must stop there
    // and not go on to the delta listeners.
    flag->OnValueChanged.Add([&](bool) { flag.reset(); });
    flag->OnValueChangedDelta.Add(Mark("late"));
    flag->SetValue(true);
    EXPECT_EQ(trace, "");
}

TEST_F(GlobalEventTest, ListenersRunOnceEachWhateverTheOthersDo) {
    WriteAsset("Loud.json", R"({"class": "EventArguments"})");
    WriteAsset("Bell.json", R"({"class": "GlobalEvent", "defaultArguments": "Loud"})");
    const GlobalEventLink bell("Bell");
    const GlobalEventHandler once = Mark("a");
    bell.AddListener(once);
    // A listener added twice is kept once: the trace holds a single a.
    bell.AddListener(once);
    bell.AddListener([&](const Ref<EventArguments>&) {
        // Removal succeeds only in the first call, so the exception comes once. It is logged and
        // the next listener still runs.
        if (bell.RemoveListener(once))
            throw Error("cracked");
    });
    bell.AddListener([&](const Ref<EventArguments>& with) { trace += with ? with->Name() : "-"; });

    bell.Invoke();
    // An explicit null is passed on as it is; only the call without arguments uses the default,
    // Loud.
    bell.Invoke(nullptr);
    bell.RemoveAllListeners();
    bell.Invoke();
    EXPECT_EQ(trace, "aLoud-");
    EXPECT_THAT(TakeErrors(), ElementsAre("Exeption thrown while trying to invoke Bell event on "
                                          "CorvexFramework.Core.GlobalEventHandler:\n cracked"));
    EXPECT_THROW(GlobalEventLink().Invoke(), EmptyRefError);
}

} // namespace
} // namespace Testing
