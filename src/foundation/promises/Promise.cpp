#include "foundation/promises/Promise.h"

#include "foundation/promises/Dispatcher.h"
#include "platform/base/Enum.h"
#include "platform/base/Log.h"

#include <atomic>

namespace CorvexFramework::Core {

/// What the handles of one promise share. Its lock is never held while a callback runs or is
/// destroyed, since either may come back to this promise.
class PromiseCore {
public:
    using Outcome = IBasePromise::Outcome;
    using Continuation = IBasePromise::Continuation;

    /// The pool serves every result type, and the whole process: a handle may outlive its engine.
    static std::shared_ptr<PromiseCore> Take(bool typed) {
        Pool& pool = Pool::Get();
        const std::scoped_lock held(pool.locker);
        pool.FillTo(1);
        PromiseCore* core = pool.idle.back().release();
        pool.idle.pop_back();
        core->id = pool.autoId++;
        core->typed = typed;
        core->abandoned = false;
        return {core, &Recycle};
    }

    static void FillPool() {
        Pool& pool = Pool::Get();
        const std::scoped_lock held(pool.locker);
        pool.FillTo(POOL_CAPACITY);
    }

    int Id() const { return id; }
    PromiseState State() const { return state; }

    void WhenSettled(Continuation continuation) {
        std::unique_lock held(lock);
        if (state != PromiseState::Pending) {
            const Outcome settled = outcome;
            held.unlock();
            continuation(settled);
        } else if (!abandoned) {
            listeners.settled.push_back(std::move(continuation));
        }
    }

    void WhenReported(Callback<float> onProgress) {
        std::unique_lock held(lock);
        if (state == PromiseState::Resolved) {
            const float last = progress;
            held.unlock();
            onProgress(last);
        } else if (state == PromiseState::Pending && !abandoned) {
            listeners.progress.push_back(std::move(onProgress));
        }
    }

    void Settle(const Outcome& settled) {
        std::unique_lock held(lock);
        if (state != PromiseState::Pending) {
            return Log::Error("Trying to {} promise with state: {}",
                              settled.exception ? "reject" : "relolve", EnumName(State()));
        }
        outcome = settled;
        state = settled.exception ? PromiseState::Rejected : PromiseState::Resolved;
        const Listeners due = std::exchange(listeners, {});
        held.unlock();
        for (const Continuation& continuation : due.settled)
            continuation(settled);
    }

    void Report(float value) {
        std::unique_lock held(lock);
        if (state != PromiseState::Pending) {
            return Log::Error("Trying to report progress on promise with state{} {}",
                              typed ? "" : ":", EnumName(State()));
        }
        progress = value;
        const std::vector<Callback<float>> due = listeners.progress;
        held.unlock();
        for (const Callback<float>& onProgress : due)
            onProgress(value);
    }

    void Reset() {
        std::pair<Listeners, Outcome> dropped;
        const std::scoped_lock held(lock);
        dropped = {std::exchange(listeners, {}), std::exchange(outcome, {})};
        state = PromiseState::Pending;
        progress = 0;
    }

    /// Nobody can settle it any more. Dropping the callbacks now undoes the cycles that they form
    /// by capturing this promise, or one that waits for it.
    void Abandon() {
        Listeners dropped;
        const std::scoped_lock held(lock);
        dropped = std::exchange(listeners, {});
        abandoned = true;
    }

private:
    static constexpr std::size_t POOL_CAPACITY = 8;

    struct Listeners {
        std::vector<Continuation> settled;
        std::vector<Callback<float>> progress;
    };

    struct Pool {
        std::mutex locker;
        std::vector<std::unique_ptr<PromiseCore>> idle;
        unsigned autoId = 0;

        /// Never destroyed, so that a handle can be released at any point of the process's exit.
        static Pool& Get() {
            static Pool* const pool = new Pool;
            return *pool;
        }

        void FillTo(std::size_t count) {
            while (idle.size() < count)
                idle.push_back(std::make_unique<PromiseCore>());
        }
    };

