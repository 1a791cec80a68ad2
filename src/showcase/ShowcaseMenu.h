#pragma once

#include "game/ui/BaseWnd.h"

namespace Vaultrix::Showcase {

/// Lists the windows that the packaged game never opens. Each row binds its click to a method here.
/// The framework's windows open over the menu, so closing one comes back to it.
class ShowcaseMenu final : public Scripts::BaseWnd {
public:
    static void Describe(TypeBuilder<ShowcaseMenu>& type);

    Scripts::WndType GetWndType() const override { return Scripts::WndType::None; }

    /// Shows a window of the framework that takes no arguments, by the name of its class.
    void ShowWindow(const std::string& className);
    void ShowMessage(const std::string& messageKey);
    void ShowLanguages();
    /// A message that hides itself.
    void ShowNotice(const std::string& messageKey);
    /// These two repeat the player's answer in a notice.
    void AskQuestion();
    void AskForText();
    void ShowConsent();
    void ShowAdvertisement();
    void ShowProgress();
    void ShowPromo();

    void ShowAccount();
    /// Behind the process window, which reports a failure.
    void UploadSave();
    /// With the player's best distance and gold as their scores.
    void ShowLeaderboards();
};

} // namespace Vaultrix::Showcase
