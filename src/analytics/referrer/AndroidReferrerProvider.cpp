/*
 * Fetches the install referrer through the SDK and hands it out as a promise. GetReferrer starts
 * the request, and Settle later turns the report into either a referrer with its two times or an
 * error.
 */
#include "analytics/referrer/AndroidReferrerProvider.h"

#include "platform/base/BoolText.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/referrer/ReferrerSdk.h"

namespace CorvexFramework::AndroidReferrerProvider {
namespace {

// Counts from the start of 1970 in UTC: 86400 gives midnight on 2 January 1970.
std::chrono::sys_seconds FromUnixSeconds(std::int64_t seconds) {
    return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

// Success takes both an empty error and a non-empty referrer. A report with neither error nor
// referrer is rejected as "Empty referrer".
void Settle(const Promise<InstallReferrer>& promise, const ReferrerReport& report) {
    Log::Info("AndroidReferrerProvider referrer: {}", report.referrer);
    if (report.error.empty() && !report.referrer.empty()) {
        return promise.Resolve({report.referrer, FromUnixSeconds(report.clickTime),
                                FromUnixSeconds(report.installTime)});
    }
    Log::Error("Deferred Deep Link Error!\n{}\nIs Exception: {}", report.error,
               BoolText(report.isException));
    promise.Reject(Error(report.error.empty() ? "Empty referrer" : report.error));
}

} // namespace

void AndroidReferrerProvider::Describe(TypeBuilder<AndroidReferrerProvider>& type) {
    type.Base<Module>().Base<IInstallReferrerProvider>();
}

IPromise<InstallReferrer> AndroidReferrerProvider::GetReferrer() {
    const auto referrer = Promise<InstallReferrer>::Create();
    // The bound callback holds its own copy of the promise, so the promise outlives this method.
    Service<ReferrerSdk>().Fetch(std::bind_front(&Settle, referrer));
    return referrer;
}

} // namespace CorvexFramework::AndroidReferrerProvider
