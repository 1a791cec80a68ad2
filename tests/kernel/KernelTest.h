#pragma once

#include "kernel/services/ISerializator.h"
#include "kernel/services/IServerTime.h"
#include "kernel/services/ITimer.h"
#include "platform/base/reflection/Serialization.h"
#include "support/AppTest.h"

namespace Testing {

/// What the modules below have done, and how a test wants them to start.
struct Script {
    std::vector<std::string> events;
    /// By module name; any other starts at once.
    std::map<std::string, IPromise<>> starts;
};

inline void Note(std::string event) {
    Service<Script>().events.push_back(std::move(event));
}

inline std::vector<std::string> TakeEvents() {
    return std::exchange(Service<Script>().events, {});
}

/// Notes its start and its unloading under its class's name.
template <class Base>
class Scripted : public Base {
public:
    void Unload() override {
        Note("~" + this->GetType().Name());
        Base::Unload();
    }

protected:
    IPromise<> GetInitPromise() override {
        const std::string& name = this->GetType().Name();
        Note(name);
        const IPromise<> start = Service<Script>().starts[name];
        return start ? start : Promise<>::Resolved();
    }
};

/// As many unrelated service interfaces as a test needs.
template <int Number>
struct IService : virtual IModule {
    static void Describe(TypeBuilder<IService>& type) { type.template Base<IModule>(); }
};

/// A module `Self` that serves `Interface` and depends on `Needs`.
template <class Self, class Interface, class... Needs>
struct Serving : Scripted<Module>, Interface {
    static void Describe(TypeBuilder<Self>& type) {
        type.template Base<Module>().template Base<Interface>().Attribute(DependsOn<Needs...>());
    }
};

/// Has only the two waits that the boot object uses.
class FrameTimer : public Scripted<BehaviourModule>, public ITimer {
public:
    static void Describe(TypeBuilder<FrameTimer>& type) {
        type.Base<BehaviourModule>().Base<ITimer>().Attribute(DefaultModuleAttribute());
    }

    IPromise<> WaitFor(float seconds) override { return After(Seconds(seconds)); }
    IPromise<> WaitForNextFrame() override { return After(NextFrame()); }
    IPromise<> WaitForUnscaled(float) override { return {}; }
    IPromise<> WaitUntil(std::function<bool()>) override { return {}; }
    IPromise<> Evaluate(float, Callback<float>) override { return {}; }
    bool Cancel(const IPromise<>&) override { return false; }
    IPromise<> WaitForMainThread() override { return {}; }

private:
    static Routine Resolve(Wait wait, Promise<> promise) {
        co_await wait;
        promise.Resolve();
    }

    IPromise<> After(Wait wait) {
        const auto promise = Promise<>::Create();
        StartRoutine(Resolve(wait, promise));
        return promise;
    }

    /// Throws, and so fails the test, should the container be freed before this module.
    void EachFrame() override { GetApp().Boot(); }
};

/// Keeps its records in memory.
struct Records : Serving<Records, ISerializator> {
    Boxed Deserialize(const Type& type) override {
        if (!Exists(type))
            return {};
        const Boxed record = type.Create();
        Deserialize(type, record.value.get());
        return record;
    }
    void Deserialize(const Type& type, void* address) override {
        ReadJson(stored[type.Name()], type, address);
    }
    void Serialize(const void* data, const Type& type, bool) override {
        stored.Set(type.Name(), type.Write(data));
    }
    bool Exists(const Type& type) const override { return stored.Has(type.Name()); }
    void Delete(const Type& type) override { stored.Erase(type.Name()); }

    Json stored;
};

/// Stands still until a test sets it.
struct StillTime : Serving<StillTime, IServerTime> {
    IStatefulEvent<std::int64_t>& Now() override { return now; }
    IPromise<std::int64_t> GetUnixNow() const override { return {}; }
    IPromise<std::chrono::local_seconds> GetNow() const override { return {}; }
    std::int64_t GetSecondsLeft(std::int64_t) override { return 0; }

    StatefulEvent<std::int64_t> now;
};

class KernelTest : public AppTest {
protected:
    /// Keeps a module's start pending until the test settles it.
    static Promise<> Hold(const std::string& module) {
        const auto start = Promise<>::Create();
        Service<Script>().starts[module] = start;
        return start;
    }
};

} // namespace Testing
