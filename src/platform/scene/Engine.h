#pragma once

#include "platform/base/Event.h"
#include "platform/base/RandomSource.h"
#include "platform/base/reflection/TypeRegistry.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Input.h"
#include "platform/scene/Screen.h"

#include <array>
#include <filesystem>
#include <mutex>

namespace Platform {

class Resources;
class World;

struct EngineOptions {
    /// Later folders lie over earlier ones, file by file.
    std::vector<std::filesystem::path> assetFolders;
    /// Where everything that outlives the process is kept.
    std::filesystem::path dataFolder;
    /// From the system's entropy when absent.
    std::optional<std::uint64_t> seed;
    /// The Unix time at which a virtual clock starts; the system's clocks when absent.
    std::optional<double> virtualClock;
};

/// The moments of a frame at which services do their work, in order. Between them run the hooks:
///
///     Input, Requests, { EachStep, Simulate }..., Interpolate, EachFrame, routines, Animate,
///     AfterFrame, Layout, Draw, end-of-frame routines, destruction
///
/// A frame of a paused application is only Input, WhilePaused, Layout, Draw, destruction.
enum class FramePhase {
    Input,
    WhilePaused,
    Requests,
    Simulate,
    Interpolate,
    Animate,
    Layout,
    Draw
};

/// The application is paused while any of these holds.
enum class PauseReason { Host, Advertisement };

/// Everything that a running application is: its world, time, input, assets and services. There is
/// one at a time, and no state outlives it.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Throws InvalidOperationError when there is none.
    static Engine& Current();

    const EngineOptions options;
    TypeRegistry types;
    Clock clock;
    /// For the rules of the game. Effects that only show should not draw from it.
    RandomSource random;
    Input input;
    Screen screen;

    World& GetWorld() const { return *world; }
    Resources& GetResources() const { return *resources; }

    /// This engine's one `T`, made at first use. It is the home of device services and of all
    /// class-level state. Services end after the world and the assets, the latest first.
    template <class T>
    T& Service() {
        static const std::size_t slot = NewServiceSlot();
        return *static_cast<T*>(Service(slot, [] { return std::shared_ptr<void>(new T()); }));
    }

    /// An exception from a listener is logged, and the next one runs.
    Event<>& At(FramePhase phase) { return phases[static_cast<int>(phase)]; }

    /// Leaves out only the Draw phase when `draw` is false.
    void RunFrame(bool draw);
    /// Draws the present moment; no time passes and no hook runs.
    void Redraw();

    bool IsPaused() const { return pauseReasons != 0; }
    bool IsPausedBy(PauseReason reason) const;
    void SetPaused(PauseReason reason, bool paused);
    void SetFocused(bool nowFocused);

    /// Asks the host to end the application after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// Tells the components that the application pauses, and then that it quits.
    void Quit();

private:
    static std::size_t NewServiceSlot();
    void* Service(std::size_t slot, std::shared_ptr<void> (*create)());
    void EndServices();

    void Raise(FramePhase phase);
    void RunApplication();

    std::unique_ptr<Resources> resources;
    std::unique_ptr<World> world;
    std::array<Event<>, static_cast<int>(FramePhase::Draw) + 1> phases;

    std::recursive_mutex servicesLock;
    std::vector<std::shared_ptr<void>> services;
    std::vector<std::size_t> serviceOrder;

    unsigned pauseReasons = 0;
    bool focused = true, quitRequested = false, hasQuit = false;
};

// The parts of the current engine.

inline Clock& GetClock() {
    return Engine::Current().clock;
}

inline RandomSource& GetRandom() {
    return Engine::Current().random;
}

inline Input& GetInput() {
    return Engine::Current().input;
}

inline Screen& GetScreen() {
    return Engine::Current().screen;
}

inline TypeRegistry& GetTypes() {
    return Engine::Current().types;
}

inline World& GetWorld() {
    return Engine::Current().GetWorld();
}

inline Resources& GetResources() {
    return Engine::Current().GetResources();
}

template <class T>
T& Service() {
    return Engine::Current().Service<T>();
}

} // namespace Platform
