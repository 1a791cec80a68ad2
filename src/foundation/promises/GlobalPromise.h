#pragma once

#include "foundation/links/Link.h"
#include "foundation/promises/Promise.h"

namespace CorvexFramework::Core {

/// A promise that is an asset, shared by all who refer to it.
class GlobalPromise final : public Asset {
public:
    static void Describe(TypeBuilder<GlobalPromise>& type);

    PromiseState State() const { return globalPromise.CurrentState(); }

    /// These three do nothing, silently, once it has settled.
    void Resolve();
    void Reject(Exception exception);
    void ReportProgress(float progress);

    /// Passes progress and outcome on to `promise`, and returns that.
    IPromise<> Then(const Promise<>& promise) const;
    /// These two return the shared promise itself, not a new one.
    IPromise<> Then(Callback<> onSuccess, Callback<const Exception&> onFail = {}) const;
    IPromise<> Always(Callback<> action) const;

    /// Makes it pending again. Callbacks registered so far never run.
    void ResetPromise() { globalPromise.Dispose(); }

private:
    const Promise<> globalPromise = Promise<>::Create();
};

/// Stands in for its promise. Its calls throw EmptyRefError when there is none.
struct GlobalPromiseLink : LinkTo<GlobalPromise> {
    using LinkTo::LinkTo;

    void Resolve() const { Value()->Resolve(); }
    void Reject(Exception exception) const { Value()->Reject(std::move(exception)); }
    void ReportProgress(float progress) const { Value()->ReportProgress(progress); }
    IPromise<> Then(const Promise<>& promise) const { return Value()->Then(promise); }
    IPromise<> Then(Callback<> onSuccess, Callback<const Exception&> onFail = {}) const {
        return Value()->Then(std::move(onSuccess), std::move(onFail));
    }
    IPromise<> Always(Callback<> action) const { return Value()->Always(std::move(action)); }
    void ResetPromise() const { Value()->ResetPromise(); }
};

} // namespace CorvexFramework::Core
