/*
 * Reduces a player's records to one number, saturating at the limits of int.
 */
#include "server/api/Progress.h"

#include <algorithm>
#include <limits>

namespace Vaultrix::Server {

int Progress::Score(const Settings& settings) const {
    constexpr int QuestBonus = 10;
    std::int64_t score = 0;
    // Clamps after each addition, so the 64-bit sum cannot overflow.
    const auto add = [&](std::int64_t amount) {
        score = std::clamp<std::int64_t>(score + amount, std::numeric_limits<int>::min(),
                                         std::numeric_limits<int>::max());
    };
    // A step with progress 4 adds 5, or 6 once claimed.
    for (const AchievementRecord& achievement : achievements)
        for (const AchievementRecord::Step& step : achievement.steps)
            add(std::int64_t{step.progress} + 1 + step.rewardClaimed);
    // With a target of 5, two completions and progress 3 add 2 * 5 + 3 + 10 = 23. Quests missing
    // from the settings add nothing.
    for (const QuestRecord& quest : quests)
        if (const auto config = settings.quests.find(quest.id); config != settings.quests.end())
            add(std::int64_t{quest.completedTimesAmount} * config->second.targetAmount +
                quest.progress + QuestBonus);
    return static_cast<int>(score);
}

} // namespace Vaultrix::Server
