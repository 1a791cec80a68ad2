/*
 * Tests the player's inventory: gold, upgrades, hats, chests, time away and what is saved of them.
 * The fixture writes a balance table of two rows, small enough to work out each amount by hand. A
 * test usually calls Load, acts on the inventory, and calls Load again where it wants to see what
 * storage has kept. Events are collected in a list that the tests take and empty as they go.
 */
#include "game/RegisterTypes.h"
#include "game/economy/Inventory.h"
#include "platform/device/Preferences.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Vaultrix::Scripts;

class InventoryTest : public EngineTest {
protected:
    static constexpr int Largest = std::numeric_limits<int>::max();

    InventoryTest() {
        Vaultrix::RegisterGameTypes(GetTypes());
        // The second row is the last, so it ends the upgrades and holds the final chest. Fields
        // left out keep their defaults.
        WriteAsset("MyConstantsBalanceManager.json", R"({
            "class": "MyConstantsBalanceManager", "_items": [
                {"Level": "1", "JumpCost": 100, "JumpImpulse_first": 12, "Gold": 10,
                 "ChestDistance": 150, "Hat": "Party", "ChestGold": 40},
                {"Level": "2", "JumpImpulse_first": 20, "JumpImpulse_second": 25,
                 "ChestDistance": 300, "Hat": "Frog"}]})");
    }

    /// The inventory of the next start.
    Inventory& Load() {
        // Restarting drops what is held in memory, so whatever is read afterwards comes from
        // storage. The tuning and the subscription have to be set up again each time, and callers
        // should go on with the new reference.
        RestartEngine();
        Constants::Tuning().GOLD_IDLE_MULTIPLIER = 1;
        Inventory& inventory = Inventory::Instance();
        inventory.Subscribe(
            {&listener, [this](Sender, const auto& e) { heard.push_back(e.Type); }});
        return inventory;
    }

    static SaveLoad& Saved() { return SaveLoad::Instance(); }
    static UpgradeEvent Upgrade(UpgradeButtonType kind, bool forAd = false) {
        return {EventType::Upgrade, kind, forAd};
    }
    // Empties the list as it hands it over, so each expectation sees only the events since the
    // last one.
    std::vector<EventType> TakeHeard() { return std::exchange(heard, {}); }

    Object listener;
    std::vector<EventType> heard;
};

TEST_F(InventoryTest, AmountsStayBetweenZeroAndTheLargestInt) {
    Inventory& inventory = Load();
    inventory.AffectGold(5);
    // A refused payment leaves the amount alone and raises no event, hence two Gold events for
    // three calls.
    EXPECT_FALSE(inventory.AffectGold(-6));
    EXPECT_TRUE(inventory.AffectGold(-5));
    EXPECT_THAT(TakeHeard(), ElementsAre(EventType::Gold, EventType::Gold));

    inventory.AffectGold(1);
    inventory.JumpFinished(10, Largest / 2);
    // Six times half the largest int does not fit an int; the sum has to stop at the largest value
    // instead of wrapping below zero.
    inventory.ApplyJumpResults(6);
    inventory.AffectRazezoz(Largest);
    inventory.AffectRazezoz(1);
    EXPECT_EQ(Load().Gold(), Largest);
    EXPECT_EQ(Inventory::Instance().Razezoz(), Largest);
}

TEST_F(InventoryTest, ARunIsPaidAndRecordedOnlyAtItsClaim) {
    Inventory& inventory = Load();
    inventory.JumpFinished(160.4f, 160);
    inventory.OnOpenChest();
    EXPECT_EQ(inventory.BestResult(), 0);
    // The run's 160 and the chest's 40 are paid together and doubled: (160 + 40) * 2 = 400. The
    // second claim finds nothing left to pay.
    inventory.ApplyJumpResults(2);
    inventory.ApplyJumpResults(2);
    EXPECT_EQ(inventory.Gold(), 400);
    EXPECT_THAT(TakeHeard(), ElementsAre(EventType::FirstJump, EventType::BestResult,
                                         EventType::Gold, EventType::Gold));

    // A result below the record of 160.4 is ignored; 200 replaces it and moves it to
    // PrevBestResult.
    inventory.SetBestResult(100);
    inventory.SetBestResult(200);
    EXPECT_THAT(TakeHeard(), ElementsAre(EventType::BestResult));
    EXPECT_EQ(inventory.PrevBestResult, 160.4f);
}

