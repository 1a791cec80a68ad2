#pragma once

#include "foundation/links/Link.h"
#include "foundation/numbers/BigNumber.h"
#include "platform/scene/assets/Asset.h"

namespace CorvexFramework::Playfab {

/// The asset through which a game tells the leaderboards its scores.
class ScoresHandler : public Asset {
public:
    using ScoreSource = std::function<BigNumber()>;

    static void Describe(TypeBuilder<ScoresHandler>& type);

    /// The leaderboard keeps the source, so it must hold no plain pointer.
    virtual ScoreSource GetScoreForLeaderboard(const std::string& id) const = 0;
    /// Asked once a frame. A forced post does not ask.
    virtual bool CanPostScore(const std::string& id) const = 0;
};

struct ScoresHandlerLink : LinkTo<ScoresHandler> {
    using LinkTo::LinkTo;
};

/// For a game that has no handler of its own: the scores are those last given to SetScore, kept in
/// the preferences.
class StoredScoresHandler final : public ScoresHandler {
public:
    static void Describe(TypeBuilder<StoredScoresHandler>& type);

    static void SetScore(const std::string& id, const BigNumber& score);

    /// 0 until a score is set.
    ScoreSource GetScoreForLeaderboard(const std::string& id) const override;
    /// Once a score is set.
    bool CanPostScore(const std::string& id) const override;
};

} // namespace CorvexFramework::Playfab
