#pragma once

#include "foundation/Framework.h"
#include "platform/scene/Component.h"

namespace CorvexFramework::Core {

/// Carries work from other threads to the main one. Any thread may make its static calls, except
/// Initialize.
class Dispatcher final : public Component {
public:
    static void Describe(TypeBuilder<Dispatcher>& type);

    /// Makes the one dispatcher, on an object that outlives scenes, unless it is there already.
    static void Initialize();

    /// Actions run once a frame, in the order of posting. Those behind one that throws, and those
    /// posted meanwhile, run in the next frame.
    static void RunOnMainThread(Callback<> action);

    /// False on every thread until the dispatcher's first frame, and after its last.
    static bool IsOnMainThread();

    /// Runs `action` on another thread and logs what it throws. The engine's end waits for it.
    static void RunAsync(Callback<> action);
    static void RunAsync(Callback<const std::any&> action, std::any state);

private:
    class Queue;

    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    /// A service, and so there for longer than any component.
    Queue* queue = nullptr;
};

} // namespace CorvexFramework::Core
