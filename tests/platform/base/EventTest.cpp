/*
 * Pins down what happens to listeners and references when their objects go away, even in the
 * middle of a raise. The listeners append to a shared string, so its letters show who was called
 * and in what order.
 */
#include "platform/base/Event.h"

#include "support/EngineTest.h"

namespace Testing {
namespace {

struct Listener : virtual Object {
    explicit Listener(std::string& heard) : heard(heard) {}
    void Quietly(char word) { heard += word; }
    void Loudly(char word) { heard += static_cast<char>(word - 'a' + 'A'); }
    std::string& heard;
};

TEST(Event, RemovingTakesOutTheLatestPairOfThatOwnerAndMethod) {
    std::string heard;
    Listener one(heard), other(heard);
    Event<char> event;
    event.Add(&one, &Listener::Quietly);
    event.Add(&one, &Listener::Loudly);
    event.Add(&one, &Listener::Quietly);

    EXPECT_FALSE(event.Remove(&other, &Listener::Quietly));
    // The list is Quietly, Loudly, Quietly. Dropping the last leaves "aA"; dropping the first
    // would give "Aa".
    EXPECT_TRUE(event.Remove(&one, &Listener::Quietly));
    event.Invoke('a');
    EXPECT_EQ(heard, "aA");
}

TEST(Event, ARaiseSurvivesWhatItsListenersDo) {
    std::string heard;
    auto doomed = std::make_unique<Listener>(heard);
    auto event = std::make_unique<Event<char>>();
    // While the raise is running, this listener adds another, destroys the next one's owner and
    // then the event itself. Only the third listener may still be heard: "A" would mean a call on
    // the dead owner, "added" a call of the newcomer.
    event->Add([&](char) {
        event->Add([&](char) { heard += "added"; });
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), &Listener::Loudly);
    event->Add([&](char word) { heard += word; });

    event->Invoke('a');
    EXPECT_EQ(heard, "a");
}

TEST(Ref, ReadsAsEmptyOnceItsTargetIsGone) {
    std::string heard;
    auto target = std::make_unique<Listener>(heard);
    const Ref<Object> handle = target.get();
    EXPECT_EQ(handle.As<Listener>(), target.get());

    target.reset();
    EXPECT_EQ(handle, nullptr);
    EXPECT_FALSE(handle.As<Listener>());
    EXPECT_THROW(handle->GetType(), EmptyRefError);
}

} // namespace
} // namespace Testing
