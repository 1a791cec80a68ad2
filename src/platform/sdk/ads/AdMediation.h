#pragma once

#include "platform/scene/Engine.h"

#include <set>

namespace Platform {

class SceneObject;
class TestAdCard;

enum class AdFormat { Rewarded, Interstitial };

/// How the stand-in treats requests: it serves them, has nothing to load, or loads advertisements
/// that then fail to display.
enum class AdSupply { Normal, None, Fail };

namespace AdErrors {
inline constexpr int NoFill = 204;
inline constexpr int NotReady = -24;
inline constexpr int CannotDisplay = -4205;
} // namespace AdErrors

struct AdReward {
    std::string label;
    int amount = 0;
};

/// What becomes of the advertisements of one format. Each event carries the ad unit.
struct AdCallbacks {
    Event<const std::string&> OnLoaded, OnDisplayed, OnClicked;
    /// Once the application runs again.
    Event<const std::string&> OnHidden;
    /// With one of AdErrors.
    Event<const std::string&, int> OnLoadFailed, OnFailedToDisplay;
};

/// Stands in for the ad-mediation SDK, with test advertisements that come from the assets. It calls
/// back on the main thread in a later frame, never inside a call. Reach it as
/// `Service<AdMediation>()`.
class AdMediation final : public virtual Object {
public:
    AdMediation();

    void SetSdkKey(const std::string& key) { hasKey = !key.empty(); }
    /// Every call is answered by OnInitialized.
    void Initialize();
    void SetHasUserConsent(bool given) { hasUserConsent = given; }
    /// Writes the state of the integration to the log.
    void ShowMediationDebugger() const;

    void Load(AdFormat format, const std::string& adUnit);
    /// False while any advertisement is on show.
    bool IsReady(AdFormat format, const std::string& adUnit) const;
    /// Uses up the loaded advertisement. From the next frame it covers the screen, and the
    /// application is paused until the player closes it.
    void Show(AdFormat format, const std::string& adUnit);

    /// At the bottom centre; hidden unless it has been asked for.
    void CreateBanner(const std::string& adUnit);
    void SetBannerShown(const std::string& adUnit, bool shown);

    /// `None` also discards what is loaded.
    void SetSupply(AdSupply newSupply);

    Event<> OnInitialized;
    AdCallbacks rewarded, interstitial;
    /// When a rewarded advertisement has been watched to its end, before it is hidden.
    Event<const std::string&, const AdReward&> OnReceivedReward;

private:
    using Ad = std::pair<AdFormat, std::string>;

    struct Banner {
        Ref<SceneObject> object;
        bool shown = false;
    };

    AdCallbacks& CallbacksOf(AdFormat format);
    void FinishLoad(const Ad& ad);
    void FailToDisplay(const Ad& ad, int error);
    void OpenCard();
    void RunCard();
    void CloseCard(const Ad& ad);
    void Deliver();

    AdSupply supply = AdSupply::Normal;
    bool hasKey = false, hasUserConsent = false;
    std::set<Ad> loaded;
    /// From Show until its last callback.
    bool showing = false;
    std::optional<Ad> toOpen;
    Ref<TestAdCard> card;
    std::map<std::string, Banner> banners;
    std::vector<std::function<void()>> pending;
};

} // namespace Platform
