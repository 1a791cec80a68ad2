/*
 * Lets the player edit a line of text and returns it once it is long enough. Init connects the
 * button and the field's submit to Confirm, so both pass the same check, and each showing resets
 * the title, limit and text.
 */
#include "ui/dialogs/EnterTextWindow.h"

#include "platform/base/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "ui/dialogs/PopUpMessage.h"

namespace CorvexFramework::Utils::UI {

namespace {

int Utf16Length(std::string_view text) {
    int units = 0;
    // Characters above 0xFFFF take two units in UTF-16, so a letter followed by one of them counts
    // 1 + 2 = 3.
    for (const char32_t character : Text::DecodeUtf8(text))
        units += character > 0xFFFF ? 2 : 1;
    return units;
}

} // namespace

void EnterTextWindow::Describe(TypeBuilder<EnterTextWindow>& type) {
    type.Base<Window>()
        .Field("textField", &EnterTextWindow::textField)
        .Field("title", &EnterTextWindow::title)
        .Field("confirmButton", &EnterTextWindow::confirmButton);
}

void EnterTextWindow::Init(Windows::WindowsManager& manager) {
    Window::Init(manager);
    confirmButton->onClick.Add(this, &EnterTextWindow::Confirm);
    textField->onSubmit.Add(this, [this](const std::string&) { Confirm(); });
}

void EnterTextWindow::OnStartShowing(const EnterTextArgs& args) {
    title->SetText(Localize(args.titleKey));
    // The limit first, or that of the last opening would cut this text.
    textField->SetCharacterLimit(args.characherLimit);
    textField->SetText(args.originalText);
}

void EnterTextWindow::OnShown() {
    textField->Focus();
}

void EnterTextWindow::OnStartHiding() {
    textField->EndEdit();
}

void EnterTextWindow::Confirm() {
    // With the default minimum of 3, "ab" brings up the notice and leaves this window open for
    // another try, while "abc" closes it with the result.
    if (Utf16Length(textField->GetText()) < Arguments().minCharsAmount)
        Manager().Show<PopUpMessage, std::string>("#too_short");
    else
        HideWith(textField->GetText());
}

} // namespace CorvexFramework::Utils::UI
