/*
 * Edits one line of text at its end for whichever field holds the focus in the Widgets service.
 * Typed events arrive through Take, and changes pass through SetText, which filters, limits and
 * notifies. Refresh then fits the label, placeholder and caret to the text. Since the focus is a
 * single reference in the service, at most one field has it.
 */
#include "platform/widgets/controls/InputField.h"

#include "platform/base/Text.h"
#include "platform/widgets/Widgets.h"

namespace Platform {
namespace {

/// In seconds. The caret shows for the first half.
constexpr double BlinkPeriod = 1;
/// In units, kept free after the text.
constexpr float CaretRoom = 6;

bool IsControlCharacter(char32_t code) {
    // Covers everything below 0x20, and 0x7F to 0x9F. Line breaks and tabs are therefore dropped,
    // while 0xA0 stays.
    return code < U' ' || (code >= 0x7F && code < 0xA0);
}

} // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Control>()
        .Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("caret", &InputField::caret)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSubmit", &InputField::onSubmit);
}

void InputField::SetText(std::string newText) {
    // Works on code points, so that the limit counts characters and cutting never splits a UTF-8
    // sequence.
    std::u32string characters = Text::DecodeUtf8(newText);
    std::erase_if(characters, IsControlCharacter);
    if (characterLimit > 0 && std::ssize(characters) > characterLimit)
        characters.resize(characterLimit);
    newText = Text::EncodeUtf8(characters);
    // The new text is already stored when the handlers run.
    if (std::exchange(text, newText) != newText)
        onValueChanged.Invoke(newText);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit = limit;
    // Passes the current text through again, so a lower limit cuts it at once.
    SetText(text);
}

bool InputField::IsFocused() const {
    return Service<Widgets>().focus.Get() == this;
}

void InputField::Focus() {
    if (IsFocused() || !IsRunning() || !Interactable())
        return;
    // The other field's onEndEdit runs before this one takes the focus.
    if (const Ref<InputField> other = Service<Widgets>().focus)
        other->EndEdit();
    Service<Widgets>().focus = this;
}

void InputField::EndEdit() {
    if (!IsFocused())
        return;
    // Cleared before the event, so a handler that calls EndEdit again returns at once.
    Service<Widgets>().focus = nullptr;
    onEndEdit.Invoke(text);
}

void InputField::Refresh() {
    label->SetMarkup(false);
    label->SetText(text);
    const float room = Placement::Of(*label->Owner().Parent()).rect.Size().x - CaretRoom;
    // With 194 units of room, a label 250 wide slides to -56 and shows its end; one 100 wide stays
    // at 0.
    label->GetTransform().SetLocalPosition({std::min(room - label->PreferredWidth(), 0.f), 0, 0});

    if (placeholder)
        placeholder->SetActive(text.empty());
    if (caret) {
        const double phase = std::fmod(GetClock().UnscaledTime(), BlinkPeriod);
        caret->SetActive(IsFocused() && phase < BlinkPeriod / 2);
    }
}

void InputField::Take(const InputEvent& event) {
    if (!Interactable()) {
        EndEdit();
    } else if (event.kind == InputEvent::Kind::Text) {
        SetText(text + event.text);
    } else if (event.key == Key::Backspace) {
        const std::u32string characters = Text::DecodeUtf8(text);
        // On empty text the count wraps round to a huge value, which substr limits to the length,
        // so the text stays empty and no change is raised.
        SetText(Text::EncodeUtf8(characters.substr(0, characters.size() - 1)));
    } else {
        EndEdit();
        if (event.key == Key::Return)
            onSubmit.Invoke(text);
    }
}

} // namespace Platform
