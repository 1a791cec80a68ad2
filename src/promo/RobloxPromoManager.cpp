#include "promo/RobloxPromoManager.h"

#include "foundation/utilities/SecurityUtil.h"
#include "kernel/boot/IBoot.h"
#include "kernel/services/ILocalizationManager.h"
#include "kernel/services/INetworkManager.h"
#include "kernel/services/INotificationsManager.h"
#include "kernel/services/ISerializator.h"
#include "kernel/services/IServerTime.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/base/reflection/Serialization.h"
#include "platform/device/Device.h"
#include "promo/RobloxOfferWindow.h"
#include "promo/RobloxRewardWindow.h"
#include "ui/dialogs/AdLoadingWindow.h"
#include "ui/dialogs/PopUpWindow.h"

namespace CorvexFramework::Roblox {

namespace {

constexpr int RequestTimeoutSeconds = 5;
constexpr float AdLoadingTimeoutSeconds = 10;
constexpr std::int64_t SecondsPerHour = 3600;

struct GroupValidationResponse {
    static void Describe(TypeBuilder<GroupValidationResponse>& type) {
        type.Field("userInGroup", &GroupValidationResponse::userInGroup);
    }

    bool userInGroup = false;
};

/// Throws FormatError.
template <class Record>
Record ParseReply(const std::string& reply) {
    const Json json = Json::Parse(reply);
    if (!json.IsObject())
        throw FormatError("The promo server's reply is not an object");
    return FromJson<Record>(json);
}

} // namespace

void RobloxPromoManager::Config::Describe(TypeBuilder<Config>& type) {
    type.Field("needAds", &Config::needAds).Field("delay", &Config::delay);
}

void RobloxPromoManager::RobloxOfferState::Describe(TypeBuilder<RobloxOfferState>& type) {
    type.Field("comletedTasks", &RobloxOfferState::comletedTasks)
        .Field("adsWatched", &RobloxOfferState::adsWatched)
        .Field("nextQuestStartTimestamp", &RobloxOfferState::nextQuestStartTimestamp);
}

void RobloxPromoManager::Describe(TypeBuilder<RobloxPromoManager>& type) {
    type.Base<BehaviourModule>()
        .Base<IRobloxPromoManager>()
        .Field("paramsUrl", &RobloxPromoManager::paramsUrl)
        .Field("groupLink", &RobloxPromoManager::groupLink)
        .Field("registerUserUrl", &RobloxPromoManager::registerUserUrl)
        .Field("groupValidationUrl", &RobloxPromoManager::groupValidationUrl)
        .Field("secret", &RobloxPromoManager::secret)
        .Field("contactUsEmail", &RobloxPromoManager::contactUsEmail)
        .Attribute(
            DependsOn<ISerializator, INetworkManager, IWindowsManager, IServerTime, IAdsManager>());
}

IPromise<> RobloxPromoManager::GetInitPromise() {
    taskHandlers = Owner().GetComponents<IRobloxTaskHandler>();
    const auto initialized = Promise<>::Create();
    const Ref<IAdsManager> ads = GetApp().GetModule<IAdsManager>();
    LoadState();

    Request(paramsUrl).Always(this, [this, initialized, ads](const std::string& reply) {
        config = ReadConfig(reply);
        initialized.Resolve();
        if (ads)
            ads->OnRewardedSuccessfully.Add(this, &RobloxPromoManager::HandleRewarded);
    });
    GetApp().ServerTime()->Now().OnValueChangedDelta.Add(this,
                                                         &RobloxPromoManager::HandleTimeChanged);
    GetApp().Boot()->OnPaused.Add(this, &RobloxPromoManager::HandlePaused);
    return initialized;
}

void RobloxPromoManager::OpenGroupLink() {
    Service<Device>().OpenUrl(groupLink);
}

void RobloxPromoManager::ReceiveReward(TaskType task) {
    state.comletedTasks.push_back(task);
    if (task == TaskType::WatchVideoAds) {
        state.adsWatched = 0;
        state.nextQuestStartTimestamp = Now() + config.delay * SecondsPerHour;
    }
    SaveAndAnnounce();
}

void RobloxPromoManager::ShowReward(TaskType task) {
    const bool isOutOfReach = task == TaskType::WatchVideoAds ? GetTimeTillTaskCooldownEnd(task) > 0
                                                              : IsRewardClaimed(task);
    if (isOutOfReach)
        return;
    currentTask = task;
    GetApp().WindowsManager()->Show<UI::RobloxRewardWindow, Ref<IRobloxPromoManager>>(this);
}

void RobloxPromoManager::ShowOfferWindow() {
    GetApp().WindowsManager()->Show<UI::RobloxOfferWindow, Ref<IRobloxPromoManager>>(this);
}

bool RobloxPromoManager::IsShowingReward() const {
    return bool(GetApp().WindowsManager()->GetTopWindow().As<UI::RobloxRewardWindow>());
}

IPromise<bool> RobloxPromoManager::RegisterUser(const std::string& nickname) {
    const auto accepted = Promise<bool>::Create();
    const std::string token = SecurityUtil::EncryptMD5(nickname, secret);
    Request(Text::Format(registerUserUrl, {Text::UrlEncode(nickname), token}))
        .Then(
            [accepted](const std::string& reply) {
                accepted.Resolve(Text::EqualsIgnoreCase(Text::Trim(reply), "ok"));
            },
            [accepted](const Exception& error) {
                Log::Exception(error);
                accepted.Resolve(false);
            });
    return accepted;
}

IPromise<bool> RobloxPromoManager::CheckUserInGroup(const std::string& nickname) {
    const auto inGroup = Promise<bool>::Create();
    const auto fail = [inGroup](const Exception& error) {
        Log::Exception(error);
        inGroup.Reject(error);
    };
    const auto read = [inGroup, fail](const std::string& reply) {
        GroupValidationResponse response;
        try {
            response = ParseReply<GroupValidationResponse>(reply);
        } catch (const FormatError& error) {
            return fail(error);
        }
        inGroup.Resolve(response.userInGroup);
    };
    Request(Text::Format(groupValidationUrl, {Text::UrlEncode(nickname)})).Then(read, fail);
    return inGroup;
}

std::int64_t RobloxPromoManager::GetTimeTillTaskCooldownEnd(TaskType task) const {
    if (task != TaskType::WatchVideoAds)
        return 0;
    return SaturatingSubtract(state.nextQuestStartTimestamp, Now());
}

bool RobloxPromoManager::IsTaskCompleted(TaskType task) const {
    if (task == TaskType::WatchVideoAds)
        return state.adsWatched >= config.needAds;
    return std::ranges::any_of(taskHandlers, [task](const Ref<IRobloxTaskHandler>& handler) {
        return handler && handler->IsTaskCompleted(task);
    });
}

bool RobloxPromoManager::IsRewardClaimed(TaskType task) const {
    return std::ranges::find(state.comletedTasks, task) != state.comletedTasks.end();
}

bool RobloxPromoManager::IsTaskOnCooldown(TaskType task) const {
    return task == TaskType::WatchVideoAds && state.nextQuestStartTimestamp >= Now();
}

IPromise<bool> RobloxPromoManager::TryProgressTask(TaskType task) {
    using namespace Utils::UI;
    const Ref<IAdsManager> ads = GetApp().GetModule<IAdsManager>();
    if (task != TaskType::WatchVideoAds || !ads)
        return Promise<bool>::Resolved(false);

    const Ref<IWindowsManager> windows = GetApp().WindowsManager();
    const auto apologize = [windows] { windows->Show<PopUpWindow, std::string>("ad_unavailable"); };
    return windows->Show<AdLoadingWindow, AdLoadingWindow::Args, bool>(
        {.placementId = "roblox_promo",
         .timeout = AdLoadingTimeoutSeconds,
         .onTimeout = {this, apologize},
         .adsManager = ads});
}

void RobloxPromoManager::OpenContactUsMailClient(const std::string& nickname) {
    const Device& device = Service<Device>();
    const std::string subject = device.productName + " Robux reward";
    const std::string body =
        GetApp().Local()->GetText("roblox_mail_body", {device.productName, nickname});
    device.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", contactUsEmail,
                               Text::UrlEncode(subject), Text::UrlEncode(body)));
}

