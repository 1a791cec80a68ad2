#pragma once

#include "kernel/services/IViewFactory.h"

namespace CorvexFramework::Views {

/// The base of a pooled view. Its object is switched off while it is idle.
class View : public Component, public virtual IView {
public:
    static void Describe(TypeBuilder<View>& type);

    void Init(const Ref<Pooling::IPool>& owningPool) final;
    void TakeFromPool() override;
    void ReturnToPool() override;
    int InitialPoolCapacity() const final { return poolCapacity; }
    bool Active() const final { return active; }
    /// Destroys its object.
    void Dispose() final;

    void Process(float /*deltaTime*/) override {}
    Ref<SceneObject> GetRoot() const final { return &Owner(); }

protected:
    /// Once, when its pool has made it.
    virtual void OnInit() {}

private:
    int poolCapacity = 1;
    bool active = false;
    Ref<Pooling::IPool> pool;
};

} // namespace CorvexFramework::Views
