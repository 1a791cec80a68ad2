/*
 * Builds one button for each available language and marks the current one. Showing the window and
 * choosing a language both go through UpdateContnent, which makes the views afresh from the
 * localization manager, so the list holds no selection of its own.
 */
#include "ui/dialogs/LanguageSelectorWindow.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace CorvexFramework::Utils::UI {

void LanguageButton::Describe(TypeBuilder<LanguageButton>& type) {
    type.Base<Element>()
        .Field("icon", &LanguageButton::icon)
        .Field("languageName", &LanguageButton::languageName)
        .Field("selectionFrame", &LanguageButton::selectionFrame);
}

void LanguageButton::OnSetUp(const LanguageView& view) {
    if (icon) {
        icon->SetSprite(view.Icon);
        // With no sprite it would be a plain square.
        icon->SetEnabled(static_cast<bool>(view.Icon));
    }
    // The label is the name of the enum value, not a localized text.
    languageName->SetText(EnumName(view.Language));
    selectionFrame->SetActive(view.IsCurrentLanguage);
}

void LanguageSelectorWindow::Describe(TypeBuilder<LanguageSelectorWindow>& type) {
    type.Base<Window>().Field("languageButtonSet", &LanguageSelectorWindow::languageButtonSet);
}

void LanguageSelectorWindow::UpdateContnent() {
    const ILocalizationManager& localization = *Arguments();
    std::vector<LanguageView> languageViews;
    for (const SystemLanguage language : localization.GetAvailableLanguages()) {
        languageViews.push_back({language, localization.GetLanguageIcon(language),
                                 language == localization.CurrentLanguage()});
    }
    // The set hands each view to LanguageButton::OnSetUp and reports a tap to Choose.
    languageButtonSet->SetUp<LanguageButton>(languageViews,
                                             {this, &LanguageSelectorWindow::Choose});
}

void LanguageSelectorWindow::Choose(const Ref<ElementFor<LanguageView>>& button) {
    // The language changes first, because the rebuilt views compare against the manager's current
    // language; the other order would leave the frame on the old one.
    Arguments()->SetLanguage(button->Value().Language);
    UpdateContnent();
}

} // namespace CorvexFramework::Utils::UI
