/*
 * Moves single facts between the game and the device's preferences. SavedValue picks the
 * preference call that fits its type at compile time, and SaveLoad groups one such entry per fact;
 * Save overwrites them all together. No value is cached here, so a caller that holds copies, as
 * Inventory does, must read again after Save.
 */
#include "game/economy/SaveLoad.h"

#include "platform/device/Preferences.h"

namespace Vaultrix::Scripts {

template <class T>
T SavedValue<T>::Get() const {
    const Preferences& preferences = Service<Preferences>();
    // The branches are constexpr because some would not compile for every T, such as an int
    // returned as a string.
    if constexpr (std::same_as<T, std::string>)
        return preferences.GetString(key);
    else if constexpr (std::same_as<T, float>)
        return preferences.GetFloat(key);
    else if constexpr (std::same_as<T, bool>)
        return preferences.GetInt(key) > 0;
    else
        return preferences.GetInt(key);
}

template <class T>
void SavedValue<T>::Set(const T& value) {
    if constexpr (std::same_as<T, bool>)
        Service<Preferences>().SetInt(key, value ? 1 : 0);
    else
        Service<Preferences>().Set(key, value);
}

// The members are defined in this file, so other files can link only with the types listed here; a
// further T needs its own line, below the definitions.
template class SavedValue<int>;
template class SavedValue<float>;
template class SavedValue<bool>;
template class SavedValue<std::string>;

SaveLoad& SaveLoad::Instance() {
    return Service<SaveLoad>();
}

void SaveLoad::Save(const Values& values) {
    // An entry left out of this list would keep its old value through ResetProgress.
    const Preferences::Batch asOne;
    BestResult.Set(values.bestResult);
    Gold.Set(values.gold);
    JumpLevel.Set(values.jumpLevel);
    BoostLevel.Set(values.boostLevel);
    GoldLevel.Set(values.goldLevel);
    Time.Set(values.time);
    Chest.Set(values.chest);
    Skin.Set(values.skin);
    JumpCounter.Set(values.jumpCounter);
    SessionCounter.Set(values.sessionCounter);
    Rate.Set(values.rate);
    LastShowRateTime.Set(values.lastShowRateTime);
    SoundActive.Set(values.soundActive);
    MusicActive.Set(values.musicActive);
    RobloxNikname.Set(values.robloxNikname);
    ClaimedRbxAchievements.Set(values.claimedAchievementsRbx);
    RewardedWatched.Set(values.rewardedWatched);
    RobloxLastRewardTime.Set(values.robloxRewardTime);
    Rublin.Set(values.rublin);
    EndQuestTime_Roblox.Set(values.startQuestTime_Roblox);
    JumpsForQuestSession_Roblox.Set(values.jumpsForQSessionRbx);
}

} // namespace Vaultrix::Scripts
