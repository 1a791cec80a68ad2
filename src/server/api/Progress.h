#pragma once

#include "server/Settings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vaultrix::Server {

struct AchievementRecord {
    struct Step {
        bool rewardClaimed = false;
        int progress = 0;
    };

    std::vector<Step> steps;
    int currentStep = 0;
    std::string id;
};

struct QuestRecord {
    /// The last Unix second of the cooldown; 0 for none.
    std::int64_t unlockTimestamp = 0;
    std::string id;
    bool rewardClaimed = false;
    int progress = 0;
    int completedTimesAmount = 0;
};

/// A player's records, as the client keeps them.
struct Progress {
    /// The number by which the client tells which of two copies is further on.
    int Score(const Settings& settings) const;

    std::vector<AchievementRecord> achievements;
    std::vector<QuestRecord> quests;
};

} // namespace Vaultrix::Server
