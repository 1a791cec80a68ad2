#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Control.h"

namespace Platform {

/// One line of text, typed and erased at its end. A click gives it the keyboard.
class InputField final : public Control, public virtual IPointerClickHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    BindableEvent<std::string> onValueChanged;
    /// When it gives up the keyboard: at Return, at Escape, at a press elsewhere, or when hidden.
    BindableEvent<std::string> onEndEdit;
    /// At Return, after onEndEdit.
    BindableEvent<std::string> onSubmit;

    const std::string& GetText() const { return text; }
    /// Drops control characters and what is over the limit; raises onValueChanged for a change.
    void SetText(std::string newText);
    /// In characters, not bytes; 0 sets none.
    void SetCharacterLimit(int limit);

    bool IsFocused() const;
    void Focus();
    void EndEdit();

    void OnPointerClick(const PointerEvent&) override { Focus(); }
    void Refresh() override;

private:
    friend class Widgets;

    void WhenDisabled() override { EndEdit(); }
    void Take(const InputEvent& event);

    std::string text;
    int characterLimit = 0;
    /// Fitted to its text and anchored at the left of a clipped parent, in which the field slides
    /// it to keep its end in view.
    Ref<Label> label;
    Ref<SceneObject> placeholder, caret;
};

} // namespace Platform
