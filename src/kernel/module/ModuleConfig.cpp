#include "kernel/module/ModuleConfig.h"

namespace CorvexFramework::Core {

void ModuleConfig::Describe(TypeBuilder<ModuleConfig>& type) {
    type.Base<Asset>().Field("enableDebugLog", &ModuleConfig::enableDebugLog);
}

} // namespace CorvexFramework::Core
