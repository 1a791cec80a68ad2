#pragma once

#include "ui/windows/Window.h"

namespace Platform {
class Label;
} // namespace Platform

namespace CorvexFramework::Utils::UI {

/// A question with two answers:
///
///     windows->Show<DialogWindow>().As<DialogWindow>()->ShowDialog("#sure", "#yes", "#cancel");
class DialogWindow final : public Windows::Window {
public:
    static void Describe(TypeBuilder<DialogWindow>& type);

    /// True for yes. An earlier question that is still open is never answered.
    IPromise<bool> ShowDialog(const std::string& messageKey, const std::string& yesKey,
                              const std::string& cancelKey);

private:
    void Init(Windows::WindowsManager& manager) override;
    void Answer(bool yes);

    Ref<Label> messageText, cancelText, yesText;
    Ref<Button> yesButton, cancelButton;
    Promise<bool> promise;
};

} // namespace CorvexFramework::Utils::UI
