/*
 * Mirrors the account module's connection state in two groups of objects, a status line and a
 * reconnect button. Nothing happens until the app's modules are initialized; from then on the
 * module's events and the player's clicks drive the widgets. The setters write straight to the
 * widgets and remember nothing, so each handler passes the state it wants shown.
 */
#include "ui/online/ConnectionPanel.h"

#include "kernel/App.h"
#include "kernel/services/ITimer.h"
#include "platform/scene/SetAllActive.h"

namespace CorvexFramework::Utils::UI {

void ConnectionPanel::Describe(TypeBuilder<ConnectionPanel>& type) {
    type.Base<Component>()
        .Field("connectedState", &ConnectionPanel::connectedState)
        .Field("disconnectedState", &ConnectionPanel::disconnectedState)
        .Field("reconnectButton", &ConnectionPanel::reconnectButton)
        .Field("connectingIcon", &ConnectionPanel::connectingIcon)
        .Field("statusText", &ConnectionPanel::statusText);
}

void ConnectionPanel::WhenCreated() {
    App::WaitForState(AppState::ModulesInitialized, this, &ConnectionPanel::FollowConnection);
}

void ConnectionPanel::FollowConnection() {
    cloud = App::Core()->GetModule<ICloudAuthentication>();
    if (!cloud)
        return Owner().SetActive(false);
    cloud->Connected().OnValueChanged.Add(this, &ConnectionPanel::Connected_OnValueChanged);
    reconnectButton->onClick.Add(this, &ConnectionPanel::OnReconnectClick);
    SetConnected(cloud->Connected().Value());
    cloud->OnLoginAttempt.Add(this, &ConnectionPanel::Cloud_OnLoginAttempt);
    SetConnecting(false);
}

void ConnectionPanel::SetConnecting(bool isConnecting) {
    statusText->SetKey(isConnecting ? "connecting" : "connection_lost");
    connectingIcon->Owner().SetActive(isConnecting);
    reconnectButton->Owner().SetActive(!isConnecting);
}

void ConnectionPanel::SetConnected(bool connected) {
    SetAllActive(disconnectedState, !connected);
    SetAllActive(connectedState, connected);
}

void ConnectionPanel::OnReconnectClick() {
    constexpr float PatienceSeconds = 5;
    // Whichever settles first brings the button back, and a failed login counts too. The timer
    // ends only the waiting look: nothing here cancels the login, so one that takes 8 seconds
    // gives the button back after 5 and can still connect later.
    Promise<>::Race({App::Core()->Timer()->WaitFor(PatienceSeconds), cloud->Login().Then()})
        .Always(this, [this] { SetConnecting(false); });
}

void ConnectionPanel::Cloud_OnLoginAttempt() {
    if (Owner().IsActive())
        SetConnecting(true);
}

void ConnectionPanel::Connected_OnValueChanged(bool connected) {
    SetConnected(connected);
    // The only news of how an attempt has ended, when it was not the button that began it.
    SetConnecting(false);
}

} // namespace CorvexFramework::Utils::UI
