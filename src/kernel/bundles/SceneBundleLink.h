#pragma once

#include "foundation/promises/Promise.h"
#include "kernel/bundles/BundleLink.h"
#include "platform/bundles/AssetBundle.h"

namespace CorvexFramework::Core {

/// Names a scene inside a bundle: "Scenes/Cave". Copies of a link share the bundle that it holds.
class SceneBundleLink : public BundleLink {
public:
    /// The value type, after which the bundles of scenes are named.
    struct Scene {};

    using BundleLink::BundleLink;
    static void Describe(TypeBuilder<SceneBundleLink>& type);

    /// These load the bundle, and give the name by which the world can then load the scene.
    std::string GetScenePath() const;
    IPromise<std::string> GetScenePathAsync() const;

    /// Unloads the bundle that it holds, with all the assets loaded from it.
    void Unload();

    /// The scene's name.
    std::string ToString() const override;
    const Type& ValueType() const override { return TypeOf<Scene>(); }
    void Reset() override;

protected:
    const Type& OwnType() const override { return TypeOf<SceneBundleLink>(); }

private:
    /// A load holds this and not the link, which may move or end meanwhile.
    std::shared_ptr<Ref<AssetBundle>> bundle = std::make_shared<Ref<AssetBundle>>();
};

} // namespace CorvexFramework::Core
