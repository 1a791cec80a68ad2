/*
 * Checks the packaged balance table against the sheet it comes from and against the rules of the
 * game's progress. The fixture registers the types before it turns to the packaged assets, and the
 * table is then read through its singleton.
 */
#include "game/RegisterTypes.h"
#include "game/balance/MyConstantsBalanceManager.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/base/reflection/Serialization.h"
#include "platform/graphics/pictures/Texture.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace Balance::Constants;

class BalanceTest : public EngineTest {
protected:
    BalanceTest() {
        Vaultrix::RegisterGameTypes(GetTypes());
        UsePackagedAssets();
    }
};

TEST_F(BalanceTest, ThePackagedTableIsWhatItsSheetParsesTo) {
    const std::string sheet = Files::Read(SourcePath("tools/balance/Balance.tsv")).value();
    MyConstantsBalanceManager parsed;
    parsed.ParseSheet(Text::Split(sheet, '\n'));
    // Comparing as JSON covers the fields that are serialized and shows the differing text on
    // failure.
    EXPECT_EQ(ToJson(parsed.Items()), ToJson(MyConstantsBalanceManager::Instance()->Items()))
        << "Run tools/make_balance.py";
}

TEST_F(BalanceTest, EveryLevelIsStrongerAndEveryChestFartherAndHoldsAHat) {
    const std::vector<MyConstantsData>& rows = MyConstantsBalanceManager::Instance()->Items();
    // An assertion, so that the reads below never meet a table of another size.
    ASSERT_THAT(rows, SizeIs(200));
    // Compares neighbours, so the last row serves only as "next" here and is checked separately
    // below.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const MyConstantsData &row = rows[i], &next = rows[i + 1];
        SCOPED_TRACE("level " + row.Level);
        EXPECT_THAT((std::array{row.JumpCost, row.BoostCost, row.Gold}), Each(testing::Gt(0)));
        EXPECT_LT(row.JumpImpulse_first, next.JumpImpulse_first);
        EXPECT_LT(row.JumpImpulse_second, next.JumpImpulse_second);
        EXPECT_LT(row.BoostImpulse, next.BoostImpulse);
        // A distance of 0 means a row without a chest, which is exempt from the order.
        EXPECT_TRUE(next.ChestDistance == 0 || next.ChestDistance > row.ChestDistance);
        if (row.ChestDistance > 0) {
            EXPECT_TRUE(GetResources().Load<SceneObject>("Hats/Models/" + row.Hat));
            EXPECT_TRUE(GetResources().Load<Texture>("Hats/Textures/" + row.Hat));
        }
    }
    const MyConstantsData& top = *MyConstantsBalanceManager::GetMaxItem();
    // Nothing can be bought beyond the last row, so its prices are 0.
    EXPECT_THAT((std::array{top.JumpCost, top.BoostCost, top.Gold}), Each(0));
}

} // namespace Testing
