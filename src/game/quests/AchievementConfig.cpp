/*
 * Ties configurable quests and achievements to a rule engine and to the player's inventory.
 * AbsAchievementConfig::Init defines each property in the engine under a generated name, then one
 * achievement that lists those names. Progress is read back from the engine on demand, while a
 * claim goes through the inventory, which is asked at the next Init whether the claim key is
 * already known. Init has to come first: without an engine the progress sums are 0, and Claim
 * throws.
 */
#include "game/quests/AchievementConfig.h"

#include "game/economy/Inventory.h"
#include "game/ui/Texts.h"
#include "platform/device/Preferences.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"

namespace Vaultrix::Scripts {

void AchievementPropertyConfig::Describe(TypeBuilder<AchievementPropertyConfig>& type) {
    type.Base<Asset>()
        .Field("_targetValue", &AchievementPropertyConfig::_targetValue)
        .Field("_condition", &AchievementPropertyConfig::_condition)
        .Field("_tags", &AchievementPropertyConfig::_tags);
}

void AchievementPropertyConfig::Init(const std::shared_ptr<AchievementManager>& achievementManager,
                                     const std::string& parentName) {
    if (!achievementManager)
        throw ArgumentNullError("achievementManager");
    // The number drawn at construction tells the properties of one parent apart: parent "Runner"
    // and number 7 give "Runner/7".
    _name = fmt::format("{}/{}", parentName, instanceId);
    // The property starts at 0, so current values have to be written by tag after this call.
    achievementManager->DefineProperty(_name, 0, _condition, _targetValue, Tags());
}

std::array<int, 2> AchievementPropertyConfig::GetStatus(
    const std::shared_ptr<AchievementManager>& achievementManager) const {
    if (!achievementManager)
        return {0, 0};
    return {achievementManager->GetValue(_name), achievementManager->GetActivationValue(_name)};
}

Names AchievementPropertyConfig::Tags() const {
    Names names;
    for (const Ref<::Tag>& tag : _tags)
        names.push_back(tag->Name());
    return names;
}

void AbsAchievementConfig::Describe(TypeBuilder<AbsAchievementConfig>& type) {
    type.Base<Asset>()
        .Field("_icon", &AbsAchievementConfig::_icon)
        .Field("_properties", &AbsAchievementConfig::_properties)
        .Field("_reward", &AbsAchievementConfig::_reward)
        .Field("_grade", &AbsAchievementConfig::_grade)
        .Field("_tag", &AbsAchievementConfig::_tag);
}

void AbsAchievementConfig::Init(const std::shared_ptr<AchievementManager>& achievementManager,
                                const Ref<Inventory>& inventory) {
    if (!achievementManager)
        throw ArgumentNullError("achievementManager");
    if (!inventory)
        throw ArgumentNullError("inventory");
    _achievementManager = achievementManager;
    _inventory = inventory;
    // A config may be initialised again, as quests are in each new period, and has to start locked
    // each time.
    _isUnlocked = false;
    _isClaimed = inventory->IsAchievementRbxClaimed(ClaimKey(*inventory));
    // A claimed config defines nothing in the engine, so it cannot be reported as reached again.
    if (_isClaimed)
        return;

    Names propertyNames;
    for (const Ref<AchievementPropertyConfig>& property : _properties) {
        property->Init(achievementManager, Name());
        propertyNames.push_back(property->Name());
    }
    achievementManager->DefineAchievement(Name(), std::move(propertyNames));
}

void AbsAchievementConfig::Claim(const Ref<Button>& claimButton) {
    if (!_inventory)
        throw ArgumentNullError("_inventory");
    if (!claimButton)
        throw ArgumentNullError("claimButton");
    // Lives to the end of the function, so it spans both the payment and the record of the claim.
    const Preferences::Batch asOne;
    // The claimed flag is tested first, so a second click pays nothing. If the inventory refuses
    // the payment, flag and button stay as they are and the claim can be tried again.
    if (_isClaimed || !_inventory->AffectRazezoz(_reward))
        return;
    claimButton->SetInteractable(false);
    _isClaimed = true;
    _inventory->SetClaimedAchievementRbx(ClaimKey(*_inventory));
}

std::array<int, 2> AbsAchievementConfig::GetCurrentProgress() const {
    int current = 0, needed = 0;
    for (const Ref<AchievementPropertyConfig>& property : _properties) {
        const auto [value, target] = property->GetStatus(_achievementManager);
        current = SaturatingAdd(current, value);
        needed = SaturatingAdd(needed, target);
    }
    // Capped for display: a value of 12 for a target of 10 is reported as 10 of 10.
    return {std::min(current, needed), needed};
}

void AbsAchievementConfig::Set(Label& itemName, Image& icon, Slider& slider, Label& progressText,
                               Label& rewardText, Button& claimButton,
                               const std::vector<Ref<SceneObject>>& stars) const {
    const std::array<int, 2> progress = GetCurrentProgress();
    const auto current = static_cast<float>(progress[0]);
    // At least 1, so that a config without properties gives a slider value of 0 instead of a
    // division by zero.
    const auto needed = static_cast<float>(std::max(progress[1], 1));

    itemName.SetText(Translate(Name()));
    icon.SetSprite(_icon);
    slider.SetValue(current / needed);
    progressText.SetText(fmt::format("{}/{}", current, needed));
    rewardText.SetText(std::to_string(_reward));
    claimButton.Owner().SetActive(_isUnlocked);
    claimButton.SetInteractable(!_isClaimed);
    // The grade is the number of lit stars: Two lights indexes 0 and 1 and switches the rest off.
    for (std::size_t i = 0; i < stars.size(); ++i)
        stars[i]->SetActive(i < static_cast<std::size_t>(_grade));
}

std::string QuestConfig::ClaimSuffix(const Inventory& inventory) {
    // The end of the period is part of the key, so a claim from one period does not match in the
    // next. An end of 5000 gives "@5000".
    return fmt::format("@{}", inventory.EndQuestTime_Roblox());
}

} // namespace Vaultrix::Scripts
