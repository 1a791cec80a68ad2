/*
 * Holds the one current engine and drives it: a frame passes time, input, phase listeners and the
 * world's hooks in a fixed order, and ends with the destruction of doomed objects. Services are
 * made on demand under a lock and ended in reverse order. Pause reasons are bits of one mask, and
 * the world hears only of changes between no reason and some.
 */
#include "platform/scene/Engine.h"

#include "platform/scene/World.h"
#include "platform/scene/assets/Mounts.h"

#include <random>

namespace Platform {
namespace {

Engine* current = nullptr;

unsigned Bit(PauseReason reason) {
    return 1u << static_cast<int>(reason);
}

} // namespace

// `current` is set last, so nothing built here can use Engine::Current() yet; the world is handed
// its clock instead. When the check throws, the earlier engine stays current, since this one's
// destructor does not run.
Engine::Engine(EngineOptions engineOptions)
    : options(std::move(engineOptions)),
      clock(options.virtualClock),
      random(options.seed ? *options.seed : std::random_device()()),
      resources(std::make_unique<Resources>()),
      world(std::make_unique<World>(clock)) {
    if (current)
        throw InvalidOperationError("There is an engine already");
    for (const std::filesystem::path& folder : options.assetFolders)
        resources->AddSource(std::make_unique<FolderSource>(folder));
    current = this;
}

Engine::~Engine() {
    // `current` is cleared last, so code that runs during the teardown can still reach the engine.
    world->Clear();
    Service<Mounts>().UnloadAssets();
    resources->UnloadAll();
    EndServices();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current)
        throw InvalidOperationError("There is no engine");
    return *current;
}

std::size_t Engine::NewServiceSlot() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void* Engine::Service(std::size_t slot, std::shared_ptr<void> (*create)()) {
    const std::scoped_lock lock(servicesLock);
    if (slot >= services.size())
        services.resize(slot + 1);
    if (!services[slot]) {
        std::shared_ptr<void> service = create(); // It may ask for others, which then outlive it.
        // The slot is looked up anew, since a nested call may have resized the vector.
        services[slot] = std::move(service);
        serviceOrder.push_back(slot);
    }
    return services[slot].get();
}

void Engine::EndServices() {
    // A service that is made while another ends joins the order and is ended in a later round.
    while (true) {
        std::shared_ptr<void> latest; // Ends outside the lock: it may wait for threads.
        const std::scoped_lock lock(servicesLock);
        if (serviceOrder.empty())
            return;
        latest = std::move(services[serviceOrder.back()]);
        serviceOrder.pop_back();
    }
}

void Engine::RunFrame(bool draw) {
    const bool beganPaused = IsPaused();
    clock.BeginFrame(beganPaused);
    input.BeginFrame();
    Raise(FramePhase::Input);

    // Both readings must be unpaused: an application resumed during the Input phase still waits a
    // frame, because the clock began this one as paused.
    const bool applicationRuns = !beganPaused && !IsPaused();
    if (applicationRuns)
        RunApplication();
    else
        Raise(FramePhase::WhilePaused);

    Raise(FramePhase::Layout);
    if (draw)
        Raise(FramePhase::Draw);
    if (applicationRuns)
        world->Routines().ResumeAtEndOfFrame();
    world->DestroyDoomed();
}

void Engine::Redraw() {
    Raise(FramePhase::Layout);
    Raise(FramePhase::Draw);
}

void Engine::RunApplication() {
    world->CompleteSceneOperations();
    Raise(FramePhase::Requests);
    world->RunFirstFrames();
    while (clock.BeginStep()) {
        world->RunStep();
        Raise(FramePhase::Simulate);
    }
    Raise(FramePhase::Interpolate);
    world->RunFrame();
    world->Routines().ResumeDue();
    Raise(FramePhase::Animate);
    world->RunLate();
}

void Engine::Raise(FramePhase phase) {
    At(phase).ForEach([](const Callback<>& listener) { Log::Guard(listener); });
}

bool Engine::IsPausedBy(PauseReason reason) const {
    return (pauseReasons & Bit(reason)) != 0;
}

void Engine::SetPaused(PauseReason reason, bool paused) {
    const bool wasPaused = IsPaused();
    pauseReasons = paused ? pauseReasons | Bit(reason) : pauseReasons & ~Bit(reason);
    // With both reasons set the mask is 3; lifting Host leaves 2, which is still paused, so nobody
    // is told.
    if (IsPaused() == wasPaused)
        return;
    if (!paused)
        clock.Resume();
    world->SendPause(paused);
}

void Engine::SetFocused(bool nowFocused) {
    if (std::exchange(focused, nowFocused) != nowFocused)
        world->SendFocus(nowFocused);
}

void Engine::Quit() {
    if (std::exchange(hasQuit, true))
        return;
    SetPaused(PauseReason::Host, true);
    world->SendQuit();
}

} // namespace Platform
