/*
 * Declares the language window, its list button and the view that passes between them. The window
 * turns the localization manager's languages into views, and a button displays the view it is
 * given.
 */
#pragma once

#include "kernel/services/ILocalizationManager.h"
#include "platform/device/SystemLanguage.h"
#include "ui/lists/ElementSet.h"
#include "ui/windows/Window.h"

namespace Platform {
class Image;
class Label;
} // namespace Platform

namespace CorvexFramework::Utils::UI {

// A snapshot for one button. IsCurrentLanguage does not follow a later switch, so the views are
// rebuilt after each choice.
struct LanguageView {
    SystemLanguage Language = SystemLanguage::English;
    Ref<Sprite> Icon;
    bool IsCurrentLanguage = false;
};

class LanguageButton final : public ElementFor<LanguageView> {
public:
    static void Describe(TypeBuilder<LanguageButton>& type);

private:
    void OnSetUp(const LanguageView& view) override;
    // Empty because the window handles the tap through the callback it gives to the set.
    void OnClicked() override {}

    /// Optional.
    Ref<Image> icon;
    Ref<Label> languageName;
    Ref<SceneObject> selectionFrame;
};

/// Lists the languages. A tap switches to one at once, and the window stays open.
class LanguageSelectorWindow final : public Windows::WindowWithArgs<Ref<ILocalizationManager>> {
public:
    static void Describe(TypeBuilder<LanguageSelectorWindow>& type);

private:
    void OnStartShowing(const Ref<ILocalizationManager>&) override { UpdateContnent(); }

    void UpdateContnent();
    void Choose(const Ref<ElementFor<LanguageView>>& button);

    Ref<ElementSet> languageButtonSet;
};

} // namespace CorvexFramework::Utils::UI
