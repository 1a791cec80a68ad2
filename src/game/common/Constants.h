#pragma once

#include "game/common/Namespace.h"
#include "platform/scene/Clock.h"

namespace Vaultrix::Scripts {

/// Of one physics step, in seconds.
inline constexpr float StepTime = Clock::FixedDeltaTime;

} // namespace Vaultrix::Scripts

/// The values that the whole game shares.
namespace Vaultrix::Scripts::Constants {

enum class JumpType { Perfect, Great, Ok };

/// What a scene may tune on its game manager. Lengths are metres, times seconds.
struct TuningValues {
    /// How long the runner turns before he runs.
    float START_DELAY = 0;
    /// Above this height the flight is damped; 0 or less switches that off.
    float MAX_FLIGHT_HIGHT = 0;
    /// How near the runner must come for the best-distance marker to appear.
    float MIN_DIST_TO_BEST_RESULT = 0;
    /// The take-off's grades, by its distance before the start line.
    float JUMP_PERFECT_DIST = 0, JUMP_GREAT_DIST = 0;
    /// How long the runner waits on the ground for a tap.
    float JUMP_TIMEOUT = 0;
    /// The later jumps' grades, by the time spent on the ground.
    float JUMP_PERFECT = 0, JUMP_GREAT = 0;
    int GOLD_IDLE_MULTIPLIER = 0, GOLD_VIP_MULTIPLIER = 0;
};

/// All 0 until the game manager's start-up calls Init.
TuningValues& Tuning();
void Init(const TuningValues& tuning);

/// A best distance up to this one gets no marker.
inline constexpr float MIN_DIST_TO_SHOW_BEST_RESULT = 50;
/// No run counts for less.
inline constexpr float MIN_DIST = 10;
/// The world moves back by this much whenever the runner passes it, which keeps floats exact.
inline constexpr float SHIFT_POSITION_DIST = 5000;
inline constexpr int JUMPS_MAX = 3;
inline constexpr int AD_MULTIPLIER_NORMAL = 2;
inline constexpr int AD_MULTIPLIER_BIG = 3;
inline constexpr int MIN_OFFLINE_GOLD_PERIOD = 5;
inline constexpr int START_GOLD_AMOUNT = 150;
inline constexpr int MAX_OFFLINE_TIME_MIN = 120;
inline constexpr int MIN_OFFLINE_REWARD_PER_MIN = 4;
inline constexpr int ROBLOOX_MIN_DIST = 500;

inline constexpr char PATH_TO_HAT_MODELS[] = "Hats/Models/";
inline constexpr char PATH_TO_HAT_TEXTURES[] = "Hats/Textures/";
inline constexpr char VIP_SKIN_NAME[] = "Vip";
inline constexpr char BASE_HAT[] = "Base";

inline constexpr char GAME_SOUNDS_TRACK_NAME[] = "GameSounds";
inline constexpr char UI_SOUNDS_TRACK_NAME[] = "UI";
inline constexpr char MUSIC_TRACK_NAME[] = "Music";

/// Names this game to the promotion's server.
inline constexpr char GAME_ID[] = "2";

// Scene tags.
inline constexpr char TAG_HUD[] = "HUD";
inline constexpr char TAG_SKY_DOME[] = "SkyDome";
inline constexpr char PLAYER[] = "Player";
inline constexpr char CAMERA[] = "MainCamera";
inline constexpr char PET[] = "Pet";
inline constexpr char OBSTACLE[] = "Obstacle";
inline constexpr char START_LINE[] = "StartLine";
inline constexpr char RESULT_LINE[] = "ResultLine";
inline constexpr char JUMP_CIRCLE[] = "JumpCircle";
inline constexpr char WORLD_LOADER[] = "WorldLoader";
inline constexpr char ACHIEVEMENT_ROBLOX[] = "Achievement_Roblox";
inline constexpr char QUEST_ROBLOX[] = "Quest_Roblox";
/// A save key as well.
inline constexpr char TAG_CHEST[] = "Chest";

// Save keys; SaveLoad says what each one holds.
inline constexpr char TAG_GOLD[] = "1";
inline constexpr char TAG_BEST_RESULT[] = "2";
inline constexpr char TAG_JUMP_LEVEL[] = "3";
inline constexpr char TAG_BOOST_LEVEL[] = "4";
inline constexpr char TAG_GOLD_LEVEL[] = "5";
inline constexpr char TAG_TIME[] = "6";
inline constexpr char TAG_SKIN[] = "7";
inline constexpr char TAG_SESSION_COUNTER[] = "8";
inline constexpr char TAG_JUMP_COUNTER[] = "10";
inline constexpr char TAG_RATE[] = "11";
inline constexpr char TAG_RATE_TIME[] = "12";
inline constexpr char TAG_SOUND_ACTIVE[] = "15";
inline constexpr char TAG_MUSIC_ACTIVE[] = "16";
inline constexpr char TAG_ROBLOX_NIKNAME[] = "17";
inline constexpr char TAG_REWARDED_WATCHED[] = "18";
inline constexpr char TAG_ROBLOX_REWARD_TIME[] = "19";
inline constexpr char TAG_RUBLIN[] = "20";
inline constexpr char TAG_CLAIMED_ACHIEVEMENTS_RBX[] = "21";
inline constexpr char TAG_END_QUEST_TIME_ROBLOX[] = "22";
inline constexpr char TAG_JUMPS_FOR_Q_SESSION_ROBLOX[] = "23";

} // namespace Vaultrix::Scripts::Constants
