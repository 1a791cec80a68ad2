/*
 * Runs the window that checks a typed nickname against the promotion's group and then registers
 * it. A click on the button sends the check, and its reply leads either to a second, registering
 * request or to a message and another try. Requests run as routines of the window and answer in a
 * later frame, so isSubmitted keeps the button off meanwhile. A successful registration ends by
 * raising a game event.
 */
#include "game/promo/RobloxWnd.h"

#include "game/common/GameEvent.h"
#include "game/common/Utils.h"
#include "game/promo/RobloxConfig.h"
#include "game/ui/Texts.h"
#include "platform/base/Text.h"
#include "platform/base/reflection/Serialization.h"
#include "platform/device/Device.h"
#include "platform/device/Http.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/Toggle.h"

namespace Vaultrix::Scripts {
namespace {

/// Without a limit, a silent server would keep the button switched off.
constexpr double TimeoutSeconds = 20;

// Carries the answer from the HTTP callback to the routine that waits for it. It is a local of
// that routine and lives no longer than it does.
struct PendingRequest final : virtual Object {
    void Finish(const HttpResponse& answer) { response = answer; }

    std::optional<HttpResponse> response;
};

// Takes its arguments by value: the routine goes on after its caller has returned, when references
// would dangle.
Routine Get(std::string url, Callback<const std::string&> callback) {
    PendingRequest request;
    Service<Http>().Send({.url = url, .timeoutSeconds = TimeoutSeconds},
                         {&request, &PendingRequest::Finish});
    while (!request.response)
        co_await NextFrame();

    if (!request.response->Succeeded()) {
        Log::Warning(request.response->error);
        // A failed answer may still have a body, such as an error page, which must not be read as
        // a reply.
        request.response->body.clear();
    }
    callback(request.response->body);
}

std::optional<RobloxWnd::UserStatus> ParseUserStatus(std::string_view text) {
    try {
        // Without the test for the key, unrelated JSON could pass for a UserStatus with its
        // default of false, and the player would be told they are not in the group.
        if (const Json json = Json::Parse(text); json.Has("userInGroup"))
            return FromJson<RobloxWnd::UserStatus>(json);
    } catch (const FormatError&) {
        // Whatever else a server may say counts as no answer.
    }
    return std::nullopt;
}

} // namespace

void RobloxWnd::UserStatus::Describe(TypeBuilder<UserStatus>& type) {
    type.Field("userInGroup", &UserStatus::userInGroup);
}

void RobloxWnd::WebRequest::SendRequest_GET(std::string url,
                                            Callback<const std::string&> callback) const {
    // Without a context nothing is sent, and the callback is never called.
    if (_context)
        _context->StartRoutine(Get(std::move(url), std::move(callback)));
}

void RobloxWnd::Describe(TypeBuilder<RobloxWnd>& type) {
    type.Base<PromptWnd>()
        .Field("_inputField", &RobloxWnd::_inputField)
        .Field("_toggle", &RobloxWnd::_toggle)
        .Field("_okButton", &RobloxWnd::_okButton)
        .Field("_robloxConfig", &RobloxWnd::_robloxConfig)
        .Field("_robloxLoginOkGameEvent", &RobloxWnd::_robloxLoginOkGameEvent)
        .Field("statusLabel", &RobloxWnd::statusLabel)
        .Method("OnOkClick", &RobloxWnd::OnOkClick)
        .Method("OnLinkClick", &RobloxWnd::OnLinkClick);
}

void RobloxWnd::Init(const std::string& robloxNikname) {
    // Set along with the field, so that a nickname already known can be submitted without editing
    // it.
    _nikname = robloxNikname;
    _inputField->SetText(robloxNikname);
}

void RobloxWnd::WhenEnabled() {
    _inputField->onEndEdit.Add(this, &RobloxWnd::OnEndEdit);
    _toggle->onValueChanged.Add(this, &RobloxWnd::OnCheckBoxClicked);
    // Must precede OnCheckBoxClicked, which reads it; otherwise the button would stay off after an
    // earlier success.
    isSubmitted = false;
    OnCheckBoxClicked(true);
    ShowStatus(nullptr);
}

void RobloxWnd::WhenDisabled() {
    // WhenEnabled adds the handlers each time the window is shown, so leaving them would handle
    // one edit twice.
    _inputField->onEndEdit.Clear();
    _toggle->onValueChanged.Clear();
}

void RobloxWnd::OnCheckBoxClicked(bool val) {
    // Ticking the box while a request is running must not switch the button back on.
    _okButton->SetInteractable(val && !isSubmitted);
}

void RobloxWnd::OnEndEdit(std::string nikname) {
    // Copied first, because the next line moves the text away.
    _nikname = nikname;
    OnSendEvent.Invoke(this, ValueEvent(EventType::NiknameSet, std::move(nikname)));
}

void RobloxWnd::OnLinkClick() {
    Service<Device>().OpenUrl(_robloxConfig->GroupUrl());
}

void RobloxWnd::OnOkClick() {
    // Nothing is sent for an empty nickname; OnNotInGroup picks the message for it.
    if (_nikname.empty())
        return OnNotInGroup();
    isSubmitted = true;
    _okButton->SetInteractable(false);
    ShowStatus("nickname_checking");

    // The player may go on typing, but it is the nickname that was checked that gets registered.
    WebRequest(this).SendRequest_GET(_robloxConfig->IsInGroupUrl() + Text::UrlEncode(_nikname),
                                     {this, [this, nickname = _nikname](const std::string& reply) {
                                          OnGroupChecked(nickname, reply);
                                      }});
}

void RobloxWnd::OnGroupChecked(const std::string& nickname, const std::string& reply) {
    const std::optional<UserStatus> status = ParseUserStatus(reply);
    if (!status)
        Fail("nickname_no_answer");
    else if (status->userInGroup)
        Register(nickname);
    else
        OnNotInGroup();
}

void RobloxWnd::Register(const std::string& nickname) {
    // The digest is taken over the nickname as typed, and only the address carries the encoded
    // form. Encoding first would change the token of a name with a space in it.
    const std::string token = utils::Md5Sum(nickname + _robloxConfig->TOKEN);
    WebRequest(this).SendRequest_GET(
        fmt::format("{}{}&token={}&game={}", _robloxConfig->AddLoginUrl(),
                    Text::UrlEncode(nickname), token, Constants::GAME_ID),
        {this, &RobloxWnd::OnRegistered});
}

void RobloxWnd::OnRegistered(const std::string& reply) {
    if (reply != "ok")
        return Fail("nickname_refused");
    // isSubmitted stays set here, so the button remains off until the window is shown again.
    ShowStatus(nullptr);
    _robloxLoginOkGameEvent->Raise();
}

void RobloxWnd::OnNotInGroup() {
    Log::Info("User not in group");
    Fail(_nikname.empty() ? "nickname_missing" : "nickname_not_in_group");
}

void RobloxWnd::Fail(const char* reasonKey) {
    isSubmitted = false;
    _okButton->SetInteractable(true);
    ShowStatus(reasonKey);
}

void RobloxWnd::ShowStatus(const char* key) {
    // A null key means no message and clears the label without a translation.
    if (statusLabel)
        statusLabel->SetText(key ? Translate(key) : "");
}

} // namespace Vaultrix::Scripts
