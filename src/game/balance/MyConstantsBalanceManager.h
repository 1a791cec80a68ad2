#pragma once

#include "game/sheets/SheetAssets.h"

namespace Balance::Constants {

/// Row i of the balance table is at once level i + 1 of each upgrade and the i-th chest.
struct MyConstantsData {
    static void Describe(Platform::TypeBuilder<MyConstantsData>& type);

    std::string UniqueId() const { return Level; }

    std::string Level;
    /// Each cost is that of the next level; 0 at the top.
    int JumpCost = 0;
    float JumpImpulse_first = 0, JumpImpulse_second = 0;
    int BoostCost = 0;
    float BoostImpulse = 0;
    /// The cost of the next level of gold income.
    int Gold = 0;
    /// How far a run must go to earn this row's chest; 0 when the row has none.
    int ChestDistance = 0;
    std::string Hat;
    int ChestGold = 0;
};

/// The packaged balance table.
class MyConstantsBalanceManager final
    : public CorvexGoogleSheetParser::SheetDictionarySingleton<MyConstantsData,
                                                               MyConstantsBalanceManager> {
public:
    static void Describe(Platform::TypeBuilder<MyConstantsBalanceManager>& type);

    /// 0 when the table is missing.
    static int Count();
    /// Null outside the table.
    static const MyConstantsData* GetItem(int index);
    static const MyConstantsData* GetMaxItem() { return GetItem(Count() - 1); }

    std::string ResourcesFolder() const override { return "MyConstantsBalanceManager"; }
    CorvexGoogleSheetParser::CustomParsers GetCustomParsers() const override { return {}; }

private:
    void OnItemsDownloaded(const std::vector<MyConstantsData>& items) override;
};

} // namespace Balance::Constants
