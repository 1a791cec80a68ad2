#pragma once

#include "foundation/Framework.h"
#include "platform/scene/Component.h"

/// Pools hand out the instance that came back last, and make a new one when none is idle. They are
/// for the main thread. Returning an instance that is idle already changes nothing.
namespace CorvexFramework::Core::Pooling {

class IPool;

class IPooled : public virtual Object {
public:
    virtual void Init(const Ref<IPool>& pool) = 0;
    /// Called by the pool as it hands the object out.
    virtual void TakeFromPool() = 0;
    virtual void ReturnToPool() = 0;
    /// How many instances a pool of these should make in advance.
    virtual int InitialPoolCapacity() const = 0;
    /// True while it is out of its pool.
    virtual bool Active() const = 0;
    /// Releases what the object holds.
    virtual void Dispose() = 0;
};

class IPool : public virtual Object {
public:
    /// Empty when the instance is not a `T`; it counts as out all the same.
    template <class T>
    Ref<T> Take() {
        return TakeObject().template As<T>();
    }
    virtual void Return(const Ref<IPooled>& pooledObject) = 0;
    /// Whether the instance is back in this pool, waiting to be taken.
    virtual bool IsIdle(const Ref<IPooled>& pooledObject) const = 0;
    /// Makes that many more idle instances.
    virtual void WarmUp(int capacity) = 0;
    /// Asks every instance that is out to return itself, the latest first.
    virtual void ReturnAll() = 0;

protected:
    virtual Ref<Object> TakeObject() = 0;
};

class BasePooled : public virtual IPooled {
public:
    void Init(const Ref<IPool>& owningPool) override { pool = owningPool; }
    void TakeFromPool() override;
    void ReturnToPool() override;
    int InitialPoolCapacity() const override { return 100; }
    bool Active() const override { return active; }

protected:
    virtual void OnTakenFromPool() {}
    virtual void OnReturnedToPool() {}

private:
    bool active = false;
    Ref<IPool> pool;
};

/// The bookkeeping of every pool. An instance that is destroyed drops out of it.
class BasePool : public virtual IPool {
public:
    /// Makes one idle instance.
    virtual void AddInstanceToPool() = 0;

    void WarmUp(int capacity) override;
    void ReturnAll() override;
    bool IsIdle(const Ref<IPooled>& pooledObject) const override;

protected:
    /// Introduces a new instance to this pool, which leaves it idle.
    void Adopt(IPooled& instance);
    Ref<Object> PopIdle();
    Ref<IPooled> TakePooled();
    /// False, changing nothing, when the instance is idle already.
    bool MarkIdle(const Ref<Object>& instance);

    std::vector<Ref<Object>> poolStack;
    /// In the order in which they were taken.
    std::vector<Ref<Object>> activeItems;
};

/// A pool of objects that are owned elsewhere, as views are by the scene. The engine keeps a list
/// of all of these pools.
class Pool final : public BasePool {
public:
    using Factory = std::function<Ref<IPooled>()>;

    /// The pool lives until DisposeAllPools.
    static Ref<Pool> Create(Factory createInstanceHandler);
    static void DisposeAllPools();
    static int PoolsCount();
    /// In the order of creation. Throws ArgumentOutOfRangeError.
    static Ref<Pool> GetPool(int i);

    using IPool::Take;
    Ref<IPooled> Take() { return TakePooled(); }
    void Return(const Ref<IPooled>& pooledObject) override { MarkIdle(pooledObject); }
    void AddInstanceToPool() override { Adopt(*createInstanceHandler()); }

    /// Disposes and forgets the idle instances only.
    void Dispose();

    /// Those that are out now. Throws InvalidCastError when one is not a `T`.
    template <class T>
    std::vector<Ref<T>> GetActiveItems() const {
        std::vector<Ref<T>> items;
        for (const Ref<Object>& item : activeItems) {
            if (item && !items.emplace_back(item.As<T>()))
                throw InvalidCastError("A pooled object is not of the type asked for");
        }
        return items;
    }

    /// In the order of taking. The handler may return its instance, or take more, which it meets
    /// too. The walk ends when the handler disposes all pools.
    void ForEachActiveItem(const std::function<void(IPooled&)>& handler) const;

private:
    explicit Pool(Factory factory) : createInstanceHandler(std::move(factory)) {}

    Ref<Object> TakeObject() override { return Take(); }

    Factory createInstanceHandler;
};

/// A pool of plain objects. It owns them all, so none outlives it.
template <class P>
class SimplePool final : public BasePool {
public:
    using Factory = std::function<std::unique_ptr<P>()>;

    explicit SimplePool(Factory instanceHadnler = [] { return std::make_unique<P>(); })
        : instanceHadnler(std::move(instanceHadnler)) {}

    /// Throws InvalidCastError when the instance is not a `T`.
    template <class T = P>
    Ref<T> Take() {
        if (const Ref<T> instance = TakePooled().template As<T>())
            return instance;
        throw InvalidCastError("A pooled object is not of the type asked for");
    }

    /// Ignores an object that is not a `P`.
    void Return(const Ref<IPooled>& pooledObject) override {
        if (const Ref<P> instance = pooledObject.As<P>(); instance && MarkIdle(instance))
            OnItemReturnedToPool.Invoke(instance);
    }

    void AddInstanceToPool() override { Adopt(*instances.emplace_back(instanceHadnler())); }

    /// Also raised for each new instance.
    Event<Ref<P>> OnItemReturnedToPool;

private:
    Ref<Object> TakeObject() override { return Take(); }

    Factory instanceHadnler;
    std::vector<std::unique_ptr<P>> instances;
};

/// A pool of components, whose objects it switches off while they are idle.
template <class P>
class BehaviourPool final : public BasePool {
public:
    using Factory = std::function<Ref<P>()>;

    explicit BehaviourPool(Factory instanceHadnler) : instanceHadnler(std::move(instanceHadnler)) {}

    template <class T = P>
    Ref<T> Take() {
        return TakeObject().template As<T>();
    }

    void Return(const Ref<P>& instance) {
        if (!instance)
            return;
        instance->Owner().SetActive(false);
        MarkIdle(instance);
    }
    /// Ignores an object that is not a `P`.
    void Return(const Ref<IPooled>& pooledObject) override { Return(pooledObject.As<P>()); }

    void AddInstanceToPool() override { Return(instanceHadnler()); }

    /// Takes back all that are out. Unlike ReturnAll, it does not need them to be IPooled.
    void Reset() {
        for (const Ref<Object>& instance : std::exchange(activeItems, {}))
            Return(instance.As<P>());
    }

private:
    Ref<Object> TakeObject() override {
        const Ref<P> instance = PopIdle().template As<P>();
        instance->Owner().SetActive(true);
        return activeItems.emplace_back(instance);
    }

    Factory instanceHadnler;
};

} // namespace CorvexFramework::Core::Pooling
