#pragma once

#include "ui/windows/Window.h"

namespace Platform {
class Label;
} // namespace Platform

namespace CorvexFramework::Utils::UI {

/// A message that hides itself. Its argument is the message's localization key.
class PopUpMessage final : public Windows::WindowWithArgs<std::string> {
public:
    static void Describe(TypeBuilder<PopUpMessage>& type);

private:
    void OnStartShowing(const std::string& messageKey) override;
    void OnStartHiding() override { wait = {}; }

    /// In unscaled seconds, the show animation included.
    float showDuration = 1;
    Ref<Label> messageText;
    /// That of a message which was closed early must not end the next one.
    IPromise<> wait;
};

} // namespace CorvexFramework::Utils::UI
