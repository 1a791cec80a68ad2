#pragma once

#include "progress/ProgressTrackerConfig.h"

namespace CorvexFramework::ProgressTracker {

template <class Data>
using Records = std::vector<std::shared_ptr<Data>>;

/// The player's records, as the device and the cloud store them. Copies share the records.
struct ProgressData {
    static void Describe(TypeBuilder<ProgressData>& type);

    /// Drops the entries that were null.
    void OnAfterLoad();

    /// The MD5 of the compact JSON, in Base64. The backend computes the same.
    std::string CalculateChecksum() const;

    Records<AchievementData> achievements;
    Records<QuestData> quests;
};

/// Stored beside the records, and never read back.
struct ProgressChecksum {
    static void Describe(TypeBuilder<ProgressChecksum>& type);

    std::string md5;
};

/// Adds to the current step and, where the config allows overshoot, to those after it.
void AddProgress(AchievementData& data, const AchievementConfig& config, int amount);

/// Gives a record from outside the step that it stands on, unless it has finished them all.
void RepairSteps(AchievementData& data, const AchievementConfig& config);

} // namespace CorvexFramework::ProgressTracker
