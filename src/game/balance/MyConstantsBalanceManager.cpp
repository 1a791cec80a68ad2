#include "game/balance/MyConstantsBalanceManager.h"

#include "platform/scene/Engine.h"
#include "platform/scene/assets/Resources.h"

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
    type.Base<Asset>().Field("_items", &MyConstantsBalanceManager::_items);
}

Ref<MyConstantsBalanceManager> MyConstantsBalanceManager::Instance() {
    return GetResources().Load<MyConstantsBalanceManager>("MyConstantsBalanceManager");
}

int MyConstantsBalanceManager::Count() {
    const auto table = Instance();
    return table ? static_cast<int>(table->_items.size()) : 0;
}

const MyConstantsData* MyConstantsBalanceManager::GetItem(int index) {
    return index >= 0 && index < Count() ? &Instance()->_items[index] : nullptr;
}

} // namespace Balance::Constants
