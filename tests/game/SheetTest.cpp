/*
 * Feeds tables to the sheet parser, some as rows in the test and some downloaded from a local web
 * server, and compares the records, the lookups by id and the reported errors. The columns of a
 * sheet are matched with the field names that a record describes, and each row becomes one record.
 * A sheet of constants works the other way round, with one field in each row. The types have to be
 * registered and the foundation started before a sheet is used, which the fixture does.
 */
#include "foundation/Foundation.h"
#include "foundation/RegisterTypes.h"
#include "game/balance/ConstantsBalanceManager.h"
#include "platform/base/Files.h"
#include "platform/device/Http.h"
#include "support/EngineTest.h"
#include "support/web/WebServer.h"

namespace Testing {
namespace {

using namespace CorvexGoogleSheetParser;

struct Pony {
    static void Describe(TypeBuilder<Pony>& type) {
        type.Field("Name", &Pony::name)
            .Field("Top speed", &Pony::speed)
            .Field("Legs", &Pony::legs)
            .Field("Foods", &Pony::foods)
            .Field("Tame", &Pony::tame);
    }

    // The name is also the key for lookups, and nothing here stops two rows from sharing it.
    std::string UniqueId() const { return name; }

    std::string name;
    // This default and that of legs aren't 0, so a cell that was read as 0 can be told from a
    // field that was left alone.
    float speed = 1;
    int legs = 4;
    std::vector<std::string> foods;
    bool tame = false;
};

// Takes over all bool fields and knows a single word. For other text it returns nothing, and the
// field ends up false.
struct YesParser final : ICustomStringParser {
    bool IsOfType(const Type& type) const override { return type == TypeOf<bool>(); }
    std::optional<Boxed> TryParse(const std::string& text) const override {
        return text == "yes" ? std::optional(Boxed::Of(true)) : std::nullopt;
    }
};

struct Stable final : SheetDictionarySingleton<Pony, Stable> {
    static void Describe(TypeBuilder<Stable>& type) { type.Base<SheetDictionarySingleton>(); }

    std::string ResourcesFolder() const override { return "Stable"; }
    CustomParsers GetCustomParsers() const override { return {std::make_shared<YesParser>()}; }
    void OnItemsDownloaded(const std::vector<Pony>&) override {}
};

class SheetTest : public EngineTest {
protected:
    SheetTest() {
        CorvexFramework::RegisterFoundationTypes(engine->types);
        engine->types.Add<Stable>();
        CorvexFramework::InitializeFoundation();
    }
};

TEST_F(SheetTest, ColumnsFillTheFieldsOfTheirNames) {
    Stable stable;
    // Headers match without regard to case, and a non-breaking space counts as a space. The
    // unknown column, the surplus cell and the blank line are passed over, which leaves three
    // records.
    stable.ParseSheet(
        Sheet::SplitRows("NAME\ttop\u00A0speed\tlegs\tfoods\ttame\tcolour\r\n"
                         "Ann\t2.5\tmany\t1-2, 3\tyes\tgrey\textra\n"
                         "\r"
                         "Bo\t\t3\ta, b\tperhaps\n"
                         "Ann\t9\t4\tone two\n"));
    const auto& ponies = stable.Items();
    ASSERT_THAT(ponies, SizeIs(3));
    // "many" isn't a number and gives 0, not the default of 4. The empty speed in the next row
    // gives 0 as well.
    EXPECT_EQ(std::tie(ponies[0].speed, ponies[0].legs, ponies[0].tame), std::tuple(2.5f, 0, true));
    EXPECT_EQ(std::tie(ponies[1].speed, ponies[1].legs, ponies[1].tame), std::tuple(0.f, 3, false));
    // A hyphen splits before a comma does: "1-2, 3" becomes "1" and "2,3", while "a, b" has no
    // hyphen and is split at its comma.
    EXPECT_THAT(ponies[0].foods, ElementsAre("1", "2,3"));
    EXPECT_THAT(ponies[1].foods, ElementsAre("a", "b"));
    EXPECT_THAT(ponies[2].foods, ElementsAre("one two"));

    // Both rows named Ann stay in the list, but the key leads to the first, and the second is
    // reported.
    EXPECT_EQ(stable["Ann"], &ponies[0]);
    EXPECT_EQ(stable["Cy"], nullptr);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Such Id already added"), HasSubstr("Cy not found")));
}

TEST_F(SheetTest, OnlyAFloatCellMayGroupItsThousands) {
    Stable stable;
    stable.ParseSheet(Sheet::SplitRows("name\ttop speed\tlegs\nAnn\t1,250.5\t1,250\n"));
    ASSERT_THAT(stable.Items(), SizeIs(1));
    // The integer cell "1,250" gives 0, neither 1250 nor 1.
    EXPECT_EQ(std::tie(stable.Items()[0].speed, stable.Items()[0].legs), std::tuple(1250.5f, 0));
}

TEST_F(SheetTest, RowsOfANameAndAValueFillOneRecord) {
    using Balance::Constants::ConstantsBalanceManager;
    engine->types.Add<ConstantsBalanceManager>();
    WriteAsset("ConstantsBalanceManager.json", R"({"class": "ConstantsBalanceManager"})");

    // Each row is a name and a value, and a third cell is ignored. The row without a value leaves
    // Id as it was, the unknown name is skipped, and the "x" in the list becomes 0 without moving
    // its neighbours.
    ConstantsBalanceManager::Instance()->ParseSheet(
        {"id\tMain\tignored", "", "Id", "wings\t2", "FACTORCOINS\t2;x;30"});
    EXPECT_EQ(ConstantsBalanceManager::Main().Id, "Main");
    EXPECT_THAT(ConstantsBalanceManager::Main().FactorCoins, ElementsAre(2, 0, 30));
}

TEST_F(SheetTest, ADownloadUpdatesTheFirstRowsAndAFailedOneChangesNothing) {
    // No asset exists yet. The failed lookup isn't remembered, since the same call succeeds once
    // the file is written.
    EXPECT_FALSE(Stable::Instance());
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot find instance of Stable under path: Stable!"));

    WebServer server;
    WriteAsset("Stable.json", R"({"class": "Stable", "_type": "CSV", "_url": ")" +
                                  server.Url("/sheet") +
                                  R"(", "_items": [{"Name": "Ann"}, {"Name": "Bo"}]})");
    Stable& stable = *Stable::Instance();
    const auto download = [&] {
        // The callback shares ownership of the result, so it has somewhere to write even if it
        // comes after the wait has given up.
        const auto result = std::make_shared<std::optional<bool>>();
        stable.StartDownloading([result](bool succeeded) { *result = succeeded; });
        EXPECT_TRUE(StepUntil([&] { return result->has_value(); }));
        return *result;
    };

    server.Serve("/sheet", {"name,legs\nCy,6\n"});
    EXPECT_EQ(download(), true);
    // The body is a valid sheet, so only the status of 500 can make this download fail.
    server.Serve("/sheet", {"name\nOops\n", 500});
    EXPECT_EQ(download(), false);
    Service<Http>().SetOffline(true);
    EXPECT_EQ(download(), false);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("500"), "No internet!"));
    // The file and the records still hold the one good download. Its single row replaced Ann, the
    // first record, and Bo behind it stayed.
    EXPECT_EQ(Files::Read(DataFolder() / "Stable.csv"), "name,legs\nCy,6\n");
    EXPECT_THAT(stable.Items(),
                ElementsAre(testing::Field(&Pony::name, "Cy"), testing::Field(&Pony::name, "Bo")));
}

} // namespace
} // namespace Testing
