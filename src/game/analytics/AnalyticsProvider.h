#pragma once

#include <map>
#include <string>

namespace AnalyticsProviders {

using EventParams = std::map<std::string, std::string>;

/// Where the game's analytics go. A provider overrides the moments that it reports.
class AnalyticsProvider {
public:
    // The events' names at an analytics service.
    static constexpr char FIRST_START[] = "First_Start";
    static constexpr char FIRST_JUMP[] = "First_Jump";
    static constexpr char REWARDED[] = "Rewarded_x";
    static constexpr char REWARDED_OFFLINE[] = "Rewarded_offline_x";
    static constexpr char VALUE[] = "value";
    static constexpr char SESSION_JUMPS[] = "Jumps_per_session";
    static constexpr char REWARDED_SHOWN[] = "af_ad_view";

    virtual ~AnalyticsProvider() = default;

    virtual void CustomEvent(const std::string& name, const EventParams& eventParams) = 0;
    /// Only the player's first.
    virtual void NewSession() {}
    virtual void FirstJump() {}
    virtual void ClaimGoldRewarded(int /*multiplier*/) {}
    virtual void ClaimGoldRewarded_Offline(int /*multiplier*/) {}
    /// At the end of a session: the runs finished in it.
    virtual void SessionJumps(int /*val*/) {}
    virtual void RewardedVideoOpened() {}
    /// Only for one that was watched to its reward.
    virtual void RewardedVideoClosed() {}
    virtual void InterstitialOpened() {}
    virtual void InterstitialClosed() {}
    virtual void FacebookLogIn() {}
};

/// Writes each call to the log, and sends nothing anywhere.
class AnalyticsProvider_EditorMode final : public AnalyticsProvider {
public:
    void CustomEvent(const std::string& name, const EventParams& eventParams) override;
    void NewSession() override { Write("NewSession"); }
    void FirstJump() override { Write("FirstJump"); }
    void ClaimGoldRewarded(int multiplier) override;
    void ClaimGoldRewarded_Offline(int multiplier) override;
    void SessionJumps(int val) override;
    void RewardedVideoOpened() override { Write("RewardedVideoOpened"); }
    void RewardedVideoClosed() override { Write("RewardedVideoClosed"); }
    void InterstitialOpened() override { Write("InterstitialOpened"); }
    void InterstitialClosed() override { Write("InterstitialClosed"); }
    void FacebookLogIn() override { Write("FacebookLogIn"); }

private:
    static void Write(const std::string& line);
};

} // namespace AnalyticsProviders
