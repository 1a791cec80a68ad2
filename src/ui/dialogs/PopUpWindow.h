#pragma once

#include "ui/windows/Window.h"

namespace Platform {
class Label;
} // namespace Platform

namespace CorvexFramework::Utils::UI {

/// A message with an OK button. Its argument is the message's localization key.
class PopUpWindow final : public Windows::WindowWithArgs<std::string> {
public:
    static void Describe(TypeBuilder<PopUpWindow>& type);

private:
    void Init(Windows::WindowsManager& manager) override;
    void OnStartShowing(const std::string& messageKey) override;

    Ref<Label> messageText;
    Ref<Button> okayButton;
};

} // namespace CorvexFramework::Utils::UI
