#pragma once

#include "foundation/links/AssetLinks.h"

namespace CorvexFramework::SharedData {

enum class ProgressItemStatus { Active, Completed, Rewarded, OnCooldown, Obsolete };

/// What achievements and quests have in common.
struct ProgressItemConfig {
    static void Describe(TypeBuilder<ProgressItemConfig>& type);

    virtual ~ProgressItemConfig() = default;

    std::string id, titleKey, descriptionKey;
    SpriteLink icon;
};

struct ProgressAmount {
    int current = 0, target = 0;

    bool operator==(const ProgressAmount&) const = default;
};

/// The player's record of one item. Each rule takes that item's own config, and throws
/// std::bad_cast for one of the other kind.
class IProgressData {
public:
    virtual ~IProgressData() = default;

    virtual std::string GetId() const = 0;
    virtual ProgressAmount GetProgress(const ProgressItemConfig& config) const = 0;
    virtual float GetProgressNormalized(const ProgressItemConfig& config) const = 0;
    virtual ProgressItemStatus GetStatus(const ProgressItemConfig& config) = 0;
    virtual int GetReward(const ProgressItemConfig& config) const = 0;
};

struct AchievementData final : IProgressData {
    struct Step {
        static void Describe(TypeBuilder<Step>& type);

        bool rewardClaimed = false;
        int progress = 0;
    };

    static void Describe(TypeBuilder<AchievementData>& type);

    /// Throws ArgumentOutOfRangeError when `currentStep` lies outside `steps`.
    Step& GetCurrentStep();

    std::string GetId() const override { return id; }
    ProgressAmount GetProgress(const ProgressItemConfig& config) const override;
    /// From 0 at the step's start to 1 at its target.
    float GetProgressNormalized(const ProgressItemConfig& config) const override;
    ProgressItemStatus GetStatus(const ProgressItemConfig& config) override;
    int GetReward(const ProgressItemConfig& config) const override;

    /// Those reached so far.
    std::vector<Step> steps;
    /// Past the configured steps once all are done.
    int currentStep = 0;
    std::string id;
};

struct AchievementConfig final : ProgressItemConfig {
    struct StepConfig {
        static void Describe(TypeBuilder<StepConfig>& type);

        int reward = 0, startAmount = 0, targetAmount = 0;
    };

    static void Describe(TypeBuilder<AchievementConfig>& type);

    AchievementData CreateAchievement() const;

    std::vector<StepConfig> steps = std::vector<StepConfig>(1);
    /// Whether progress beyond a step's target carries into the next step.
    bool allowOvershoot = false;
};

struct QuestData final : IProgressData {
    static void Describe(TypeBuilder<QuestData>& type);

    std::string GetId() const override { return id; }
    ProgressAmount GetProgress(const ProgressItemConfig& config) const override;
    /// More than 1 beyond the target.
    float GetProgressNormalized(const ProgressItemConfig& config) const override;
    /// Reopens a repeatable quest that has been claimed. Reads the server time.
    ProgressItemStatus GetStatus(const ProgressItemConfig& config) override;
    int GetReward(const ProgressItemConfig& config) const override;

    /// The last Unix second of the cooldown; 0 for none.
    std::int64_t unlockTimestamp = 0;
    std::string id;
    bool rewardClaimed = false;
    int progress = 0, completedTimesAmount = 0;
};

struct QuestConfig final : ProgressItemConfig {
    static void Describe(TypeBuilder<QuestConfig>& type);

    QuestData CreateQuest() const;

    int targetAmount = 0;
    /// Whether the tracker creates the quest's record by itself.
    bool autoStart = false;
    std::vector<std::string> questsToUnlock;
    bool repeatable = false;
    int cooldownHours = 0, reward = 0;
};

} // namespace CorvexFramework::SharedData
