#include "backend/leaderboards/PlayfabLeaderboardManager.h"

namespace CorvexFramework::Playfab {

void PlayfabLeaderboardManager::Describe(TypeBuilder<PlayfabLeaderboardManager>& type) {
    type.Base<BehaviourModule>()
        .Base<ICloudLeaderboards>()
        .Attribute(DependsOn<ICloudAuthentication>())
        .Attribute(Configurable<LeaderboardsConfig>());
}

void PlayfabLeaderboardManager::OnInit() {
    auth = GetApp().GetModule<ICloudAuthentication>();
    if (!auth)
        return;
    auth->OnLogin.Add(this, &PlayfabLeaderboardManager::BuildLeaderboards);
    auth->OnLogout.Add(this, [this] { leaderboards.clear(); });
    auth->OnProfileChanged.Add(this, [this](const Ref<ICloudProfile>&) { leaderboards.clear(); });
    config = GetModuleConfig<LeaderboardsConfig>();
    BuildLeaderboards();
}

void PlayfabLeaderboardManager::BuildLeaderboards() {
    if (!config || !auth || !auth->LoggedIn() || !leaderboards.empty())
        return;
    const Ref<ScoresHandler> handler = config->scoresHandler.Value();
    if (!handler)
        return;
    for (const PlayfabLeaderboardConfigLink& link : config->leaderboards) {
        if (const Ref<PlayfabLeaderboardConfig> settings = link.Value()) {
            leaderboards.push_back(std::make_unique<PlayfabLeaderboard>(
                settings, GetApp().Net(), handler->GetScoreForLeaderboard(settings->id)));
        }
    }
}

std::vector<Ref<ILeaderboard>> PlayfabLeaderboardManager::GetLeaderboards() {
    BuildLeaderboards();
    std::vector<Ref<ILeaderboard>> handles;
    for (const auto& leaderboard : leaderboards)
        handles.emplace_back(leaderboard.get());
    return handles;
}

void PlayfabLeaderboardManager::EachFrame() {
    if (leaderboards.empty() || !auth || !auth->Connected().Value())
        return;
    const Ref<ScoresHandler> handler = config->scoresHandler.Value();
    for (const auto& leaderboard : leaderboards) {
        if (handler->CanPostScore(leaderboard->GetId()))
            leaderboard->TryPostScore();
    }
}

IPromise<> PlayfabLeaderboardManager::ForcePostAllScores() {
    std::vector<IPromise<>> posts;
    for (const Ref<ILeaderboard>& leaderboard : GetLeaderboards())
        posts.push_back(leaderboard->PostScore());
    return Promise<>::All(posts).Then(this, [this] {
        for (const Ref<ILeaderboard>& leaderboard : GetLeaderboards())
            leaderboard->FetchPlayerEntry();
    });
}

} // namespace CorvexFramework::Playfab
