#include "kernel/bundles/SceneBundleLink.h"

#include "kernel/boot/SceneLink.h"
#include "kernel/bundles/BundlesManager.h"

namespace CorvexFramework::Core {

void SceneBundleLink::Describe(TypeBuilder<SceneBundleLink>& type) {
    type.Base<BundleLink>();
}

std::string SceneBundleLink::GetScenePath() const {
    if (!*bundle)
        *bundle = BundlesManager::GetAssetBundleWithDepencencies(BundleName());
    return ToString();
}

IPromise<std::string> SceneBundleLink::GetScenePathAsync() const {
    if (*bundle)
        return Promise<std::string>::Resolved(ToString());
    return MapResult<std::string>(
        BundlesManager::GetAssetBundleWithDepencenciesAsync(BundleName()),
        [held = bundle, name = ToString()](const Ref<AssetBundle>& loaded) {
            *held = loaded;
            return name;
        });
}

void SceneBundleLink::Unload() {
    if (*bundle)
        (*bundle)->Unload(true);
}

std::string SceneBundleLink::ToString() const {
    return SceneLink(Path).ToString();
}

void SceneBundleLink::Reset() {
    BundleLink::Reset();
    bundle = std::make_shared<Ref<AssetBundle>>();
}

} // namespace CorvexFramework::Core
