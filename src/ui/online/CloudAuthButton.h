#pragma once

#include "foundation/Framework.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Pointer.h"

namespace CorvexFramework::Utils::UI {

/// Opens the account's web page. Without an account module it does nothing.
class CloudAuthButton final : public Component, public virtual IPointerClickHandler {
public:
    static void Describe(TypeBuilder<CloudAuthButton>& type);

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace CorvexFramework::Utils::UI
