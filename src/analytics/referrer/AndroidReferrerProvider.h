#pragma once

#include "kernel/module/Module.h"
#include "kernel/services/marketing/IInstallReferrerProvider.h"

namespace CorvexFramework::AndroidReferrerProvider {

/// Asks the store's service anew at each call.
class AndroidReferrerProvider final : public Module, public IInstallReferrerProvider {
public:
    static void Describe(TypeBuilder<AndroidReferrerProvider>& type);

    IPromise<InstallReferrer> GetReferrer() override;
};

} // namespace CorvexFramework::AndroidReferrerProvider
