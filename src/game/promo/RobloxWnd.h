#pragma once

#include "game/ui/windows/AdOfferWnd.h"
#include "game/ui/windows/PromptWnd.h"

class RobloxConfig;

namespace Experemental {
class GameEvent;
}

namespace Platform {
class Button;
class InputField;
class Label;
class Toggle;
} // namespace Platform

namespace Vaultrix::Scripts {

/// Asks for the player's nickname and, if it is in the group, registers it for the promotion.
class RobloxWnd final : public PromptWnd {
public:
    /// The group check's reply.
    struct UserStatus {
        static void Describe(TypeBuilder<UserStatus>& type);

        bool userInGroup = false;
    };

    /// Requests whose answers are dropped when their context is hidden or destroyed.
    class WebRequest {
    public:
        explicit WebRequest(Ref<Component> context) : _context(std::move(context)) {}

        /// `callback` gets the reply's text; after a failure, which is logged, the empty text.
        void SendRequest_GET(std::string url, Callback<const std::string&> callback) const;

    private:
        Ref<Component> _context;
    };

    static void Describe(TypeBuilder<RobloxWnd>& type);

    WndType GetWndType() const override { return WndType::Roblox; }
    using BaseWnd::Init;
    void Init(const std::string& robloxNikname);

    void OnOkClick();
    void OnLinkClick();
    void OnEndEdit(std::string nikname);
    void OnCheckBoxClicked(bool val);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    void OnGroupChecked(const std::string& nickname, const std::string& reply);
    void Register(const std::string& nickname);
    void OnRegistered(const std::string& reply);
    void OnNotInGroup();
    /// Lets the player try again.
    void Fail(const char* reasonKey);
    void ShowStatus(const char* key);

    Ref<InputField> _inputField;
    Ref<Toggle> _toggle;
    Ref<Button> _okButton;
    Ref<RobloxConfig> _robloxConfig;
    Ref<Experemental::GameEvent> _robloxLoginOkGameEvent;
    /// Optional; tells the player how the request is doing.
    Ref<Label> statusLabel;

    std::string _nikname;
    /// From a click until it fails or the window is shown again, so that one click registers once.
    bool isSubmitted = false;
};

/// Offers advertisements that count towards the promotion and pay no gold.
class RobloxProgressWnd final : public AdOfferWnd {
public:
    static void Describe(TypeBuilder<RobloxProgressWnd>& type) { type.Base<AdOfferWnd>(); }

    WndType GetWndType() const override { return WndType::RobloxProgress; }
};

} // namespace Vaultrix::Scripts
