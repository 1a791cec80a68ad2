#include "foundation/promises/Dispatcher.h"

#include <atomic>
#include <deque>
#include <future>
#include <thread>

namespace CorvexFramework::Core {
namespace {

/// The jobs that RunAsync has started. Destroying one waits for its thread.
class Workers {
public:
    void Start(Callback<> action) {
        const std::scoped_lock held(lock);
        std::erase_if(jobs, [](const std::future<void>& job) {
            return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        jobs.push_back(std::async(std::launch::async, [action = std::move(action)]() mutable {
            Log::Guard(std::exchange(action, nullptr));
        }));
    }

private:
    std::mutex lock;
    std::vector<std::future<void>> jobs;
};

} // namespace

class Dispatcher::Queue {
public:
    void Post(Callback<> action) {
        const std::scoped_lock held(lock);
        backlog.push_back(std::move(action));
        queued = true;
    }

    void Process() {
        mainThread = std::this_thread::get_id();
        if (queued)
            TakeBacklog();
        while (!actions.empty()) {
            const Callback<> action = std::move(actions.front());
            actions.pop_front();
            action();
        }
    }

    Ref<Dispatcher> instance;
    std::atomic<std::thread::id> mainThread;

private:
    /// Behind whatever a throwing action left over.
    void TakeBacklog() {
        const std::scoped_lock held(lock);
        std::ranges::move(backlog, std::back_inserter(actions));
        backlog.clear();
        queued = false;
    }

    std::mutex lock;
    std::atomic<bool> queued = false;
    std::vector<Callback<>> backlog;
    std::deque<Callback<>> actions;
};

void Dispatcher::Describe(TypeBuilder<Dispatcher>& type) {
    type.Base<Component>();
}

void Dispatcher::Initialize() {
    Ref<Dispatcher>& instance = Service<Queue>().instance;
    if (instance)
        return;
    instance = SceneObject::Create("Dispatcher")->AddComponent<Dispatcher>();
    instance->Owner().KeepAcrossScenes();
}

void Dispatcher::RunOnMainThread(Callback<> action) {
    Service<Queue>().Post(std::move(action));
}

bool Dispatcher::IsOnMainThread() {
    return Service<Queue>().mainThread == std::this_thread::get_id();
}

void Dispatcher::RunAsync(Callback<> action) {
    Service<Queue>(); // Made first, so that it outlives the workers that post to it.
    Service<Workers>().Start(std::move(action));
}

void Dispatcher::RunAsync(Callback<const std::any&> action, std::any state) {
    RunAsync([action = std::move(action), state = std::move(state)] { action(state); });
}

void Dispatcher::WhenCreated() {
    queue = &Service<Queue>();
}

void Dispatcher::EachFrame() {
    queue->Process();
}

void Dispatcher::WhenDestroyed() {
    queue->mainThread = std::thread::id();
}

} // namespace CorvexFramework::Core
