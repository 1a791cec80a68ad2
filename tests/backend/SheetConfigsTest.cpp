/*
 * Checks records that are filled from downloaded sheets and settings that are packaged with the
 * program. Hat is the record most tests share: HatSheet downloads a single one, HatList and a
 * dictionary parse rows into several without a server, and HatConfig holds one as a local setting.
 * The fixture writes the assets first and then boots with both config managers, and a test
 * publishes a sheet by writing the file that the server hands out.
 */
#include "backend/sheets/SheetConfigs.h"

#include "backend/config/LocalConfigManager.h"
#include "backend/sheets/GoogleSheetConfigManager.h"
#include "platform/base/Files.h"
#include "support/BackendTest.h"

namespace Testing {
namespace {

using namespace GoogleSheetConfigs;
using namespace LocalConfigs;

struct Hat {
    static void Describe(TypeBuilder<Hat>& type) {
        type.Field("id", &Hat::id)
            .Field("price", &Hat::price)
            .Field("rare", &Hat::rare)
            .Field("sizes", &Hat::sizes)
            .Field("tags", &Hat::tags);
    }

    // An absent id differs from an empty one: the dictionary drops a record without an id but
    // keeps one whose id is "".
    std::optional<std::string> Id() const { return id; }

    std::optional<std::string> id;
    int price = 1;
    bool rare = false;
    std::vector<int> sizes;
    std::vector<std::string> tags;
};

struct YesParser : ICustomStringParser {
    std::optional<Boxed> TryParse(const std::string& field) const override {
        // Giving nothing for other texts leaves them to the usual reading, so "true" still works
        // as JSON.
        return field == "yes" ? std::optional(Boxed::Of(true)) : std::nullopt;
    }
    const Type& ItemType() const override { return TypeOf<bool>(); }
};

struct HatSheet : Config<Hat> {
    static void Describe(TypeBuilder<HatSheet>& type) { type.Base<Config<Hat>>(); }
};

struct HatList : ConfigList<Hat> {
    StringParsers GetCustomParsers() const override { return {std::make_shared<YesParser>()}; }
};

struct HatConfig : LocalConfig<Hat> {
    static void Describe(TypeBuilder<HatConfig>& type) { type.Base<LocalConfig<Hat>>(); }
};

class SheetConfigsTest : public BackendTest {
protected:
    SheetConfigsTest() {
        GetTypes().Add<HatSheet, HatConfig>();
        WriteAsset("Configs/Hat.json", R"({"class": "HatSheet", "url": "{backend}/content/Hat.tsv",
                                           "data": {"id": "cap", "price": 5}})");
        WriteAsset("Configs/LocalHat.json", R"({"class": "HatConfig", "data": {"price": 3}})");
        BootOnline({Use<ICloudConfigManager, GoogleSheetConfigManager>(),
                    Use<IConfigManager, LocalConfigManager>()});
    }

    static IPromise<std::optional<Hat>> LoadHat() {
        return Get<ICloudConfigManager>()->LoadConfig<Hat>();
    }
    static Ref<HatSheet> SheetAsset() { return GetResources().Load<HatSheet>("Configs/Hat"); }

    const std::filesystem::path published = ServerFolder() / "content/Hat.tsv";
};

TEST_F(SheetConfigsTest, ASheetChangesTheRecordAndAFailedDownloadChangesNothing) {
    // Field names match in any case, further columns and unknown fields are passed over, and both
    // line endings and blank lines are accepted. The id "cap" and the rare flag are not in the
    // sheet and keep their values, while the price goes from 5 to 70.
    const std::string sheet = "PRICE\t70\tignored\r\n\r\nsizes\t[54, 56]\nunknown\t1\ntags\ta, b\n";
    Files::Write(published, sheet);
    EXPECT_EQ(ToJson(Await(LoadHat())).Dump(),
              R"({"id":"cap","price":70,"rare":false,"sizes":[54,56],"tags":["a","b"]})");

    std::filesystem::remove(published);
    EXPECT_EQ(AwaitError(LoadHat()), "Cannot download config!");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("404")));

    SetOffline(true);
    const auto offline = LoadHat();
    // Being offline does not reject at once, so a caller sees a pending promise first.
    EXPECT_TRUE(offline.IsPending());
    EXPECT_EQ(AwaitError(offline), "Cannot download config!");
    EXPECT_THAT(TakeErrors(), ElementsAre("No internet!"));

    EXPECT_EQ(SheetAsset()->Data().price, 70);
    // The device keeps the sheet's text as it was downloaded, and the failed attempts have not
    // touched it.
    EXPECT_EQ(Files::Read(DataFolder() / "Hat"), sheet);
}

