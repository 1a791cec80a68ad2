#pragma once

#include "kernel/services/cloud/ICloudAuthentication.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/Button.h"
#include "ui/widgets/LocalizedText.h"

namespace CorvexFramework::Utils::UI {

/// Shows whether the backend is reached, and offers to try again. Without an account module it
/// switches its object off.
class ConnectionPanel final : public Component {
public:
    static void Describe(TypeBuilder<ConnectionPanel>& type);

    void SetConnecting(bool isConnecting);
    void SetConnected(bool connected);

private:
    void WhenCreated() override;

    void FollowConnection();
    void OnReconnectClick();
    void Cloud_OnLoginAttempt();
    void Connected_OnValueChanged(bool connected);

    std::vector<Ref<SceneObject>> connectedState, disconnectedState;
    Ref<Button> reconnectButton;
    Ref<RectTransform> connectingIcon;
    Ref<LocalizedText> statusText;
    Ref<ICloudAuthentication> cloud;
};

} // namespace CorvexFramework::Utils::UI
