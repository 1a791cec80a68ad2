#pragma once

#include "game/common/Constants.h"
#include "game/ui/BaseWnd.h"
#include "platform/base/Event.h"

#include <array>

namespace Platform {
class Texture;
}

namespace Vaultrix::Scripts {

/// What happened, and so which record says more. Those without a note come as a plain Event.
enum class EventType {
    Gold = 0,                  ///< InventoryEvent: the new total.
    BestResult = 1,            ///< InventoryEvent: the new best distance, once it is claimed.
    NewBestResult = 2,         ///< ValueEvent<float>: the runner has just passed the best.
    Boost = 3,                 ///< InventoryEvent: the fuel left, from 0 to 1.
    Upgrade = 4,               ///< UpgradeEvent
    Upgrade_Ad = 5,            ///< UpgradeEvent: the player wants it for an advertisement.
    EnterState = 6,            ///< GameStateEvent
    ExitState = 7,             ///< GameStateEvent
    GameState = 8,             ///< JumGameStateEvent
    OfflineGold = 9,           ///< InventoryEvent: the gold earned while away.
    OnClaimGold = 11,          ///< WndEvent
    OnClaimGold_Rewarded = 12, ///< ClaimGold_Rewarded
    ChestOpened = 13,
    ChangeSkin = 14,
    OnSetNewSkin = 15,      ///< NewSkinEvent
    ShowRewardedVideo = 16, ///< WndEvent
    InterstitialAdOpened = 17,
    RewardedVideoOpened = 18,
    RewardedVideoClosed = 19, ///< RewardedVideoClosed
    InterstitialAdClosed = 20,
    NewSession = 23,   ///< InventoryEvent: the new session count.
    ItemUpgraded = 26, ///< InventoryUpgradeEvent
    FirstJump = 29,
    SessionEnd = 30, ///< InventoryEvent: the runs finished in the session.
    Tutor = 31,      ///< TutorEvent
    GameRated = 32,  ///< InventoryEvent: the stars, from 1 to 5.
    ShowRateUs = 33, ///< InventoryEvent: the minute stamp.
    FacebookLogin = 35,
    BannerReady = 36, ///< InventoryEvent: the banner's height.
    BannerNotReady = 37,
    InterstitialReady = 38,
    InterstitialNotReady = 39,
    RewardedVideoReady = 40,
    RewardedVideoNotReady = 41,
    NiknameSet = 42, ///< ValueEvent<std::string>
    DistanceReached = 43,
    RobloxConditionTriggered = 44, ///< ValueEvent<int>: the minute stamp.
    Rublin = 45,                   ///< ValueEvent<int>: the new total.
    AchievementClaimed = 46,       ///< ValueEvent<std::string>: the achievement's name.
};

enum class UpgradeButtonType { Jump, Boost, Gold };

namespace GameStates {

enum class GameStateType {
    None,
    Idle,
    Run,
    FirstJump,
    Jump,
    Boost,
    Fall,
    FinalSlide,
    Pet,
    AfterPetImpact,
    OnReward,
    Chest,
    Tutor_Idle,
    Tutor_FirstJump,
    Tutor_Run,
    Tutor_Jump,
    Tutor_Boost
};

} // namespace GameStates

using GameStates::GameStateType;

/// The one kind of message between the parts of the game. A listener has a single `OnEvent` that
/// switches on the type and passes over what it does not know.
struct Event {
    explicit Event(EventType type) : Type(type) {}
    Event(const Event&) = default;
    virtual ~Event() = default;

    /// This record as the kind that its type promises; throws InvalidCastError when it is another.
    template <std::derived_from<Event> Record>
    const Record& As() const {
        if (const auto* record = dynamic_cast<const Record*>(this))
            return *record;
        throw InvalidCastError("Wrong kind of record for the event " + EnumName(Type));
    }

    const EventType Type;
};

/// Who raised an event; it may be nobody.
using Sender = const Ref<Object>&;
/// A publisher's listeners: `OnSendEvent.Invoke(this, Event(EventType::ChangeSkin))`.
using EventHandlers = Platform::Event<Sender, const Event&>;
using EventHandler = EventHandlers::Listener;

template <class T>
struct ValueEvent : Event {
    ValueEvent(EventType type, T value) : Event(type), Value(std::move(value)) {}

    const T Value;
};

struct InventoryEvent : Event {
    /// Whole amounts travel as floats too.
    template <class Number>
    InventoryEvent(EventType type, Number value) : Event(type), Value(static_cast<float>(value)) {}

    const float Value;
};

/// Its value is the gold left after paying.
struct InventoryUpgradeEvent : InventoryEvent {
    InventoryUpgradeEvent(EventType type, float gold, UpgradeButtonType item, int level)
        : InventoryEvent(type, gold), UpgradedItem(item), Level(level) {}

    const UpgradeButtonType UpgradedItem;
    /// The new level, counted from 1.
    const int Level;
};

struct UpgradeEvent : Event {
    UpgradeEvent(EventType type, UpgradeButtonType buttonType, bool adOffer)
        : Event(type), ButtonType(buttonType), AdOffer(adOffer) {}

    const UpgradeButtonType ButtonType;
    /// Paid for with an advertisement instead of gold.
    const bool AdOffer;
};

struct WndEvent : Event {
    WndEvent(EventType type, Ref<BaseWnd> wnd, Scripts::WndType wndType, int multiplier = 1)
        : Event(type), Wnd(std::move(wnd)), WndType(wndType), Multiplier(multiplier) {}

    const Ref<BaseWnd> Wnd;
    const Scripts::WndType WndType;
    const int Multiplier;
};

struct ClaimGold_Rewarded : WndEvent {
    ClaimGold_Rewarded(EventType type, const Ref<BaseWnd>& wnd, int multiplier, bool result)
        : WndEvent(type, wnd, wnd->GetWndType(), multiplier), Result(result) {}

    const bool Result;
};

struct NewSkinEvent : Event {
    NewSkinEvent(EventType type, Ref<SceneObject> hat, Ref<Texture> icon, std::array<int, 2> status)
        : Event(type), NewHat(std::move(hat)), Icon(std::move(icon)), Status(status) {}

    /// A template, to be cloned.
    const Ref<SceneObject> NewHat;
    const Ref<Texture> Icon;
    /// The hat's position counted from 1, and the number of hats owned.
    const std::array<int, 2> Status;
};

struct RewardedVideoClosed : Event {
    RewardedVideoClosed(EventType type, bool success) : Event(type), Success(success) {}

    /// Whether the advertisement has earned its reward.
    const bool Success;
};

struct TutorEvent : Event {
    enum class TutorStatus { Open, InProgress, Close, End };

    static constexpr int STEP_1 = 1, STEP_2 = 2, STEP_3 = 3;

    TutorEvent(EventType type, int step, TutorStatus status)
        : Event(type), Step(step), Status(status) {}

    const int Step;
    const TutorStatus Status;
};

struct GameStateEvent : Event {
    GameStateEvent(GameStateType stateType, EventType type) : Event(type), StateType(stateType) {}

    const GameStateType StateType;
};

namespace GameStates {

struct JumGameStateEvent : GameStateEvent {
    JumGameStateEvent(Constants::JumpType jumpType, bool boost)
        : GameStateEvent(GameStateType::Jump, EventType::GameState),
          JumpType(jumpType),
          Boost(boost) {}

    const Constants::JumpType JumpType;
    /// This press starts the boost instead of a jump.
    const bool Boost;
};

} // namespace GameStates

} // namespace Vaultrix::Scripts
