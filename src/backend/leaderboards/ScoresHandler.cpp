#include "backend/leaderboards/ScoresHandler.h"

#include "platform/device/Preferences.h"

namespace CorvexFramework::Playfab {
namespace {

std::string KeyOf(const std::string& id) {
    return "Score." + id;
}

} // namespace

void ScoresHandler::Describe(TypeBuilder<ScoresHandler>& type) {
    type.Base<Asset>();
}

void StoredScoresHandler::Describe(TypeBuilder<StoredScoresHandler>& type) {
    type.Base<ScoresHandler>();
}

void StoredScoresHandler::SetScore(const std::string& id, const BigNumber& score) {
    Service<Preferences>().SetString(KeyOf(id), score.Value().ToString());
}

ScoresHandler::ScoreSource StoredScoresHandler::GetScoreForLeaderboard(
    const std::string& id) const {
    return [key = KeyOf(id)] { return BigNumber(Service<Preferences>().GetString(key, "0")); };
}

bool StoredScoresHandler::CanPostScore(const std::string& id) const {
    return Service<Preferences>().HasKey(KeyOf(id));
}

} // namespace CorvexFramework::Playfab
