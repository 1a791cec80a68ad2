/*
 * Boots a real application from a test's own list of modules. Boot writes the list to a manifest
 * asset, and a boot configuration that points at it, before it prepares the foundation and spawns
 * the boot object. WriteBootAssets does the first step alone.
 */
#include "support/AppTest.h"

#include "foundation/Foundation.h"
#include "kernel/RegisterTypes.h"
#include "platform/base/reflection/Serialization.h"

namespace Testing {

namespace {

struct ListedManifest : BaseModuleManifest {
    static void Describe(TypeBuilder<ListedManifest>& type) {
        type.Base<BaseModuleManifest>().Field("modules", &ListedManifest::modules);
    }

    std::vector<ModuleLink> GetModuleLinks() const override { return modules; }

    std::vector<ModuleLink> modules;
};

struct PlainApp : AppOf<PlainApp> {};

struct PlainBoot : AppBootOf<PlainApp> {
    static void Describe(TypeBuilder<PlainBoot>& type) { type.Base<AppBoot>(); }
};

} // namespace

AppTest::AppTest() {
    RegisterKernelTypes(GetTypes());
    GetTypes().Add<ListedManifest>();
}

Ref<IBoot> AppTest::Boot(const std::vector<ModuleLink>& modules) {
    WriteBootAssets(modules);
    InitializeFoundation();
    return Spawn<PlainBoot>();
}

void AppTest::WriteBootAssets(const std::vector<ModuleLink>& modules) {
    // The links go under the key that ListedManifest describes, and "class" must be the name
    // registered in the constructor, so that this text can be read back as that type.
    const Json manifest = Json::Members{{"class", "ListedManifest"}, {"modules", ToJson(modules)}};
    WriteAsset("Configs/ListedManifest.json", manifest.Dump());
    WriteAsset("Configs/BootConfig.json", R"({
        "class": "BootConfig", "buildNumber": 1, "modulesManifest": "Configs/ListedManifest",
        "globalConfig": "Configs/GlobalConfig", "bundlesConfig": "Configs/BundlesConfig",
        "gameConfig": "Configs/GameConfig"})");
}

} // namespace Testing
