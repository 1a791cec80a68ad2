/*
 * Keeps the player's gold, upgrades, chests, hats and run results in memory and writes changes
 * through to SaveLoad. Init copies the save into the fields, forcing the numbers into range. A run
 * flows from JumpFinished, through OnOpenChest if a chest is earned, to ApplyJumpResults, which
 * pays what has gathered. HandlePause stamps pauses and turns absences into an offer that
 * TakeOfflineGold pays. Changes to gold and levels reach the fields and the save first and
 * OnInventoryChange last, so handlers see the new state.
 */
#include "game/economy/Inventory.h"

#include "game/balance/MyConstantsBalanceManager.h"
#include "game/common/Utils.h"
#include "platform/base/Text.h"
#include "platform/device/Preferences.h"

namespace Vaultrix::Scripts {

using Balance::Constants::MyConstantsBalanceManager;
using Balance::Constants::MyConstantsData;

namespace {

struct UpgradeKind {
    SavedValue<int> SaveLoad::*level;
    int MyConstantsData::*cost;
};

// Init gives levels only to the kinds listed here; for another, GetIndex returns -1 and the at()
// lookups throw.
const std::map<UpgradeButtonType, UpgradeKind> UpgradeKinds = {
    {UpgradeButtonType::Jump, {&SaveLoad::JumpLevel, &MyConstantsData::JumpCost}},
    {UpgradeButtonType::Boost, {&SaveLoad::BoostLevel, &MyConstantsData::BoostCost}},
    {UpgradeButtonType::Gold, {&SaveLoad::GoldLevel, &MyConstantsData::Gold}}};

constexpr int ALotOfGold = 9'999'999;
/// A minute away earns this much at the first level, and one more with each level.
constexpr int BaseOfflineGoldPerMinute = 5;
constexpr int MinMinutesAway = 3;
/// Later than any stamp, so the next resume finds no absence.
constexpr int OfflineGoldTaken = std::numeric_limits<int>::max();

/// Stands in for a row when the table is missing.
const MyConstantsData& OrBlank(const MyConstantsData* row) {
    static const MyConstantsData blank;
    return row ? *row : blank;
}

int Increment(SavedValue<int>& counter) {
    const int count = SaturatingAdd(counter.Get(), 1);
    counter.Set(count);
    return count;
}

} // namespace

Inventory& Inventory::Instance() {
    return Service<Inventory>();
}

void Inventory::Init() {
    const int rows = MyConstantsBalanceManager::Count();
    const float best = save.BestResult.Get();
    // An infinite best could never be beaten, and no comparison with NaN is true, so both start
    // again at 0.
    m_BestResult = std::isfinite(best) && best > 0 ? best : 0;
    m_Gold = std::max(save.Gold.Get(), 0);
    // With 10 rows, a saved chest of 12 becomes 10, meaning all opened, while a saved level of 12
    // becomes 9, the last row.
    m_Chest = std::clamp(save.Chest.Get(), 0, rows);
    m_Rublin = std::max(save.Rublin.Get(), 0);
    m_SessionJumpCounter = 0;
    // The inner max keeps the upper bound at 0 when the table is empty; std::clamp must not get an
    // upper bound below its lower one.
    for (const auto& [type, kind] : UpgradeKinds)
        m_UpgradeLevel[type] = std::clamp((save.*kind.level).Get(), 0, std::max(rows - 1, 0));
    LoadSkins();
}

void Inventory::LoadSkins() {
    m_Skins = {Constants::BASE_HAT};
    for (int chest = 0; chest < m_Chest; ++chest) {
        if (const std::string& hat = MyConstantsBalanceManager::GetItem(chest)->Hat; !hat.empty())
            m_Skins.push_back(hat);
    }
    m_Skins.emplace_back(Constants::VIP_SKIN_NAME);

    // The worn hat is found by name because positions shift: a hat won after loading sits behind
    // the VIP hat, but a reload puts it in front. An unknown name falls back to the base hat.
    const auto worn = std::ranges::find(m_Skins, save.Skin.Get());
    m_CurrentSkin = worn == m_Skins.end() ? 0 : static_cast<int>(worn - m_Skins.begin());
    IsSkinInfoChanged = true;
}

void Inventory::ResetProgress() {
    // Init reads the save, so the fresh values have to be written first.
    save.Save({});
    Init();
}

void Inventory::OnEvent(Sender, const Event& event) {
    switch (event.Type) {
        case EventType::Upgrade:
            return HandleUpgrade(event.As<UpgradeEvent>());
        case EventType::RewardedVideoOpened:
            isWatchingAd = true;
            return;
        case EventType::RewardedVideoClosed:
            isWatchingAd = false;
            if (event.As<RewardedVideoClosed>().Success)
                Increment(save.RewardedWatched);
            return;
        case EventType::GameRated:
            return save.Rate.Set(Saturate<int>(event.As<InventoryEvent>().Value));
        case EventType::ShowRateUs:
            return save.LastShowRateTime.Set(Saturate<int>(event.As<InventoryEvent>().Value));
        case EventType::RobloxConditionTriggered:
            save.RewardedWatched.Set(0);
            save.RobloxLastRewardTime.Set(event.As<ValueEvent<int>>().Value);
            return;
        default:
            return;
    }
}

bool Inventory::AffectGold(int delta) {
    if (!IsGoldOk(delta))
        return false;
    m_Gold = SaturatingAdd(m_Gold, delta);
    save.Gold.Set(m_Gold);
    OnInventoryChange.Invoke(this, InventoryEvent(EventType::Gold, m_Gold));
    return true;
}

void Inventory::GetALotOfGold() {
    AffectGold(ALotOfGold);
}

void Inventory::SetBestResult(float distance) {
    // Written as a negation so that NaN is rejected too.
    if (!(distance > m_BestResult))
        return;
    // A best below 0.1 counts as none yet. This event goes out before the fields change, so its
    // handlers still read the old best.
    if (m_BestResult < 0.1f)
        OnInventoryChange.Invoke(nullptr, Event(EventType::FirstJump));
    PrevBestResult = std::exchange(m_BestResult, distance);
    save.BestResult.Set(distance);
    OnInventoryChange.Invoke(this, InventoryEvent(EventType::BestResult, distance));
}

void Inventory::JumpFinished(float distance, int score) {
    if (!(distance > 0 && score > 0))
        return;
    m_DistanceForJump = distance;
    // The distance is replaced, but gold adds up, since a chest or an earlier unclaimed run may
    // already have put some there.
    m_EarnedGoldForJump = SaturatingAdd(m_EarnedGoldForJump, score);
    ++m_SessionJumpCounter;
    Increment(save.JumpCounter);
}

void Inventory::ApplyJumpResults(int goldMult) {
    const Preferences::Batch asOne;
    SetBestResult(m_DistanceForJump);
    AffectGold(SaturatingMultiply(goldMult, m_EarnedGoldForJump));
    // Clearing the run makes a second claim pay nothing: 150 waiting gold at a goldMult of 2 pays
    // 300 once, then 0.
    m_DistanceForJump = 0;
    m_EarnedGoldForJump = 0;
}

int Inventory::GetIndex(UpgradeButtonType kind) const {
    const auto level = m_UpgradeLevel.find(kind);
    return level == m_UpgradeLevel.end() ? -1 : level->second;
}

const MyConstantsData& Inventory::RowOf(UpgradeButtonType kind) const {
    return OrBlank(MyConstantsBalanceManager::GetItem(GetIndex(kind)));
}

int Inventory::CostOf(UpgradeButtonType kind) const {
    return RowOf(kind).*UpgradeKinds.at(kind).cost;
}

float Inventory::JumpForce_firs() const {
    return RowOf(UpgradeButtonType::Jump).JumpImpulse_first;
}

float Inventory::JumpForce_second() const {
    return RowOf(UpgradeButtonType::Jump).JumpImpulse_second;
}

float Inventory::JumpForce_max() const {
    const MyConstantsData& top = OrBlank(MyConstantsBalanceManager::GetMaxItem());
    return std::max(top.JumpImpulse_first, top.JumpImpulse_second);
}

float Inventory::BoostForce() const {
    return RowOf(UpgradeButtonType::Boost).BoostImpulse;
}

UpgradeInfos Inventory::GetUpgradeInfo() const {
    UpgradeInfos infos;
    for (const auto& [kind, index] : m_UpgradeLevel) {
        const int cost = CostOf(kind);
        // A cost of 0 marks an upgrade as not for sale rather than free.
        infos[kind] = {kind, index + 1, cost, cost > 0 && cost <= m_Gold};
    }
    return infos;
}

void Inventory::HandleUpgrade(const UpgradeEvent& event) {
    const UpgradeButtonType kind = event.ButtonType;
    const int next = GetIndex(kind) + 1;
    // next is 0 just when GetIndex gave -1 for an unknown kind; a missing next row means the top
    // level.
    if (next == 0 || !MyConstantsBalanceManager::GetItem(next))
        return;
    // The price stands in the current row, so it is read before the level moves.
    const int price = event.AdOffer ? 0 : CostOf(kind);
    if (price > m_Gold)
        return;

    m_Gold = SaturatingSubtract(m_Gold, price);
    m_UpgradeLevel[kind] = next;
    {
        // The block ends the batch before the handlers run. The save gets the row, the event the
        // level shown, one higher.
        const Preferences::Batch asOne;
        save.Gold.Set(m_Gold);
        (save.*UpgradeKinds.at(kind).level).Set(next);
    }
    OnInventoryChange.Invoke(
        this,
        InventoryUpgradeEvent(EventType::ItemUpgraded, static_cast<float>(m_Gold), kind, next + 1));
}

void Inventory::HandlePause(bool paused) {
    const int now = utils::GetDateTimeTimestamp_min();
    if (paused) {
        // While gold is on offer, the absence goes on counting from the pause that earned it.
        if (m_EarnedGoldOffline == 0)
            save.Time.Set(now);
        OnInventoryChange.Invoke(this, InventoryEvent(EventType::SessionEnd, m_SessionJumpCounter));
        return;
    }

    const int pausedAt = save.Time.Get();
    // 0 means that no pause was ever stamped, so there is no absence to measure and no session is
    // counted.
    if (pausedAt == 0)
        return;
    // Time is left alone when gold is offered: paused at 1000 and back at 1010 offers 10 minutes;
    // if untaken, a pause at 1020 keeps 1000 and a return at 1050 offers 50. After
    // OfflineGoldTaken the difference is negative, so the time is stamped afresh.
    if (const int away = SaturatingSubtract(now, pausedAt); away >= MinMinutesAway)
        OfferOfflineGold(away);
    else
        save.Time.Set(now);
    const int sessions = Increment(save.SessionCounter);
    OnInventoryChange.Invoke(this, InventoryEvent(EventType::NewSession, sessions));
    m_SessionJumpCounter = 0;
}

void Inventory::OfferOfflineGold(int minutesAway) {
    // An advertisement pauses the application too, and multiplies the amount that was on show.
    if (isWatchingAd && m_EarnedGoldOffline != 0)
        return;
    const int gold = CalcOfflineGold(minutesAway);
    if (std::exchange(m_EarnedGoldOffline, gold) != gold)
        OnInventoryChange.Invoke(this, InventoryEvent(EventType::OfflineGold, gold));
}

int Inventory::CalcOfflineGold(int minutes) const {
    // At row 2, shown as level 3, the rate is 7, so 10 minutes within the cap give 70 before the
    // multiplier.
    const int perMinute = GetIndex(UpgradeButtonType::Gold) + BaseOfflineGoldPerMinute;
    const int gold =
        SaturatingMultiply(std::min(minutes, Constants::MAX_OFFLINE_TIME_MIN), perMinute);
    return SaturatingMultiply(gold, Constants::Tuning().GOLD_IDLE_MULTIPLIER);
}

void Inventory::TakeOfflineGold(int mult) {
    // The offer is emptied before paying, so a repeated call pays 0 and the next pause may stamp
    // the time again.
    const int gold = std::exchange(m_EarnedGoldOffline, 0);
    const Preferences::Batch asOne;
    save.Time.Set(OfflineGoldTaken);
    AffectGold(SaturatingMultiply(mult, gold));
}

bool Inventory::IsNewPlayer() const {
    return IsFirstStart() && save.Time.Get() == 0 && save.Gold.Get() == 0;
}

float Inventory::ChestCost() const {
    return static_cast<float>(OrBlank(MyConstantsBalanceManager::GetItem(m_Chest)).ChestDistance);
}

std::optional<SkinInfo> Inventory::OnOpenChest() {
    const MyConstantsData* chest = MyConstantsBalanceManager::GetItem(m_Chest);
    if (!chest)
        return {};
    // Joins the run's gold, so the chest must be opened before ApplyJumpResults to be multiplied
    // with that claim.
    m_EarnedGoldForJump = SaturatingAdd(m_EarnedGoldForJump, chest->ChestGold);
    m_Skins.push_back(chest->Hat);
    save.Chest.Set(++m_Chest);

    const int wornBefore = m_CurrentSkin;
    const std::optional<SkinInfo> prize = OnChangeSkin(true);
    // OnChangeSkin put the prize on and cleared the flag. If the VIP hat was worn, it goes back on
    // and the flag is raised, since the returned info describes the prize and not the worn hat.
    // wornBefore still fits, as the new hat was appended.
    IsSkinInfoChanged = m_Skins[wornBefore] == Constants::VIP_SKIN_NAME;
    if (IsSkinInfoChanged)
        Wear(wornBefore);
    return prize;
}

std::optional<SkinInfo> Inventory::OnChangeSkin(bool up) {
    if (m_Skins.empty())
        return {};
    // With 4 hats, up gives position 3; going down gives 1 from 2, and 3 from 0.
    Wear((up || m_CurrentSkin == 0 ? static_cast<int>(m_Skins.size()) : m_CurrentSkin) - 1);
    return GetSkinInfo();
}

void Inventory::Wear(int position) {
    m_CurrentSkin = position;
    save.Skin.Set(m_Skins[position]);
}

std::optional<SkinInfo> Inventory::GetSkinInfo() {
    const int owned = static_cast<int>(m_Skins.size());
    if (m_CurrentSkin >= owned)
        return {};
    IsSkinInfoChanged = false;
    return SkinInfo{m_Skins[m_CurrentSkin], m_CurrentSkin + 1, owned};
}

int Inventory::LastShowRateUsTime() const {
    const int shownAt = save.LastShowRateTime.Get();
    return shownAt != 0 ? shownAt : utils::GetDateTimeTimestamp_min();
}

bool Inventory::AffectRazezoz(int delta) {
    const int total = SaturatingAdd(m_Rublin, delta);
    if (total < 0)
        return false;
    m_Rublin = total;
    save.Rublin.Set(total);
    OnInventoryChange.Invoke(this, ValueEvent(EventType::Rublin, total));
    return true;
}

void Inventory::SetClaimedAchievementRbx(const std::string& name) {
    // Claiming "a" and then "b" stores ";a;b". A name must not contain ";", or it would read back
    // as two.
    save.ClaimedRbxAchievements.Set(save.ClaimedRbxAchievements.Get() + ";" + name);
    OnInventoryChange.Invoke(nullptr, ValueEvent(EventType::AchievementClaimed, name));
}

std::vector<std::string> Inventory::GetClaimedAchievementRbx() const {
    return Text::Split(save.ClaimedRbxAchievements.Get(), ';');
}

bool Inventory::IsAchievementRbxClaimed(const std::string& name) const {
    return std::ranges::count(GetClaimedAchievementRbx(), name) > 0;
}

void Inventory::ForgetClaimsEndingWith(std::string_view suffix) {
    std::vector<std::string> names = GetClaimedAchievementRbx();
    // The empty first entry does not match a nonempty suffix, so joining puts the leading ";"
    // back: ";a;b" without "a" becomes ";b".
    if (std::erase_if(names, [&](const std::string& name) { return name.ends_with(suffix); }) > 0)
        save.ClaimedRbxAchievements.Set(Text::Join(names, ";"));
}

} // namespace Vaultrix::Scripts
