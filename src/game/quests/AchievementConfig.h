#pragma once

#include "game/achievements/AchievementManager.h"
#include "game/common/Utils.h"

#include <array>

namespace Platform {
class Button;
class Image;
class Label;
class Slider;
class Sprite;
} // namespace Platform

namespace Vaultrix::Scripts {

class Inventory;

/// One condition of a quest or an achievement. Its tags say which of the game's values it follows.
class AchievementPropertyConfig final : public Asset {
public:
    static void Describe(TypeBuilder<AchievementPropertyConfig>& type);

    /// Defines its property. Throws ArgumentNullError without a manager.
    void Init(const std::shared_ptr<AchievementManager>& achievementManager,
              const std::string& parentName);
    /// The property's value and its target; both 0 without a manager.
    std::array<int, 2> GetStatus(
        const std::shared_ptr<AchievementManager>& achievementManager) const;

    /// The property's, which Init gives it.
    const std::string& Name() const { return _name; }
    int TargetValue() const { return _targetValue; }
    Constraint Condition() const { return _condition; }
    Names Tags() const;

private:
    int _targetValue = 0;
    Constraint _condition = Constraint::ACTIVE_IF_GREATER_THAN;
    std::vector<Ref<::Tag>> _tags;

    std::string _name;
    const int instanceId = utils::NewInstanceId();
};

/// Something to reach for Razezoz: locked, then unlocked, then claimed. The asset's name is that of
/// its achievement, and the localization key of its title.
class AbsAchievementConfig : public Asset {
public:
    enum class Grades { Zero, One, Two, Three };

    static void Describe(TypeBuilder<AbsAchievementConfig>& type);

    /// Makes it locked and defines its achievement, unless the inventory remembers its claim.
    /// Throws ArgumentNullError for what is missing.
    void Init(const std::shared_ptr<AchievementManager>& achievementManager,
              const Ref<Inventory>& inventory);
    void Unlock() { _isUnlocked = true; }
    /// Pays the reward, once, and switches the button off. Throws ArgumentNullError before Init, or
    /// without a button.
    void Claim(const Ref<Button>& claimButton);

    /// What is reached and what is needed, summed over its properties; never more than is needed.
    std::array<int, 2> GetCurrentProgress() const;
    bool IsClaimed() const { return _isClaimed; }
    /// The stars shown, and its place within its group.
    Grades Grade() const { return _grade; }
    /// The number of its group's tag; 0 for none.
    int Tag() const { return _tag ? _tag->InstanceId() : 0; }

    /// Fills a row of the window.
    void Set(Label& itemName, Image& icon, Slider& slider, Label& progressText, Label& rewardText,
             Button& claimButton, const std::vector<Ref<SceneObject>>& stars) const;

private:
    /// What the inventory remembers its claim by.
    virtual std::string ClaimKey(const Inventory& inventory) const = 0;

    Ref<Sprite> _icon;
    std::vector<Ref<AchievementPropertyConfig>> _properties;
    int _reward = 0;
    Grades _grade = Grades::Zero;
    Ref<::Tag> _tag;

    std::shared_ptr<AchievementManager> _achievementManager;
    Ref<Inventory> _inventory;
    bool _isUnlocked = false, _isClaimed = false;
};

/// Pays once, ever.
class AchievementConfig final : public AbsAchievementConfig {
public:
    static void Describe(TypeBuilder<AchievementConfig>& type) {
        type.Base<AbsAchievementConfig>();
    }

private:
    std::string ClaimKey(const Inventory&) const override { return Name(); }
};

/// Pays once in each period.
class QuestConfig final : public AbsAchievementConfig {
public:
    static void Describe(TypeBuilder<QuestConfig>& type) { type.Base<AbsAchievementConfig>(); }

    /// What follows a quest's name in the claims of the inventory's present period.
    static std::string ClaimSuffix(const Inventory& inventory);

private:
    std::string ClaimKey(const Inventory& inventory) const override {
        return Name() + ClaimSuffix(inventory);
    }
};

} // namespace Vaultrix::Scripts
