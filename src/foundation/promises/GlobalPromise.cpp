#include "foundation/promises/GlobalPromise.h"

namespace CorvexFramework::Core {

void GlobalPromise::Describe(TypeBuilder<GlobalPromise>& type) {
    type.Base<Asset>()
        .Method("Resolve", &GlobalPromise::Resolve)
        .Method("ReportProgress", &GlobalPromise::ReportProgress)
        .Method("ResetPromise", &GlobalPromise::ResetPromise);
}

void GlobalPromise::Resolve() {
    if (globalPromise.IsPending())
        globalPromise.Resolve();
}

void GlobalPromise::Reject(Exception exception) {
    if (globalPromise.IsPending())
        globalPromise.Reject(std::move(exception));
}

void GlobalPromise::ReportProgress(float progress) {
    if (globalPromise.IsPending())
        globalPromise.ReportProgress(progress);
}

IPromise<> GlobalPromise::Then(const Promise<>& promise) const {
    globalPromise.Progress([promise](float progress) { promise.ReportProgress(progress); });
    Then([promise] { promise.Resolve(); },
         [promise](const Exception& exception) { promise.Reject(exception); });
    return promise;
}

IPromise<> GlobalPromise::Then(Callback<> onSuccess, Callback<const Exception&> onFail) const {
    globalPromise.Done(std::move(onSuccess));
    globalPromise.Catch(std::move(onFail));
    return globalPromise;
}

IPromise<> GlobalPromise::Always(Callback<> action) const {
    globalPromise.Always(std::move(action));
    return globalPromise;
}

} // namespace CorvexFramework::Core
