#pragma once

#include "game/economy/Dresser.h"
#include "game/economy/SaveLoad.h"

#include <map>

namespace Balance::Constants {
struct MyConstantsData;
}

namespace Vaultrix::Scripts {

/// What an upgrade button shows.
struct UpgradeInfo {
    UpgradeButtonType Id = UpgradeButtonType::Jump;
    /// Counted from 1.
    int Level = 1;
    int UpgradeCost = 0;
    /// The player can have it now.
    bool IsActive = false;
    /// The offer rules give it for an advertisement.
    bool AdOffer = false;
};

using UpgradeInfos = std::map<UpgradeButtonType, UpgradeInfo>;

/// Everything that the player owns and has reached. Each change is saved at once and announced on
/// OnInventoryChange. Amounts stop at the largest int and never fall below 0.
class Inventory final : public virtual Object {
public:
    /// Loads the save data at its first use.
    static Inventory& Instance();

    Inventory() { Init(); }

    void Subscribe(EventHandler handler) { OnInventoryChange.Add(std::move(handler)); }
    /// Buys upgrades, and keeps what the rating prompt and the promotion need remembered.
    void OnEvent(Sender sender, const Event& event);
    /// Forgets everything, as on a new device, but leaves sound and music on.
    void ResetProgress();

    // Gold and runs.

    int Gold() const { return m_Gold; }
    bool IsGoldOk(int delta) const { return SaturatingAdd(m_Gold, delta) >= 0; }
    /// False, and nothing changes, when that would spend more than there is.
    bool AffectGold(int delta);
    void GetALotOfGold();

    float BestResult() const { return m_BestResult; }
    /// Does nothing unless `distance` beats the best.
    void SetBestResult(float distance);

    /// Counts the run and holds its distance and gold until they are claimed.
    void JumpFinished(float distance, int score);
    /// The gold of the run that waits to be claimed, a chest's included.
    int EarnedGold() const { return m_EarnedGoldForJump; }
    /// The claim: records the waiting run's distance and pays its gold `goldMult` times.
    void ApplyJumpResults(int goldMult);
    int JumpsTotal() const { return save.JumpCounter.Get(); }

    // Upgrades.

    /// The upgrade's row in the balance table; -1 for an unknown kind.
    int GetIndex(UpgradeButtonType kind) const;
    int JumpLevel() const { return GetIndex(UpgradeButtonType::Jump) + 1; }
    int BoostLevel() const { return GetIndex(UpgradeButtonType::Boost) + 1; }
    int GoldLevel() const { return GetIndex(UpgradeButtonType::Gold) + 1; }
    int JumpCost() const { return CostOf(UpgradeButtonType::Jump); }
    int BoostCost() const { return CostOf(UpgradeButtonType::Boost); }
    int GoldCost() const { return CostOf(UpgradeButtonType::Gold); }
    float JumpForce_firs() const;
    float JumpForce_second() const;
    /// The strongest jump of the top level.
    float JumpForce_max() const;
    float BoostForce() const;
    UpgradeInfos GetUpgradeInfo() const;
    /// Does nothing at the top level, or when the player cannot pay.
    void HandleUpgrade(const UpgradeEvent& event);

    // Sessions and the gold earned between them.

    /// A pause notes the time. A resume counts the session and offers the gold earned meanwhile.
    void HandlePause(bool paused);
    int CalcOfflineGold(int minutes) const;
    int GetMaxOfflineGold() const { return CalcOfflineGold(Constants::MAX_OFFLINE_TIME_MIN); }
    /// Pays the gold on offer `mult` times.
    void TakeOfflineGold(int mult);
    /// No session has been counted, which can hold for more than one start.
    bool IsFirstStart() const { return save.SessionCounter.Get() <= 0; }
    /// Never paused and without gold, so the welcome gift has not been given.
    bool IsNewPlayer() const;

    // Chests and hats.

    /// How many have been opened.
    int Chest() const { return m_Chest; }
    /// The distance that earns the next chest; 0 when none is left.
    float ChestCost() const;
    /// Adds the next chest's gold to the run and returns its hat, which is put on unless the VIP
    /// hat is worn. None when the table has no further row.
    std::optional<SkinInfo> OnOpenChest();
    /// Wears the newest hat when `up`, else the one before the worn one, going round.
    std::optional<SkinInfo> OnChangeSkin(bool up);
    /// The worn hat. Asking clears IsSkinInfoChanged.
    std::optional<SkinInfo> GetSkinInfo();

    // The rating prompt and the promotion.

    bool IsRated() const { return save.Rate.Get() > 0; }
    /// A minute stamp; the present one while the prompt has never been shown.
    int LastShowRateUsTime() const;
    int RewardedWatched() const { return save.RewardedWatched.Get(); }
    int RobloxLastRewardTime() const { return save.RobloxLastRewardTime.Get(); }
    std::string RobloxNikname() const { return save.RobloxNikname.Get(); }
    void SetRobloxNikname(const std::string& nickname) { save.RobloxNikname.Set(nickname); }

    int Razezoz() const { return save.Rublin.Get(); }
    /// False, and nothing changes, when that would spend more than there is.
    bool AffectRazezoz(int delta);
    int EndQuestTime_Roblox() const { return save.EndQuestTime_Roblox.Get(); }
    void SetEndQuestTime_Roblox(int unixSeconds) { save.EndQuestTime_Roblox.Set(unixSeconds); }
    int JumpsForQuestSession_Roblox() const { return save.JumpsForQuestSession_Roblox.Get(); }
    void SetJumpsForQuestSession_Roblox(int runs) { save.JumpsForQuestSession_Roblox.Set(runs); }
    void SetClaimedAchievementRbx(const std::string& name);
    /// The first entry is always empty.
    std::vector<std::string> GetClaimedAchievementRbx() const;
    bool IsAchievementRbxClaimed(const std::string& name) const;
    void ForgetClaimsEndingWith(std::string_view suffix);

    EventHandlers OnInventoryChange;
    /// The best distance before its last improvement.
    float PrevBestResult = 0;
    /// Every player is one.
    bool IsVip = true;
    /// The worn hat is not the one that the runner was last given.
    bool IsSkinInfoChanged = false;

private:
    void Init();
    void LoadSkins();
    void Wear(int position);
    void OfferOfflineGold(int minutesAway);

    const Balance::Constants::MyConstantsData& RowOf(UpgradeButtonType kind) const;
    int CostOf(UpgradeButtonType kind) const;

    SaveLoad& save = SaveLoad::Instance();
    float m_BestResult = 0, m_DistanceForJump = 0;
    int m_Gold = 0, m_EarnedGoldForJump = 0, m_EarnedGoldOffline = 0;
    int m_Chest = 0, m_CurrentSkin = 0, m_SessionJumpCounter = 0, m_Rublin = 0;
    std::map<UpgradeButtonType, int> m_UpgradeLevel;
    std::vector<std::string> m_Skins;
    bool isWatchingAd = false;
};

} // namespace Vaultrix::Scripts
