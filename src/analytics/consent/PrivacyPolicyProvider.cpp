/*
 * Obtains the player's consent once and remembers it in the preferences. Comply returns at once
 * when consent is stored; otherwise Ask builds the text from the module's config and the
 * localization and shows the window. Only an acceptance is stored, so after a refusal the next
 * Comply asks again.
 */
#include "analytics/consent/PrivacyPolicyProvider.h"

#include "analytics/consent/PrivacyPolicyWindow.h"
#include "kernel/services/ILocalizationManager.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"

namespace CorvexFramework::Privacy {

void PrivacyPolicyConfig::Describe(TypeBuilder<PrivacyPolicyConfig>& type) {
    type.Base<ModuleConfig>()
        .Field("privacyLink", &PrivacyPolicyConfig::privacyLink)
        .Field("termsOfServiceLink", &PrivacyPolicyConfig::termsOfServiceLink)
        .Field("localizationKey", &PrivacyPolicyConfig::localizationKey)
        .Field("enableToggleByDefault", &PrivacyPolicyConfig::enableToggleByDefault);
}

void PrivacyPolicyProvider::Describe(TypeBuilder<PrivacyPolicyProvider>& type) {
    type.Base<Module>()
        .Base<IPrivacyPolicyProvider>()
        .Attribute(DependsOn<IWindowsManager, ILocalizationManager>())
        .Attribute(Configurable<PrivacyPolicyConfig>());
}

bool PrivacyPolicyProvider::IsInCompliance() const {
    return Service<Preferences>().HasKey(PRIVACY_POLICY_ACCEPTED_KEY);
}

IPromise<bool> PrivacyPolicyProvider::Comply() {
    if (IsInCompliance())
        return Promise<bool>::Resolved(true);

    // A promise apart from the window's answer: that one may be rejected, while this one is only
    // ever resolved, so callers need no error path.
    const auto consent = Promise<bool>::Create();
    const IPromise<bool> answer = Ask();
    answer.Catch(
        [](const Exception& error) { Log::Error("Cannot ask for consent: {}", error.Message()); });
    // Runs after a failure as well, so the caller is not left waiting; the failure itself has been
    // logged above.
    answer.Always([consent](bool accepted) {
        if (accepted) {
            Service<Preferences>().SetInt(PRIVACY_POLICY_ACCEPTED_KEY, 1);
            // Writes the preferences out now, so that the consent does not depend on a later save.
            Service<Preferences>().Save();
        }
        consent.Resolve(accepted);
    });
    return consent;
}

IPromise<bool> PrivacyPolicyProvider::Ask() const {
    const auto config = GetModuleConfig<PrivacyPolicyConfig>();
    const auto local = GetApp().GetModule<ILocalizationManager>();
    const auto windows = GetApp().GetModule<IWindowsManager>();
    // A missing part becomes a rejected promise, which Comply logs and reports as consent not
    // given.
    if (!config || !local || !windows) {
        return Promise<bool>::Rejected(
            NotFoundError("it needs a PrivacyPolicyConfig, localization and a windows manager"));
    }
    using Window = UI::PrivacyPolicyWindow;
    return windows->Show<Window, Window::Args, bool>(
        {.acceptedByDefault = config->enableToggleByDefault,
         .messageBody = local->GetText(config->localizationKey,
                                       {config->privacyLink, config->termsOfServiceLink})});
}

} // namespace CorvexFramework::Privacy
