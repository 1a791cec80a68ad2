/*
 * Runs fuzzed text through the sheet readers: translations, a framework object and list, and the
 * balance tables. Translations take the raw text, while the others share rows that are split once.
 * Most of the check is that nothing throws; beyond that, row counts, lookups by level and finite
 * numbers are compared.
 */
#include "backend/sheets/SheetParser.h"
#include "fuzz/FuzzTest.h"
#include "game/balance/ConstantsBalanceManager.h"
#include "game/balance/MyConstantsBalanceManager.h"
#include "modules/localization/CompositeFormat.h"
#include "modules/localization/LocalizationSheet.h"

namespace Testing {
namespace {

using namespace Balance::Constants;
using namespace CorvexFramework;
using namespace CorvexFramework::Localization;

/// A field for each way in which a framework sheet reads a cell.
struct Product {
    // The names given here are those by which the parser matches cells to fields.
    static void Describe(TypeBuilder<Product>& type) {
        type.Field("id", &Product::id)
            .Field("price", &Product::price)
            .Field("weight", &Product::weight)
            .Field("tags", &Product::tags)
            .Field("sold", &Product::sold)
            .Field("sizes", &Product::sizes)
            .Field("language", &Product::language);
    }

    std::optional<std::string> id;
    int price = 0;
    float weight = 0;
    std::vector<std::string> tags;
    bool sold = false;
    std::vector<int> sizes;
    SystemLanguage language = SystemLanguage::English;
};

// The second argument looks like a placeholder itself, so patterns are also filled with text that
// resembles a pattern. The result is dropped, as formatting merely has to return.
void ReadAsTranslations(const std::string& text, Extention extention) {
    const LocalizationSheet sheet(text, extention);
    for (const LocalizationSheet::Row& row : sheet.rows) {
        EXPECT_LE(row.texts.size(), sheet.columns.size());
        for (const std::string& pattern : row.texts)
            FormatComposite(pattern, std::vector<std::string>{"12", "{0}"});
    }
}

void ReadAsProducts(const Sheet::Rows& rows, char separator) {
    Product product;
    GoogleSheetConfigs::SheetParser::ParseToObject(product, rows, separator, {});
    std::vector<Product> products;
    GoogleSheetConfigs::SheetParser::ParseToList(products, rows, separator, {});
    // The first row holds the headings, so five rows make four products. No rows need their own
    // case, because size() - 1 would wrap around.
    EXPECT_EQ(products.size(), rows.empty() ? 0 : rows.size() - 1);
}

void ReadAsBalance(const Sheet::Rows& rows) {
    ConstantsBalanceManager().ParseSheet(rows);

    MyConstantsBalanceManager table;
    table.ParseSheet(rows);
    for (const MyConstantsData& row : table.Items()) {
        // On failure the assertion leaves this helper, so the dereference after it is not reached
        // with a null result.
        ASSERT_TRUE(table.GetById(row.Level));
        // Compares the level alone, since with repeated levels the lookup may find a different row
        // from this one.
        EXPECT_EQ(table.GetById(row.Level)->Level, row.Level);
        EXPECT_TRUE(std::isfinite(row.JumpImpulse_first) && std::isfinite(row.BoostImpulse));
    }
}

} // namespace

TEST_F(FuzzTest, Sheets) {
    Fuzz([](const std::string& text) {
        ReadAsTranslations(text, Extention::TSV);
        ReadAsTranslations(text, Extention::CSV);
        const Sheet::Rows rows = Sheet::SplitRows(text);
        ReadAsProducts(rows, '\t');
        ReadAsProducts(rows, ',');
        ReadAsBalance(rows);
    });
}

} // namespace Testing
