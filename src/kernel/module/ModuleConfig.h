#pragma once

#include "foundation/links/Link.h"
#include "platform/scene/assets/Asset.h"

namespace CorvexFramework::Core {

/// The base of every module's settings asset.
class ModuleConfig : public Asset {
public:
    static void Describe(TypeBuilder<ModuleConfig>& type);

    bool enableDebugLog = false;
};

struct ModuleConfigLink : LinkTo<ModuleConfig> {
    using LinkTo::LinkTo;
};

} // namespace CorvexFramework::Core
