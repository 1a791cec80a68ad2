#pragma once

#include "game/common/Constants.h"

#include <string>

namespace Vaultrix::Scripts {

/// One entry of the device's preferences, read and written on every access. One that was never
/// written reads as 0, false or empty. `T` is int, float, bool or std::string.
template <class T>
class SavedValue {
public:
    explicit SavedValue(const char* key) : key(key) {}

    T Get() const;
    void Set(const T& value);

private:
    const char* const key;
};

/// The game's save data, one entry a fact: `SaveLoad::Instance().Gold.Set(150)`. Whoever changes a
/// fact writes it at once, so nothing is left to save at the end.
class SaveLoad {
public:
    /// A value for every entry; by default, those of a player who starts afresh.
    struct Values {
        int gold = 0;
        float bestResult = 0;
        int jumpLevel = 0, boostLevel = 0, goldLevel = 0, time = 0, chest = 0;
        std::string skin;
        int jumpCounter = 0, sessionCounter = 0, rate = 0, lastShowRateTime = 0;
        bool soundActive = true, musicActive = true;
        std::string robloxNikname;
        int rewardedWatched = 0, robloxRewardTime = 0, rublin = 0, startQuestTime_Roblox = 0;
        std::string claimedAchievementsRbx;
        int jumpsForQSessionRbx = 0;
    };

    static SaveLoad& Instance();

    void Save(const Values& values);

    SavedValue<int> Gold{Constants::TAG_GOLD};
    SavedValue<float> BestResult{Constants::TAG_BEST_RESULT};
    /// Rows of the balance table, so one less than the level shown.
    SavedValue<int> JumpLevel{Constants::TAG_JUMP_LEVEL};
    SavedValue<int> BoostLevel{Constants::TAG_BOOST_LEVEL};
    SavedValue<int> GoldLevel{Constants::TAG_GOLD_LEVEL};
    /// The minute stamp of the pause from which offline gold counts; 0 before the first pause, and
    /// the largest int once that gold is taken.
    SavedValue<int> Time{Constants::TAG_TIME};
    /// How many have been opened, and so the row of the next.
    SavedValue<int> Chest{Constants::TAG_CHEST};
    /// The name of the hat worn.
    SavedValue<std::string> Skin{Constants::TAG_SKIN};
    SavedValue<int> SessionCounter{Constants::TAG_SESSION_COUNTER};
    /// Runs finished, ever.
    SavedValue<int> JumpCounter{Constants::TAG_JUMP_COUNTER};
    /// The stars given; 0 when not rated.
    SavedValue<int> Rate{Constants::TAG_RATE};
    /// A minute stamp; 0 for never.
    SavedValue<int> LastShowRateTime{Constants::TAG_RATE_TIME};
    SavedValue<bool> SoundActive{Constants::TAG_SOUND_ACTIVE};
    SavedValue<bool> MusicActive{Constants::TAG_MUSIC_ACTIVE};
    SavedValue<std::string> RobloxNikname{Constants::TAG_ROBLOX_NIKNAME};
    /// Advertisements completed since the promotion last paid.
    SavedValue<int> RewardedWatched{Constants::TAG_REWARDED_WATCHED};
    /// A minute stamp.
    SavedValue<int> RobloxLastRewardTime{Constants::TAG_ROBLOX_REWARD_TIME};
    /// Razezoz owned.
    SavedValue<int> Rublin{Constants::TAG_RUBLIN};
    /// Names, each after a ";".
    SavedValue<std::string> ClaimedRbxAchievements{Constants::TAG_CLAIMED_ACHIEVEMENTS_RBX};
    /// In Unix seconds; 0 for none.
    SavedValue<int> EndQuestTime_Roblox{Constants::TAG_END_QUEST_TIME_ROBLOX};
    SavedValue<int> JumpsForQuestSession_Roblox{Constants::TAG_JUMPS_FOR_Q_SESSION_ROBLOX};
};

} // namespace Vaultrix::Scripts
