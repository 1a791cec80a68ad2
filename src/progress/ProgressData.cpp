/*
 * Holds the stored progress records and the arithmetic that moves an achievement through its
 * steps. AddProgress fills the current step and calls RepairSteps whenever it moves on, so that
 * the next step has a record to fill. Loaded data is stripped of null entries first, as the
 * lookups elsewhere dereference each record.
 */
#include "progress/ProgressData.h"

#include "platform/base/Crypto.h"
#include "platform/base/reflection/Serialization.h"

namespace CorvexFramework::ProgressTracker {

void ProgressData::Describe(TypeBuilder<ProgressData>& type) {
    type.Field("achievements", &ProgressData::achievements).Field("quests", &ProgressData::quests);
}

void ProgressData::OnAfterLoad() {
    std::erase(achievements, nullptr);
    std::erase(quests, nullptr);
}

std::string ProgressData::CalculateChecksum() const {
    return Crypto::ToBase64(Crypto::Md5(ToJson(*this).Dump()));
}

void ProgressChecksum::Describe(TypeBuilder<ProgressChecksum>& type) {
    type.Field("md5", &ProgressChecksum::md5);
}

void AddProgress(AchievementData& data, const AchievementConfig& config, int amount) {
    // With targets 10 and 20, overshoot allowed and progress at 8, adding 5 stores 10 and carries
    // 3 into the next step.
    while (data.currentStep < std::ssize(config.steps)) {
        int& progress = data.GetCurrentStep().progress;
        const int target = config.steps[data.currentStep].targetAmount;
        const int total = SaturatingAdd(progress, amount);
        progress = std::min(total, target);

        const bool isLastStep = data.currentStep + 1 == std::ssize(config.steps);
        // Reaching the target exactly stays on the finished step; only a surplus moves on.
        if (total <= target || !config.allowOvershoot || isLastStep)
            return;
        amount = SaturatingSubtract(total, target);
        ++data.currentStep;
        RepairSteps(data, config);
    }
}

void RepairSteps(AchievementData& data, const AchievementConfig& config) {
    if (data.currentStep < 0)
        data.currentStep = std::max(0, static_cast<int>(data.steps.size()) - 1);
    if (data.currentStep >= std::ssize(config.steps))
        return;
    // A currentStep of 2 with one stored step appends steps 1 and 2, each at its own start amount.
    while (std::ssize(data.steps) <= data.currentStep)
        data.steps.push_back({.progress = config.steps[data.steps.size()].startAmount});
}

} // namespace CorvexFramework::ProgressTracker
