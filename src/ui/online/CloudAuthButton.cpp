#include "ui/online/CloudAuthButton.h"

#include "kernel/App.h"
#include "kernel/services/cloud/ICloudAuthentication.h"

namespace CorvexFramework::Utils::UI {

void CloudAuthButton::Describe(TypeBuilder<CloudAuthButton>& type) {
    type.Base<Component>();
}

void CloudAuthButton::OnPointerClick(const PointerEvent&) {
    const Ref<IApp> app = App::Core();
    if (const auto cloud = app ? app->GetModule<ICloudAuthentication>() : nullptr)
        cloud->OpenWebInterface();
}

} // namespace CorvexFramework::Utils::UI
