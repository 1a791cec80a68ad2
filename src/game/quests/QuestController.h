#pragma once

#include "game/quests/BaseAchievementController.h"

namespace Vaultrix::Scripts {

/// Quests over the runs finished in a period. Periods follow each other without a gap from the
/// first start on, and the end of one is noticed only by Init and OnUpdate.
class QuestController final : public BaseAchievementController {
public:
    static void Describe(TypeBuilder<QuestController>& type);

    /// Also throws ArgumentError for a period of less than a second.
    void Init(std::shared_ptr<AchievementManager> achievementManager,
              const Ref<Inventory>& inventory) override;
    void OnEvent(Sender sender, const Event& event) override;
    /// Unlocks what is reached, and renews the quests when the period is up.
    void OnUpdate() override;
    void OnClaimClicked() override {}
    std::string GetRemainingTime() const override;

    /// In Unix seconds.
    int CurrentTime() const { return Saturate<int>(utils::GetDateTimeTimestamp_sec()); }
    /// In seconds.
    int QuestDuration() const { return Saturate<int>(_questDurationTime * 60 * 60); }

private:
    int EndOfPeriod() const;
    void CreateNewQuests();
    void CountRun();

    /// In hours.
    float _questDurationTime = 24;
    Ref<Tag> TimeTag, JumpsTag;

    /// Of the property, and the achievement, that ends the period.
    std::string _timePropName;
    bool _inited = false;
};

} // namespace Vaultrix::Scripts
