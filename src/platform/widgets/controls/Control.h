#pragma once

#include "platform/scene/BindableEvent.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Pointer.h"

namespace Platform {

/// A widget that the player works. One that is not interactable still stops the pointer.
class Control : public Component {
public:
    static void Describe(TypeBuilder<Control>& type);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }

    /// Brings its parts in line with its fields, which a clip may have written. Runs before it is
    /// drawn or hit.
    virtual void Refresh() {}

    /// What it adds to the colour of the graphics at and below it.
    Color Tint() const { return interactable ? Color() : disabledTint; }

private:
    bool interactable = true;
    Color disabledTint{1, 1, 1, 0.6f};
};

} // namespace Platform
