/*
 * Settles claims for achievement steps and quest rounds. Both kinds of claim look up the
 * configuration, weigh the client's record against the payments kept in the database, credit what
 * is still unpaid and merge the outcome into the caller's `stored` progress. The tables paid_steps
 * and paid_quests decide what has been paid, so a repeated claim can be answered without paying
 * twice. A payment and its entry there are separate statements, which rely on the call's
 * transaction to stand or fall together.
 */
#include "server/api/Rewards.h"

#include <algorithm>
#include <limits>

namespace Vaultrix::Server {
namespace {

constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr std::int64_t SecondsPerHour = 3600;

/// The record of that id, which is added when the list has none.
template <class Record>
Record& RecordOf(std::vector<Record>& records, const std::string& id) {
    // Adding a record may move the others, so a reference from an earlier call must not be used
    // after a later one on the same list.
    const auto found = std::ranges::find(records, id, &Record::id);
    return found != records.end() ? *found : records.emplace_back(Record{.id = id});
}

// The sum is capped in SQL, so the balance stays within what `Credits` can return as an int:
// 2147483600 plus 100 becomes 2147483647.
void Pay(const Call& call, int reward) {
    call.database.Run("UPDATE players SET credits = min(credits + ?, ?) WHERE id = ?", reward,
                      MaxInt, call.player);
}

bool HasStep(const AchievementRecord& record, int step) {
    return 0 <= step && step < std::ssize(record.steps);
}

bool IsFinished(const AchievementRecord& record, const std::vector<StepConfig>& steps, int step) {
    return HasStep(record, step) && step < std::ssize(steps) &&
           record.steps[step].progress >= steps[step].targetAmount;
}

/// Returns whether anything was paid.
bool PayFinishedSteps(const Call& call, const AchievementRecord& record,
                      const std::vector<StepConfig>& steps) {
    bool paid = false;
    // `currentStep` may be one past the last configured step, hence the second bound. `IsFinished`
    // is tested first, so that an unfinished step is never entered as paid.
    for (int step = 0; step <= record.currentStep && step < std::ssize(steps); ++step) {
        if (IsFinished(record, steps, step) &&
            call.database.Run("INSERT OR IGNORE INTO paid_steps VALUES (?, ?, ?)", call.player,
                              record.id, step)) {
            Pay(call, steps[step].reward);
            paid = true;
        }
    }
    return paid;
}

// Called only once `IsFinished` has shown that the current step exists. A missing next step
// therefore belongs right at the end, where push_back puts it.
void Advance(AchievementRecord& record, const std::vector<StepConfig>& steps) {
    const int next = ++record.currentStep;
    if (next < std::ssize(steps) && !HasStep(record, next))
        record.steps.push_back({.progress = steps[next].startAmount});
}

// A later step outweighs any progress: step 2 with progress 1 is ahead of step 1 with progress 50.
// Equal records are not ahead, so the claimed one then replaces the stored one.
bool IsAhead(const AchievementRecord& a, const AchievementRecord& b) {
    const int step = a.currentStep;
    if (step != b.currentStep)
        return step > b.currentStep;
    return HasStep(a, step) && HasStep(b, step) && a.steps[step].progress > b.steps[step].progress;
}

void MarkPaidSteps(const Call& call, AchievementRecord& record) {
    // The bound on `step` keeps the index below inside the record, which may hold fewer steps than
    // were paid.
    Rows paid = call.database.Query(
        "SELECT step FROM paid_steps WHERE player = ? AND achievement = ? AND step < ?",
        call.player, record.id, std::ssize(record.steps));
    while (paid.Next())
        record.steps[paid.Int(0)].rewardClaimed = true;
}

// Zeros mean that no round was paid and that no cooldown is running.
struct PaidRounds {
    int count = 0;
    std::int64_t unlockTime = 0;
};

PaidRounds LoadPaidRounds(const Call& call, const std::string& quest) {
    Rows row = call.database.Query(
        "SELECT rounds, unlock_time FROM paid_quests WHERE player = ? AND quest = ?", call.player,
        quest);
    return row.Next() ? PaidRounds{static_cast<int>(row.Int(0)), row.Int(1)} : PaidRounds{};
}

PaidRounds PayRound(const Call& call, const QuestRecord& record, const QuestConfig& config) {
    // `ClaimQuest` has refused MaxInt, so adding one cannot overflow. With `now` at 1000 and a
    // cooldown of 2 hours, the unlock time becomes 8200.
    PaidRounds paid{.count = record.completedTimesAmount + 1};
    if (config.repeatable && config.cooldownHours > 0)
        paid.unlockTime = call.now + config.cooldownHours * SecondsPerHour;
    call.database.Run("INSERT OR REPLACE INTO paid_quests VALUES (?, ?, ?, ?)", call.player,
                      record.id, paid.count, paid.unlockTime);
    Pay(call, config.reward);
    return paid;
}

} // namespace

int Credits(const Call& call) {
    Rows row = call.database.Query("SELECT credits FROM players WHERE id = ?", call.player);
    return row.Next() ? static_cast<int>(row.Int(0)) : 0;
}

std::optional<AchievementRecord> ClaimAchievement(const Call& call, AchievementRecord record,
                                                  Progress& stored) {
    const auto config = call.settings.achievements.find(record.id);
    if (config == call.settings.achievements.end())
        return std::nullopt;
    const std::vector<StepConfig>& steps = config->second;

    const bool paid = PayFinishedSteps(call, record, steps);
    // With three steps configured, a `currentStep` of 3 means all are done; such a claim still
    // gets its record back when nothing new was paid.
    const bool allDone = record.currentStep == std::ssize(steps);
    if (IsFinished(record, steps, record.currentStep))
        Advance(record, steps);
    else if (!paid && !allDone)
        return std::nullopt;

    // A late or repeated claim must not take back progress that was uploaded meanwhile.
    AchievementRecord& current = RecordOf(stored.achievements, record.id);
    if (!IsAhead(current, record))
        current = std::move(record);
    // Done after the merge, so that the flags land on whichever record was kept.
    MarkPaidSteps(call, current);
    return current;
}

std::optional<QuestRecord> ClaimQuest(const Call& call, const QuestRecord& record,
                                      Progress& stored) {
    const auto found = call.settings.quests.find(record.id);
    const int round = record.completedTimesAmount;
    if (found == call.settings.quests.end() || round < 0 || round == MaxInt)
        return std::nullopt;
    const QuestConfig& config = found->second;

    PaidRounds paid = LoadPaidRounds(call, record.id);
    // With 3 rounds of a repeatable quest paid, a claim for round 2 is a repeat and one for round
    // 3 is new. Any other quest is settled by its first payment.
    const bool alreadyPaid = config.repeatable ? round < paid.count : paid.count > 0;
    if (!alreadyPaid) {
        // The unlock second itself still counts as cooldown: with 8200 stored, a claim at 8200 is
        // refused and one at 8201 goes on.
        const bool coolingDown = paid.unlockTime != 0 && call.now <= paid.unlockTime;
        if (coolingDown || record.progress < config.targetAmount)
            return std::nullopt;
        paid = PayRound(call, record, config);
    }

    for (const std::string& unlocked : config.questsToUnlock)
        RecordOf(stored.quests, unlocked);

    QuestRecord& current = RecordOf(stored.quests, record.id);
    // Progress survives only if the stored record already stands in the next round. With 3 rounds
    // paid, a stored count of 3 keeps its progress, while a count of 2 starts again from 0.
    const int nextRoundProgress = current.completedTimesAmount == paid.count ? current.progress : 0;
    current = {.unlockTimestamp = paid.unlockTime,
               .id = record.id,
               .rewardClaimed = !config.repeatable,
               .progress = config.repeatable ? nextRoundProgress : config.targetAmount,
               .completedTimesAmount = paid.count};
    return current;
}

} // namespace Vaultrix::Server
