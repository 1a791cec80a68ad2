#pragma once

#include "foundation/Framework.h"
#include "platform/base/Errors.h"
#include "platform/base/Event.h"

#include <optional>
#include <variant>

namespace CorvexFramework::Core {

enum class PromiseState { Pending, Resolved, Rejected };

class PromiseCore;

template <class T = void>
class IPromise;
template <class T = void>
class Promise;

/// A counted handle to a result that may come later. Copies share the promise, and no operation
/// changes the handle, so lambdas capture one by value. A default handle is absent: using it throws
/// EmptyRefError.
///
/// Callbacks run unguarded, on the thread that settles, in the order of registration. The promise
/// lets go of them when it settles, or when no producer is left who could settle it.
class IBasePromise {
public:
    /// Unique among live promises.
    int Id() const;
    PromiseState CurrentState() const;
    bool IsPending() const { return CurrentState() == PromiseState::Pending; }
    /// Expires when the last handle to the promise is gone.
    std::weak_ptr<const void> Lifetime() const;

    /// Hears the reports made from now on. On a resolved promise it runs at once with the last one.
    void Progress(Callback<float> onProgress) const;
    template <class Owner, class Function>
    void Progress(const Owner& owner, Function onProgress) const {
        Progress({owner, std::move(onProgress)});
    }

    /// Runs at once on a rejected promise, and never on a resolved one.
    void Catch(Callback<const Exception&> onError) const;
    template <class Owner, class Function>
    void Catch(const Owner& owner, Function onError) const {
        Catch({owner, std::move(onError)});
    }

    explicit operator bool() const { return core != nullptr; }
    bool operator==(const IBasePromise&) const = default;

protected:
    friend class PromiseCore;
    template <class>
    friend class Promise;

    struct Outcome {
        /// Null for a rejection, and for every untyped promise.
        std::shared_ptr<const void> result;
        std::optional<Exception> exception;
    };
    using Continuation = std::function<void(const Outcome&)>;

    void WhenSettled(Continuation continuation) const;
    IPromise<> Chain(Continuation onSuccess, Callback<const Exception&> onError) const;

    /// Takes a promise from the pool, and returns the share that all its producers hold.
    std::shared_ptr<void> Begin(bool typed);
    void Settle(Outcome outcome) const;
    /// Later, unless this is the main thread. `producer` is held meanwhile.
    void SettleOnMainThread(Outcome outcome, std::shared_ptr<void> producer) const;
    void PostSettle(Outcome outcome, std::shared_ptr<void> producer) const;
    void Report(float progress) const;
    void Reset() const;

    static void FillPool();
    static IPromise<> WhenAll(const std::vector<IBasePromise>& inputs, Callback<float> progress);
    void FollowFirstOf(const std::vector<IBasePromise>& inputs,
                       const std::shared_ptr<void>& producer) const;

private:
    PromiseCore& Shared() const;

    std::shared_ptr<PromiseCore> core;
};

/// A pointer or a Ref to the object with which a callback ends.
template <class Owner>
concept CallbackOwner = requires(const Owner& owner) {
    owner->Lifetime();
};

/// The consumer's view of a promise: `timer->Wait(1).Done(this, &Door::Close)`.
template <class T>
class IPromise : public IBasePromise {
protected:
    static constexpr bool IsTyped = !std::is_void_v<T>;
    using Value = std::conditional_t<IsTyped, T, std::monostate>;

public:
    using ResultCallback = std::conditional_t<IsTyped, Callback<const Value&>, Callback<>>;

    /// Runs at once on a resolved promise, and never on a rejected one.
    void Done(ResultCallback onSuccess) const {
        WhenSettled([onSuccess = std::move(onSuccess)](const Outcome& outcome) {
            if (!outcome.exception)
                Deliver(onSuccess, outcome);
        });
    }
    template <CallbackOwner Owner, class Function>
    void Done(const Owner& owner, Function onSuccess) const {
        Done({owner, std::move(onSuccess)});
    }

    /// Runs on either outcome. After a rejection it receives a default `T`.
    void Always(ResultCallback action) const {
        WhenSettled([action = std::move(action)](const Outcome& outcome) {
            if constexpr (IsTyped) {
                if (outcome.exception)
                    return action(T());
            }
            Deliver(action, outcome);
        });
    }
    template <CallbackOwner Owner, class Function>
    void Always(const Owner& owner, Function action) const {
        Always({owner, std::move(action)});
    }