TEST_F(InventoryTest, UpgradesCostGoldOrAnAdvertisementUpToTheLastRow) {
    Inventory& inventory = Load();
    // One short of the 100 that the first jump upgrade costs, so the request changes nothing.
    inventory.AffectGold(99);
    inventory.HandleUpgrade(Upgrade(UpgradeButtonType::Jump));
    EXPECT_FALSE(inventory.GetUpgradeInfo().at(UpgradeButtonType::Jump).IsActive);
    EXPECT_EQ(inventory.JumpLevel(), 1);

    inventory.HandleUpgrade(Upgrade(UpgradeButtonType::Gold));
    // The first free upgrade reaches row 2, the last; the second has nowhere to go.
    for (int times = 0; times < 2; ++times)
        inventory.HandleUpgrade(Upgrade(UpgradeButtonType::Jump, true));

    const Inventory& next = Load();
    // The gold upgrade cost 10, so 99 - 10 = 89 remain, and the upgrades for an advertisement took
    // none of it.
    EXPECT_THAT((std::array{next.Gold(), next.JumpLevel(), next.BoostLevel(), next.GoldLevel()}),
                ElementsAre(89, 2, 1, 2));
    EXPECT_EQ(next.JumpForce_firs(), 20);
    EXPECT_FALSE(next.GetUpgradeInfo().at(UpgradeButtonType::Jump).IsActive);
}

TEST_F(InventoryTest, SavedRowsOutsideTheTableCountAsTheNearest) {
    // Saved ahead of Load, which reads the values at the restart. Levels are pulled into 1 to 2,
    // while a chest number past the table means that no chest is left to open.
    Saved().Save({.jumpLevel = 900, .boostLevel = -4, .chest = Largest});
    Inventory& inventory = Load();
    EXPECT_EQ(inventory.JumpLevel(), 2);
    EXPECT_EQ(inventory.BoostLevel(), 1);
    EXPECT_EQ(inventory.ChestCost(), 0);
    EXPECT_FALSE(inventory.OnOpenChest());
    EXPECT_EQ(inventory.GetSkinInfo(), (SkinInfo{"Base", 1, 4}));
}

TEST_F(InventoryTest, OnlyAPlayerWithNoSessionPauseOrGoldIsNew) {
    EXPECT_TRUE(Load().IsNewPlayer());
    for (const SaveLoad::Values& returning :
         {SaveLoad::Values{.gold = 1}, {.time = 1}, {.sessionCounter = 1}}) {
        Saved().Save(returning);
        EXPECT_FALSE(Load().IsNewPlayer());
    }
}

TEST_F(InventoryTest, EachFactIsSavedUnderItsEstablishedKey) {
    // Most values equal the number of their key, so one loop can check them. The list is
    // positional: a field added or moved in Values shifts those after it. Changing a key would
    // lose what players have already stored under it.
    Saved().Save({1,  2.5f, 3,     4,     5,  6,  99, "Frog", 10,   8, 11,
                  12, true, false, "Ann", 18, 19, 20, 22,     ";a", 23});
    const Preferences& stored = Service<Preferences>();
    for (const int key : {1, 3, 4, 5, 6, 8, 10, 11, 12, 18, 19, 20, 22, 23})
        EXPECT_EQ(stored.GetInt(std::to_string(key)), key);
    EXPECT_EQ(stored.GetFloat("2"), 2.5f);
    // The default of -1 tells a stored false, which is 0, from a missing key.
    EXPECT_THAT((std::array{stored.GetInt("Chest"), stored.GetInt("15"), stored.GetInt("16", -1)}),
                ElementsAre(99, 1, 0));
    EXPECT_THAT((std::array{stored.GetString("7"), stored.GetString("17"), stored.GetString("21")}),
                ElementsAre("Frog", "Ann", ";a"));
}

