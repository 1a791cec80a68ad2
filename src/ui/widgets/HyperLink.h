#pragma once

#include "foundation/Framework.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Pointer.h"

namespace CorvexFramework::Utils::UI {

/// Makes the `<link="...">` spans of the label on its object clickable.
class HyperLink final : public Component, public virtual IPointerClickHandler {
public:
    static void Describe(TypeBuilder<HyperLink>& type);

    /// With the link's identifier, before that is opened as an address.
    Event<std::string> OnLinkClicked;

    Ref<Label> Text() const;

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool openLinkOnClick = true;
    mutable Ref<Label> text;
};

} // namespace CorvexFramework::Utils::UI
