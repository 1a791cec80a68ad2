/*
 * Writes the translation of a key into a label when the component is enabled, when the key is set
 * and when the language changes. These paths wait for the core modules through App::WaitForState,
 * so they may be started before localization is ready.
 */
#include "ui/widgets/LocalizedText.h"

#include "kernel/App.h"
#include "kernel/services/ILocalizationManager.h"

namespace CorvexFramework::Utils::UI {

namespace {

/// Empty during a restart.
Ref<ILocalizationManager> Localization() {
    const Ref<IApp> app = App::Core();
    return app ? app->Local() : nullptr;
}

} // namespace

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
    type.Base<Component>().Field("key", &LocalizedText::key).Field("text", &LocalizedText::text);
}

void LocalizedText::SetKey(std::string newKey) {
    key = std::move(newKey);
    // Translate reads the key when it runs, so a wait left over from an earlier key also shows the
    // newest one.
    App::WaitForState(AppState::CoreModulesInitialized, this, &LocalizedText::Translate);
}

void LocalizedText::WhenEnabled() {
    App::WaitForState(AppState::CoreModulesInitialized, this, &LocalizedText::Translate);
}

void LocalizedText::FirstFrame() {
    App::WaitForState(AppState::CoreModulesInitialized, this, &LocalizedText::FollowLanguage);
}

void LocalizedText::FollowLanguage() {
    // During a restart there is no manager, and so nothing to subscribe to.
    if (const Ref<ILocalizationManager> localization = Localization())
        localization->OnLanguageChanged.Add(this, &LocalizedText::Translate);
}

void LocalizedText::Translate() {
    if (!text)
        text = GetComponent<Label>();
    // Without a manager the label keeps the text it has.
    if (const Ref<ILocalizationManager> localization = Localization())
        text->SetText(localization->GetText(key));
}

} // namespace CorvexFramework::Utils::UI
