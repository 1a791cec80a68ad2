#pragma once

#include "server/api/Progress.h"
#include "server/wire/Call.h"

#include <optional>

namespace Vaultrix::Server {

/// The calling player's balance.
int Credits(const Call& call);

/// Pays every finished step that was not paid before, and moves on from a finished current step.
/// Returns the record as it now stands, and puts it into `stored`; nothing when no reward is or
/// was due. The client is believed about its progress, never about what it has been paid.
std::optional<AchievementRecord> ClaimAchievement(const Call& call, AchievementRecord record,
                                                  Progress& stored);

/// The same for the round of a quest that `completedTimesAmount` names. A repeatable quest starts
/// again after its cooldown, and the quests that it unlocks are added to `stored`.
std::optional<QuestRecord> ClaimQuest(const Call& call, const QuestRecord& record,
                                      Progress& stored);

} // namespace Vaultrix::Server
