#include "platform/bundles/RegisterTypes.h"

#include "platform/base/reflection/TypeRegistry.h"
#include "platform/bundles/AssetBundleManifest.h"

namespace Platform {

void RegisterBundlesTypes(TypeRegistry& types) {
    types.Add<AssetBundleManifest>();
}

} // namespace Platform
