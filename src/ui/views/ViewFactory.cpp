/*
 * Hands out views that are clones of templates, taken from pools. WarmUp loads the templates and
 * fills a pool for those with an IView component; CreateView then takes from the pool of a type or
 * of a given source, making that pool if needed. The same pool can be found by source through
 * pools and by type through typedPools. EachFrame and ReturnEverythingToPool go through the static
 * list of Pool instead, so they do not depend on either.
 */
#include "ui/views/ViewFactory.h"

#include "kernel/services/ISoundManager.h"
#include "platform/scene/assets/Resources.h"

namespace CorvexFramework::Views {

using Pooling::Pool;

void ViewFactory::Describe(TypeBuilder<ViewFactory>& type) {
    type.Base<BehaviourModule>()
        .Base<IViewFactory>()
        .Attribute(DependsOn<ISoundManager>())
        .Attribute(DefaultModuleAttribute{})
        .Field("viewsResourcesFolder", &ViewFactory::viewsResourcesFolder)
        .Field("skipFrameAfterInstantiatingView", &ViewFactory::skipFrameAfterInstantiatingView);
}

ViewFactory::ViewFactory() {
    views.reserve(CAPACITY);
    pools.reserve(CAPACITY);
    typedPools.reserve(CAPACITY);
}

Ref<IView> ViewFactory::CreateView(const Type& viewType) {
    if (!typedPools.contains(&viewType)) {
        // Warm-up files a pool only under its source's own type. Another type gets the first
        // template that has such a component, and a pool of its own that later calls find again.
        const auto source = std::ranges::find_if(
            views, [&](const Ref<SceneObject>& each) { return !!each->GetComponent(viewType); });
        if (source == views.end()) {
            Log::Error("Cannot find View of type {}. Not found.", viewType.FullName());
            return {};
        }
        typedPools[&viewType] = CreatePool(*source, viewType);
    }
    return typedPools[&viewType]->Take<IView>();
}

Ref<IView> ViewFactory::CreateView(const Type& viewType, const Ref<IView>& source) {
    if (!source) {
        Log::Error("Cannot create view of type {} with null source!", viewType.FullName());
        return {};
    }
    // A source that already has a pool keeps it: viewType counts only when the source is first
    // seen.
    Ref<Pool> pool = FindPool(source);
    if (!pool) {
        pool = CreatePool(source->GetRoot(), viewType);
        pools.push_back({source, pool});
    }
    return pool->Take<IView>();
}

Ref<IView> ViewFactory::GetOrCreateView(const Type& viewType) {
    // Only the pool filed under exactly this type is searched for an active view. With none
    // active, CreateView takes one from the pool.
    if (const auto found = typedPools.find(&viewType); found != typedPools.end()) {
        if (const auto taken = found->second->GetActiveItems<IView>(); !taken.empty())
            return taken.front();
    }
    return CreateView(viewType);
}

void ViewFactory::ReturnEverythingToPool() {
    for (int i = 0; i < Pool::PoolsCount(); ++i)
        Pool::GetPool(i)->ReturnAll();
}

IPromise<> ViewFactory::GetInitPromise() {
    const auto promise = Promise<>::Create();
    StartRoutine(WarmUp(promise));
    return promise;
}

void ViewFactory::EachFrame() {
    const float deltaTime = GetClock().DeltaTime();
    for (int i = 0; i < Pool::PoolsCount(); ++i) {
        Pool::GetPool(i)->ForEachActiveItem([deltaTime](Pooling::IPooled& item) {
            // A pool may hold items that are not views, which are passed over. The guard is for
            // each view, so one that throws does not stop the others.
            if (auto* view = dynamic_cast<IView*>(&item))
                Log::Guard([&] { view->Process(deltaTime); });
        });
    }
}

Routine ViewFactory::WarmUp(Promise<> promise) {
    std::ranges::copy(GetResources().LoadAll<SceneObject>(viewsResourcesFolder),
                      std::back_inserter(views));
    // With no templates the loop below reports nothing, so full progress is reported here.
    if (views.empty())
        promise.ReportProgress(1);
    for (int index = 0; index < std::ssize(views); ++index) {
        const Ref<IView> source = views[index]->GetComponent<IView>();
        if (!source) {
            Log::Warning(
                "View object {} does not have component that implements IView interface. "
                "Ignoring...",
                views[index]->Name());
        } else if (!FindPool(source)) {
            // Pools are filled one after another. A source that got its pool in the meantime, as
            // from a CreateView during a skipped frame, is not given a second one.
            co_await WarmUpPoolOf(source, index, promise);
        }
    }
    promise.Resolve();
}

Routine ViewFactory::WarmUpPoolOf(Ref<IView> source, int index, Promise<> promise) {
    const Ref<Pool> pool = CreatePool(views[index], source->GetType());
    const int capacity = source->InitialPoolCapacity();
    const auto count = static_cast<float>(views.size());
    // Guarded, since a view that throws would otherwise keep the application from ever starting.
    if (skipFrameAfterInstantiatingView) {
        for (int i = 0; i < capacity; ++i) {
            Log::Guard([&] { pool->WarmUp(1); });
            // With 4 templates, the one at index 1 with a capacity of 2 reports (1 + 0) / 4 = 0.25
            // and then (1 + 0.5) / 4 = 0.375.
            promise.ReportProgress((index + static_cast<float>(i) / capacity) / count);
            co_await EndOfFrame();
        }
    } else {
        promise.ReportProgress((index + 1) / count);
        Log::Guard([&] { pool->WarmUp(capacity); });
    }
    pools.push_back({source, pool});
    // When two templates share a type, the first keeps the entry; the second can still be reached
    // by its source.
    typedPools.try_emplace(&source->GetType(), pool);
}

Ref<Pool> ViewFactory::CreatePool(const Ref<SceneObject>& source, const Type& viewType) {
    // The type is captured by reference, and typedPools uses its address as the key, so a Type
    // must outlive the pools made for it.
    return Pool::Create([source, &viewType, parent = Ref<SceneObject>(&Owner())] {
        return source->Clone(parent)->GetComponent(viewType).As<Pooling::IPooled>();
    });
}

Ref<Pool> ViewFactory::FindPool(const Ref<IView>& source) const {
    const auto found = std::ranges::find(pools, source, &SourcePool::source);
    return found == pools.end() ? nullptr : found->pool;
}

} // namespace CorvexFramework::Views