TEST_F(SheetConfigsTest, DownloadsOfOneSheetRunInTurnEvenPastACallbackThatThrows) {
    Files::Write(published, "price\t1");
    // The second load is requested while this one is still running. It reads 2 because it starts
    // after the callback has published the new price, and the exception does not hold it up.
    SheetAsset()->Load([this] {
        Files::Write(published, "price\t2");
        throw Error("careless");
    });
    EXPECT_EQ(Await(LoadHat())->price, 2);
    EXPECT_FALSE(SheetAsset()->Downloaded());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("careless")));
}

TEST_F(SheetConfigsTest, WhatNoSheetServesIsRejected) {
    EXPECT_EQ(AwaitError(Get<ICloudConfigManager>()->LoadConfig<BundleLinkManifest>()),
              "Cannot load google sheet config of type BundleLinkManifest!");
    EXPECT_EQ(AwaitError(Get<ICloudConfigManager>()->LoadConfig(SheetAsset())), "Not implemented");
}

TEST_F(SheetConfigsTest, OtherFieldTypesReadThroughACustomParserOrAsJsonOrStayAsTheyAre) {
    HatList hats;
    // Rows under this address are split at commas, unlike those of Hat.tsv, which are split at
    // tabs.
    hats.url = "hats.TSV";
    hats.ParseSheet({"rare,sizes,price", "yes,[1],7", "true,[2],7", "no,[3],7"});
    // A second sheet is laid over the records by position. In the first row "[broken" leaves the
    // sizes at [1] but "abc" turns the price into 0; the second row has no price and keeps 7; the
    // third record has no row and stays as it was.
    hats.ParseSheet({"sizes,price", "[broken,abc", "[4]"});

    std::vector<std::string> read;
    for (const Hat& hat : hats.GetItems())
        read.push_back(fmt::format("{} {} {}", hat.rare, ToJson(hat.sizes).Dump(), hat.price));
    EXPECT_THAT(read, ElementsAre("true [1] 0", "true [4] 7", "false [3] 7"));
}

TEST_F(SheetConfigsTest, ADictionaryKeepsTheFirstOfAnIdentifierAndDropsRecordsWithoutOne) {
    ConfigDictionary<Hat> hats;
    hats.SetPath("Configs/Hats");
    hats.ParseSheet({"price,id", "1,cap", "2", "3,cap", "4,"});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("<color='white'>cap</color>")));
    // Of the four rows "2" has no id and is dropped. Both records called "cap" stay in the list,
    // but a lookup gives the first, with price 1.
    EXPECT_THAT(hats.Items(), SizeIs(3));
    EXPECT_EQ(hats["cap"]->price, 1);
    EXPECT_EQ(hats[""]->price, 4);

    // Identifiers are matched by exact case. Contains asks silently, whereas GetById logs the one
    // error expected below.
    EXPECT_FALSE(hats.Contains("Cap"));
    EXPECT_FALSE(hats.GetById("Cap"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Item with Id: Cap not found in the config Hats"));
}

TEST_F(SheetConfigsTest, PackagedSettingsAreHandedOutByClass) {
    const Ref<IConfigManager> configs = Get<IConfigManager>();
    EXPECT_EQ(configs->GetConfig<BootConfig>().Get(), &BootConfig::Main());
    EXPECT_EQ(configs->GetPureConfig<Hat>()->price, 3);
    configs->GetConfig<HatConfig>()->SetData({});
    // An empty Hat has a price of 1, yet 3 is still handed out: the record does not follow this
    // later change of its asset.
    EXPECT_EQ(configs->GetPureConfig<Hat>()->price, 3);

    EXPECT_FALSE(configs->GetConfig<BaseGameConfig>());
    // A missing record comes back with its default values, whereas a missing asset above gives an
    // empty reference. Both log an error.
    EXPECT_EQ(configs->GetPureConfig<BundleLinkManifest>()->bundleCRC, 0u);
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre("Cannot find config of type BaseGameConfig! Should be inside Resources!",
                    EndsWith("inherit LocalConfig<BundleLinkManifest>")));
}

} // namespace
} // namespace Testing