    static void Recycle(PromiseCore* core) {
        core->Reset();
        Pool& pool = Pool::Get();
        const std::scoped_lock held(pool.locker);
        pool.idle.emplace_back(core);
    }

    std::mutex lock;
    int id = 0;
    std::atomic<PromiseState> state = PromiseState::Pending;
    Outcome outcome;
    float progress = 0;
    Listeners listeners;
    bool typed = false, abandoned = false;
};

int IBasePromise::Id() const {
    return Shared().Id();
}

PromiseState IBasePromise::CurrentState() const {
    return Shared().State();
}

std::weak_ptr<const void> IBasePromise::Lifetime() const {
    return core;
}

void IBasePromise::Progress(Callback<float> onProgress) const {
    Shared().WhenReported(std::move(onProgress));
}

void IBasePromise::Catch(Callback<const Exception&> onError) const {
    WhenSettled([onError = std::move(onError)](const Outcome& outcome) {
        if (outcome.exception)
            onError(*outcome.exception);
    });
}

void IBasePromise::WhenSettled(Continuation continuation) const {
    Shared().WhenSettled(std::move(continuation));
}

IPromise<> IBasePromise::Chain(Continuation onSuccess, Callback<const Exception&> onError) const {
    const auto next = Promise<>::Create();
    Progress([next](float progress) { next.ReportProgress(progress); });
    WhenSettled([next, onSuccess = std::move(onSuccess),
                 onError = std::move(onError)](const Outcome& outcome) {
        if (outcome.exception)
            onError(*outcome.exception);
        else
            onSuccess(outcome);
        next.Settle({{}, outcome.exception});
    });
    return next;
}

std::shared_ptr<void> IBasePromise::Begin(bool typed) {
    core = PromiseCore::Take(typed);
    return {nullptr, [core = core](void*) { core->Abandon(); }};
}

void IBasePromise::Settle(Outcome outcome) const {
    Shared().Settle(outcome);
}

void IBasePromise::SettleOnMainThread(Outcome outcome, std::shared_ptr<void> producer) const {
    if (Dispatcher::IsOnMainThread())
        Settle(std::move(outcome));
    else
        PostSettle(std::move(outcome), std::move(producer));
}

void IBasePromise::PostSettle(Outcome outcome, std::shared_ptr<void> producer) const {
    Dispatcher::RunOnMainThread([self = *this, outcome = std::move(outcome),
                                 producer = std::move(producer)] { self.Settle(outcome); });
}

void IBasePromise::Report(float progress) const {
    Shared().Report(progress);
}

void IBasePromise::Reset() const {
    Shared().Reset();
}

void IBasePromise::FillPool() {
    PromiseCore::FillPool();
}

IPromise<> IBasePromise::WhenAll(const std::vector<IBasePromise>& inputs,
                                 Callback<float> progress) {
    if (inputs.empty())
        return Promise<>::Resolved();

    const auto aggregate = Promise<>::Create();
    const Continuation count = [aggregate, progress, total = inputs.size(),
                                current = std::make_shared<std::size_t>()](const Outcome& outcome) {
        if (!outcome.exception)
            progress(static_cast<float>(++*current) / static_cast<float>(total));
        if ((outcome.exception || *current == total) && aggregate.IsPending())
            aggregate.Settle({{}, outcome.exception});
    };
    for (const IBasePromise& input : inputs)
        input.WhenSettled(count);
    return aggregate;
}

void IBasePromise::FollowFirstOf(const std::vector<IBasePromise>& inputs,
                                 const std::shared_ptr<void>& producer) const {
    for (const IBasePromise& input : inputs) {
        input.WhenSettled([self = *this, producer](const Outcome& outcome) {
            if (self.IsPending())
                self.Settle(outcome);
        });
    }
}

PromiseCore& IBasePromise::Shared() const {
    if (!core)
        throw EmptyRefError("The promise is absent");
    return *core;
}

} // namespace CorvexFramework::Core
