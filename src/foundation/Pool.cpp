/*
 * Keeps pooled instances in two lists, an idle stack and the active items in the order of taking.
 * Taking pops the stack, growing it by one when empty, and a return goes from the instance's
 * ReturnToPool through the pool's Return to MarkIdle. References to destroyed instances turn empty
 * and are swept out at the next take. Callbacks may change the lists or destroy the pool, so the
 * loops work on copies or check again.
 */
#include "foundation/Pool.h"

#include <ranges>

namespace CorvexFramework::Core::Pooling {
namespace {

struct PoolRegistry {
    std::vector<std::unique_ptr<Pool>> pools;
};

std::vector<std::unique_ptr<Pool>>& Pools() {
    return Service<PoolRegistry>().pools;
}

bool IsGone(const Ref<Object>& instance) {
    return !instance;
}

} // namespace

void BasePooled::TakeFromPool() {
    active = true;
    OnTakenFromPool();
}

void BasePooled::ReturnToPool() {
    if (pool && pool->IsIdle(this))
        return;
    // Cleared before Return, because a pool may raise an event in there whose listeners would
    // otherwise still see the object as active.
    active = false;
    if (pool)
        pool->Return(this);
    OnReturnedToPool();
}

void BasePool::WarmUp(int capacity) {
    for (int i = 0; i < capacity; ++i)
        AddInstanceToPool();
}

void BasePool::ReturnAll() {
    const Ref<BasePool> self = this;
    // A copy, since each return erases from activeItems. With A, B and C taken in that order, C
    // goes back first and A last, so A is on top of the stack and is taken first again.
    const std::vector<Ref<Object>> out = activeItems;
    for (const Ref<Object>& item : std::views::reverse(out)) {
        // One return may bring others with it, or end this pool by restarting the application.
        const Ref<IPooled> pooled = item.As<IPooled>();
        if (self && pooled && std::ranges::count(activeItems, item) > 0)
            pooled->ReturnToPool();
    }
}

void BasePool::Adopt(IPooled& instance) {
    // Init must come first: ReturnToPool finds its way to the stack through the pool set here.
    instance.Init(this);
    instance.ReturnToPool();
}

Ref<Object> BasePool::PopIdle() {
    std::erase_if(poolStack, IsGone);
    std::erase_if(activeItems, IsGone);
    if (poolStack.empty())
        AddInstanceToPool();
    // Still empty when the new instance's ReturnToPool never got as far as MarkIdle.
    if (poolStack.empty())
        throw InvalidOperationError("A new pooled object did not return to its pool");
    const Ref<Object> instance = poolStack.back();
    poolStack.pop_back();
    return instance;
}

Ref<IPooled> BasePool::TakePooled() {
    const Ref<IPooled> instance = PopIdle().As<IPooled>();
    instance->TakeFromPool();
    activeItems.push_back(instance);
    return instance;
}

bool BasePool::IsIdle(const Ref<IPooled>& pooledObject) const {
    return std::ranges::count(poolStack, Ref<Object>(pooledObject)) > 0;
}

bool BasePool::MarkIdle(const Ref<Object>& instance) {
    // A late return, after the instance came back some other way, would have two takers share it.
    if (std::ranges::count(poolStack, instance) > 0)
        return false;
    poolStack.push_back(instance);
    // A brand-new instance is not found here, as it was never taken. Erasing in place keeps the
    // order of taking for the others.
    if (const auto found = std::ranges::find(activeItems, instance); found != activeItems.end())
        activeItems.erase(found);
    return true;
}

Ref<Pool> Pool::Create(Factory createInstanceHandler) {
    // The constructor is private, so make_unique could not call it. The list owns the pool, and
    // the caller gets a reference that does not keep it alive.
    return Pools().emplace_back(new Pool(std::move(createInstanceHandler))).get();
}

void Pool::DisposeAllPools() {
    // The count is read again each round, so a pool created during a Dispose is disposed too.
    for (int i = 0; i < PoolsCount(); ++i)
        GetPool(i)->Dispose();
    Pools().clear();
}

int Pool::PoolsCount() {
    return static_cast<int>(Pools().size());
}

Ref<Pool> Pool::GetPool(int i) {
    if (i < 0 || i >= PoolsCount())
        throw ArgumentOutOfRangeError(fmt::format("There is no pool number {}", i));
    return Pools()[i].get();
}

void Pool::Dispose() {
    // The stack is emptied first, so an item's Dispose that comes back to this pool does not
    // disturb the walk.
    const std::vector<Ref<Object>> idle = std::exchange(poolStack, {});
    for (const Ref<Object>& item : std::views::reverse(idle)) {
        if (item)
            item.As<IPooled>()->Dispose();
    }
}

void Pool::ForEachActiveItem(const std::function<void(IPooled&)>& handler) const {
    const Ref<const Pool> self = this;
    for (std::size_t i = 0; i < activeItems.size();) {
        // A copy, because the handler may take or return items and so move the vector's contents.
        const Ref<Object> item = activeItems[i];
        if (item)
            handler(*item.As<IPooled>());
        if (!self)
            return;
        // When the item has returned itself, the next one has moved into its place.
        if (i < activeItems.size() && activeItems[i] == item)
            ++i;
    }
}

} // namespace CorvexFramework::Core::Pooling