TEST_F(InventoryTest, AChestsHatIsWornUnlessTheVipHatIs) {
    Inventory& inventory = Load();
    EXPECT_EQ(inventory.OnChangeSkin(false), (SkinInfo{"Vip", 2, 2}));
    // With the Vip hat on, the chest's hat is announced but Vip stays saved as the one worn.
    EXPECT_EQ(inventory.OnOpenChest(), (SkinInfo{"Party", 3, 3}));
    EXPECT_TRUE(inventory.IsSkinInfoChanged);
    EXPECT_EQ(Saved().Skin.Get(), "Vip");

    // After this second change the next chest's hat is put on, and it is still worn after a
    // restart.
    inventory.OnChangeSkin(false);
    inventory.OnOpenChest();
    EXPECT_FALSE(inventory.IsSkinInfoChanged);
    EXPECT_EQ(Load().GetSkinInfo(), (SkinInfo{"Frog", 3, 4}));
}

TEST_F(InventoryTest, TimeAwayCountsFromTheFirstPauseUntilItsGoldIsTaken) {
    Inventory& inventory = Load();
    // One pause of the given length. Tells whether offline gold was announced on the return, and
    // clears the events so that the next pause is judged alone.
    const auto away = [&](int minutes) {
        inventory.HandlePause(true);
        GetClock().Sleep(minutes * 60);
        inventory.HandlePause(false);
        return std::ranges::count(TakeHeard(), EventType::OfflineGold) > 0;
    };
    // A return without a pause before it does not end the first start; the full pause below does.
    inventory.HandlePause(false);
    EXPECT_TRUE(inventory.IsFirstStart());
    EXPECT_FALSE(away(0));
    EXPECT_FALSE(inventory.IsFirstStart());

    // Whole multiples of the stamps' step of 128 seconds.
    EXPECT_TRUE(away(32));
    EXPECT_TRUE(away(32));
    // The two pauses add up because nothing was taken in between: 64 minutes at 5 gold, doubled,
    // give 640.
    inventory.TakeOfflineGold(2);
    EXPECT_EQ(inventory.Gold(), 64 * 5 * 2);
    // Taking the gold starts the count anew, so an immediate return earns nothing.
    EXPECT_FALSE(away(0));

    EXPECT_TRUE(away(500));
    inventory.TakeOfflineGold(1);
    // Of the 500 minutes away 120 are paid, which adds 600.
    EXPECT_EQ(inventory.Gold(), 640 + 120 * 5);
}

TEST_F(InventoryTest, ThePromotionsRecordsAreKeptUntilProgressIsReset) {
    Inventory& inventory = Load();
    inventory.OnEvent(nullptr, RewardedVideoClosed(EventType::RewardedVideoClosed, true));
    inventory.OnEvent(nullptr, RewardedVideoClosed(EventType::RewardedVideoClosed, false));
    inventory.SetClaimedAchievementRbx("a");
    inventory.SetClaimedAchievementRbx("bc");
    // Only the video closed with true counts as watched.
    EXPECT_EQ(inventory.RewardedWatched(), 1);
    EXPECT_EQ(Saved().ClaimedRbxAchievements.Get(), ";a;bc");
    // Claims are kept in one string, so the lookup has to match whole entries: "b" must not be
    // found inside "bc".
    EXPECT_FALSE(inventory.IsAchievementRbxClaimed("b"));
    // The event's type decides which class the handler casts it to, so a type carried by the wrong
    // class throws.
    EXPECT_THROW(inventory.OnEvent(nullptr, ValueEvent(EventType::Upgrade, 1)), InvalidCastError);

    inventory.ResetProgress();
    EXPECT_FALSE(inventory.IsAchievementRbxClaimed("a"));
    EXPECT_TRUE(Saved().SoundActive.Get());
}

} // namespace Testing
