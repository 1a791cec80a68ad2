#pragma once

#include "game/achievements/AchievementManager.h"
#include "game/analytics/AnalyticsProvider.h"
#include "game/economy/Inventory.h"

namespace Vaultrix::Scripts {

/// Tells the analytics providers of the game's events, and of each milestone in runs, distance and
/// upgrade levels, once, when it is first passed.
class AnalyticsManager final : public virtual Object {
public:
    using Providers = std::vector<std::shared_ptr<AnalyticsProviders::AnalyticsProvider>>;

    // The series of milestones.
    static constexpr char JUMPS[] = "Jumps";
    static constexpr char DISTANCE[] = "FlyDistance";
    static constexpr char UPGRADE_JUMP[] = "Upgrade_Jump";
    static constexpr char UPGRADE_BOOST[] = "Upgrade_Boost";
    static constexpr char UPGRADE_GOLD[] = "Upgrade_Gold";
    /// The parameter that says which milestone of a series was passed.
    static constexpr char VALUE[] = "value";

    /// Throws ArgumentNullError when either of the first two is missing.
    AnalyticsManager(std::unique_ptr<AchievementManager> achievementManager,
                     const Ref<Inventory>& inventory, Providers analyticsProviders);

    void OnEvent(Sender source, const Event& msg);

    /// Defines the milestones from `minVal` to `maxVal`, both included.
    void RegisterConditionInRange(const std::string& name, Constraint constraint, int initialValue,
                                  int minVal, int maxVal, int step, const Names& tags);
    /// Reports the milestones with those tags that have been reached since the last call.
    void ProcessAchievements(const Names& tags, const std::string& eventName);

private:
    struct Range {
        int min, max, step;
    };

    void RegisterSeries(const char* series, int total, std::initializer_list<Range> ranges);
    void Advance(const char* series, int total);
    void OnClaimGold(const WndEvent& claim);
    void OnItemUpgraded(const InventoryUpgradeEvent& upgrade);

    template <class Call, class... Args>
    void Report(Call call, const Args&... args) const {
        for (const auto& provider : m_AnalyticsProviders)
            (*provider.*call)(args...);
    }

    std::unique_ptr<AchievementManager> m_AchievementManager;
    Providers m_AnalyticsProviders;
};

/// The game's end of the social login. It has nothing to keep.
class FacebookWrapper final : public virtual Object {
public:
    static FacebookWrapper& Instance() { return Service<FacebookWrapper>(); }
};

} // namespace Vaultrix::Scripts