std::int64_t RobloxPromoManager::Now() const {
    return GetApp().ServerTime()->Now().Value();
}

IPromise<std::string> RobloxPromoManager::Request(const std::string& url) const {
    return GetApp().Net()->Get(url, RequestTimeoutSeconds);
}

RobloxPromoManager::Config RobloxPromoManager::ReadConfig(const std::string& reply) const {
    try {
        return ParseReply<Config>(reply);
    } catch (const FormatError&) {
        return defaultConfig;
    }
}

void RobloxPromoManager::LoadState() {
    const Ref<ISerializator> serializator = GetApp().Serializator();
    std::optional<RobloxOfferState> stored;
    if (serializator->Exists<RobloxOfferState>())
        stored = serializator->Deserialize<RobloxOfferState>();
    state =
        stored.value_or(RobloxOfferState{.comletedTasks = {}, .nextQuestStartTimestamp = Now()});
}

void RobloxPromoManager::SaveAndAnnounce() {
    GetApp().Serializator()->Serialize(state, true);
    OnStateUpdated.Invoke();
}

void RobloxPromoManager::HandleRewarded(const std::string&) {
    if (IsTaskOnCooldown(TaskType::WatchVideoAds))
        return;
    state.adsWatched = SaturatingAdd(state.adsWatched, 1);
    SaveAndAnnounce();
}

void RobloxPromoManager::HandleTimeChanged(std::int64_t before, std::int64_t now) {
    // A paused application may sleep through the first second after the cooldown.
    if (before <= state.nextQuestStartTimestamp && state.nextQuestStartTimestamp < now)
        OnStateUpdated.Invoke();
}

void RobloxPromoManager::HandlePaused() {
    const Ref<INotificationsManager> notifications = GetApp().GetModule<INotificationsManager>();
    if (notifications && IsTaskOnCooldown(TaskType::WatchVideoAds)) {
        notifications->ScheduleDefault("robux_is_available_title", "robux_is_available_message",
                                       GetTimeTillTaskCooldownEnd(TaskType::WatchVideoAds));
    }
}

} // namespace CorvexFramework::Roblox
