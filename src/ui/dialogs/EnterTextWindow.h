#pragma once

#include "ui/windows/Window.h"

namespace Platform {
class InputField;
class Label;
} // namespace Platform

namespace CorvexFramework::Utils::UI {

struct EnterTextArgs {
    std::string titleKey;
    int characherLimit = 12;
    /// In 16-bit units, white space included.
    int minCharsAmount = 3;
    std::string originalText;
};

/// Asks for one line of text, which is the result as it was typed. Closing it settles nothing.
class EnterTextWindow final : public Windows::WindowWithArgsAndResult<EnterTextArgs, std::string> {
public:
    static void Describe(TypeBuilder<EnterTextWindow>& type);

private:
    void Init(Windows::WindowsManager& manager) override;
    void OnStartShowing(const EnterTextArgs& args) override;
    void OnShown() override;
    void OnStartHiding() override;

    void Confirm();

    Ref<InputField> textField;
    Ref<Label> title;
    Ref<Button> confirmButton;
};

} // namespace CorvexFramework::Utils::UI