    /// A new promise that takes over this one's progress, and its outcome once the matching
    /// callback has returned. The callbacks only observe, and either may be empty.
    IPromise<> Then(ResultCallback onSuccess = {}, Callback<const Exception&> onError = {}) const;
    template <CallbackOwner Owner, class Success>
    IPromise<> Then(const Owner& owner, Success onSuccess) const;
    template <CallbackOwner Owner, class Success, class Failure>
    IPromise<> Then(const Owner& owner, Success onSuccess, Failure onError) const;

private:
    static void Deliver(const ResultCallback& callback, const Outcome& outcome) {
        if constexpr (IsTyped)
            callback(*static_cast<const T*>(outcome.result.get()));
        else
            callback();
    }
};

/// The producer's view. Settling a second time, or reporting after it, only logs an error. With
/// `waitForMainThread`, a call from another thread takes effect in the dispatcher's next run.
template <class T>
class Promise : public IPromise<T> {
    using IPromise<T>::IsTyped;
    using typename IPromise<T>::Value;

public:
    /// Makes some promises ready ahead of need.
    static void Init() { IBasePromise::FillPool(); }

    static Promise Create() {
        Promise promise;
        promise.producer = promise.Begin(IsTyped);
        return promise;
    }

    static IPromise<T> Resolved() requires(!IsTyped) { return Settled({}); }
    static IPromise<T> Resolved(Value result) requires IsTyped {
        return Settled({std::make_shared<T>(std::move(result))});
    }
    static IPromise<T> Rejected(Exception exception) { return Settled({{}, std::move(exception)}); }

    /// Resolves when every input has, and is rejected by the first that fails. `progress` hears the
    /// share of inputs that have resolved. The inputs may be of any types.
    static IPromise<> All(const std::vector<IBasePromise>& inputs, Callback<float> progress = {}) {
        return IBasePromise::WhenAll(inputs, std::move(progress));
    }
    template <class Range>
    static IPromise<> All(const Range& inputs, Callback<float> progress = {}) {
        return All(std::vector<IBasePromise>(std::begin(inputs), std::end(inputs)),
                   std::move(progress));
    }

    /// An untyped race takes inputs of any types.
    using Racer = std::conditional_t<IsTyped, IPromise<T>, IBasePromise>;

    /// Settles as the first input to settle does; never, when there are none.
    static IPromise<T> Race(const std::vector<Racer>& inputs) {
        const Promise winner = Create();
        winner.FollowFirstOf({inputs.begin(), inputs.end()}, winner.producer);
        return winner;
    }
    template <class Range>
    static IPromise<T> Race(const Range& inputs) {
        return Race(std::vector<Racer>(std::begin(inputs), std::end(inputs)));
    }

    void Resolve() const requires(!IsTyped) { this->Settle({}); }
    void Resolve(Value result, bool waitForMainThread = false) const requires IsTyped {
        Finish({std::make_shared<T>(std::move(result))}, waitForMainThread);
    }

    /// Always in the dispatcher's next run, even when called on the main thread.
    void ResolveOnMainThread() const requires(!IsTyped) { this->PostSettle({}, producer); }

    void Reject(Exception exception, bool waitForMainThread = false) const {
        Finish({{}, std::move(exception)}, waitForMainThread && (IsTyped || this->IsPending()));
    }

    /// By custom a fraction from 0 to 1.
    void ReportProgress(float progress) const { this->Report(progress); }

    /// Makes the promise pending again for all who hold it, and drops its callbacks.
    void Dispose() const { this->Reset(); }

private:
    static IPromise<T> Settled(IBasePromise::Outcome outcome) {
        const Promise promise = Create();
        promise.Settle(std::move(outcome));
        return promise;
    }

    void Finish(IBasePromise::Outcome outcome, bool waitForMainThread) const {
        if (waitForMainThread)
            this->SettleOnMainThread(std::move(outcome), producer);
        else
            this->Settle(std::move(outcome));
    }

    std::shared_ptr<void> producer;
};

template <class T>
IPromise<> IPromise<T>::Then(ResultCallback onSuccess, Callback<const Exception&> onError) const {
    return Chain(std::bind_front(&Deliver, std::move(onSuccess)), std::move(onError));
}

template <class T>
template <CallbackOwner Owner, class Success>
IPromise<> IPromise<T>::Then(const Owner& owner, Success onSuccess) const {
    return Then(ResultCallback(owner, std::move(onSuccess)));
}

template <class T>
template <CallbackOwner Owner, class Success, class Failure>
IPromise<> IPromise<T>::Then(const Owner& owner, Success onSuccess, Failure onError) const {
    return Then(ResultCallback(owner, std::move(onSuccess)), {owner, std::move(onError)});
}

} // namespace CorvexFramework::Core
