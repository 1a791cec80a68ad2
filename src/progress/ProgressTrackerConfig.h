#pragma once

#include "kernel/module/ModuleConfig.h"
#include "kernel/services/cloud/ProgressItems.h"

namespace CorvexFramework::ProgressTracker {

using namespace SharedData;

/// The tracker works on a copy, over which it reads the remote record of this name.
class ProgressTrackerConfig final : public ModuleConfig {
public:
    static void Describe(TypeBuilder<ProgressTrackerConfig>& type);

    std::vector<AchievementConfig> achievements;
    std::vector<QuestConfig> quests;
    /// Whether to ask the backend which version is in the store.
    bool checkLiveVersion = false;
    /// The pause between two periodic syncs; 0 ends them.
    float configSyncFrequencySeconds = 60;
};

} // namespace CorvexFramework::ProgressTracker
