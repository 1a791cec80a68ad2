#pragma once

#include "kernel/module/Module.h"
#include "kernel/services/marketing/IPrivacyPolicyProvider.h"

namespace CorvexFramework::Privacy {

class PrivacyPolicyConfig final : public ModuleConfig {
public:
    static void Describe(TypeBuilder<PrivacyPolicyConfig>& type);

    /// The addresses that fill "{0}" and "{1}" in the consent text.
    std::string privacyLink, termsOfServiceLink;
    /// Of the consent text.
    std::string localizationKey;
    bool enableToggleByDefault = false;
};

/// Asks through PrivacyPolicyWindow until the player accepts, and then never again. Consent that
/// cannot be asked for, because the settings or the window are missing, counts as not given.
class PrivacyPolicyProvider final : public Module, public IPrivacyPolicyProvider {
public:
    /// Only its presence in the preferences counts.
    static constexpr const char* PRIVACY_POLICY_ACCEPTED_KEY = "privacy_policy_accepted";

    static void Describe(TypeBuilder<PrivacyPolicyProvider>& type);

    bool IsInCompliance() const override;
    IPromise<bool> Comply() override;

private:
    IPromise<bool> Ask() const;
};

} // namespace CorvexFramework::Privacy
