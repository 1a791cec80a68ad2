#pragma once

#include "kernel/module/BehaviourModule.h"
#include "kernel/services/IViewFactory.h"

namespace CorvexFramework::Views {

/// Keeps a pool for each template in its folder, filled before it counts as initialised. Each frame
/// it advances the views that are out of any pool of the program.
class ViewFactory final : public BehaviourModule, public virtual IViewFactory {
public:
    static void Describe(TypeBuilder<ViewFactory>& type);

    ViewFactory();

    using IViewFactory::CreateView, IViewFactory::GetOrCreateView;

    Ref<IView> CreateView(const Type& viewType) override;
    Ref<IView> CreateView(const Type& viewType, const Ref<IView>& source) override;
    Ref<IView> GetOrCreateView(const Type& viewType) override;
    void ReturnEverythingToPool() override;

private:
    /// The templates and pools that it has room for from the start.
    static constexpr int CAPACITY = 128;

    struct SourcePool {
        Ref<IView> source;
        Ref<Pooling::Pool> pool;
    };

    IPromise<> GetInitPromise() override;
    void EachFrame() override;

    Routine WarmUp(Promise<> promise);
    /// For the template at `index` of `views`.
    Routine WarmUpPoolOf(Ref<IView> source, int index, Promise<> promise);

    /// Its instances are the `viewType` components of copies of `source`.
    Ref<Pooling::Pool> CreatePool(const Ref<SceneObject>& source, const Type& viewType);
    Ref<Pooling::Pool> FindPool(const Ref<IView>& source) const;

    std::string viewsResourcesFolder = "Views";
    /// Makes one instance a frame during the warm-up.
    bool skipFrameAfterInstantiatingView = false;

    std::vector<Ref<SceneObject>> views;
    std::vector<SourcePool> pools;
    std::unordered_map<const Type*, Ref<Pooling::Pool>> typedPools;
};

} // namespace CorvexFramework::Views
