/*
 * Describes the balance table's rows and gives access to them by index. Count and GetItem both go
 * through the shared Instance, and a missing table looks the same as an empty one.
 */
#include "game/balance/MyConstantsBalanceManager.h"

namespace Balance::Constants {

using namespace Platform;

void MyConstantsData::Describe(TypeBuilder<MyConstantsData>& type) {
    type.Field("Level", &MyConstantsData::Level)
        .Field("JumpCost", &MyConstantsData::JumpCost)
        .Field("JumpImpulse_first", &MyConstantsData::JumpImpulse_first)
        .Field("JumpImpulse_second", &MyConstantsData::JumpImpulse_second)
        .Field("BoostCost", &MyConstantsData::BoostCost)
        .Field("BoostImpulse", &MyConstantsData::BoostImpulse)
        .Field("Gold", &MyConstantsData::Gold)
        .Field("ChestDistance", &MyConstantsData::ChestDistance)
        .Field("Hat", &MyConstantsData::Hat)
        .Field("ChestGold", &MyConstantsData::ChestGold);
}

void MyConstantsBalanceManager::Describe(TypeBuilder<MyConstantsBalanceManager>& type) {
    type.Base<SheetDictionarySingleton>();
}

void MyConstantsBalanceManager::OnItemsDownloaded(const std::vector<MyConstantsData>& items) {
    for (const MyConstantsData& row : items)
        Log::Info("Unit with id {} downloaded!", row.Level);
}

int MyConstantsBalanceManager::Count() {
    const auto table = Instance();
    return table ? static_cast<int>(table->Items().size()) : 0;
}

const MyConstantsData* MyConstantsBalanceManager::GetItem(int index) {
    // Count is 0 without a table, so the bounds check also keeps Instance from being dereferenced
    // when it is empty. GetMaxItem relies on this too: with no rows it asks for index -1 and gets
    // null.
    return index >= 0 && index < Count() ? &Instance()->Items()[index] : nullptr;
}

} // namespace Balance::Constants
