/*
 * Registers the tracker's settings for reflection on top of those of ModuleConfig, under the names
 * by which serialized data refers to them.
 */
#include "progress/ProgressTrackerConfig.h"

namespace CorvexFramework::ProgressTracker {

void ProgressTrackerConfig::Describe(TypeBuilder<ProgressTrackerConfig>& type) {
    type.Base<ModuleConfig>()
        .Field("achievements", &ProgressTrackerConfig::achievements)
        .Field("quests", &ProgressTrackerConfig::quests)
        .Field("checkLiveVersion", &ProgressTrackerConfig::checkLiveVersion)
        .Field("configSyncFrequencySeconds", &ProgressTrackerConfig::configSyncFrequencySeconds);
}

} // namespace CorvexFramework::ProgressTracker
