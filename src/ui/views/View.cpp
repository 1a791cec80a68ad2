/*
 * Moves a view between use and its pool. Init stores the pool before OnInit runs, TakeFromPool
 * switches the object on, and ReturnToPool switches it off and hands it back.
 */
#include "ui/views/View.h"

namespace CorvexFramework::Views {

void View::Describe(TypeBuilder<View>& type) {
    type.Base<Component>().Base<IView>().Field("poolCapacity", &View::poolCapacity);
}

void View::Init(const Ref<Pooling::IPool>& owningPool) {
    pool = owningPool;
    OnInit();
}

void View::TakeFromPool() {
    Owner().SetActive(true);
    active = true;
}

void View::ReturnToPool() {
    // A view that is already idle is left alone, so a repeated return does not reach the pool
    // twice.
    if (pool && pool->IsIdle(this))
        return;
    Owner().SetActive(false);
    if (pool)
        pool->Return(this);
    active = false;
}

void View::Dispose() {
    Owner().Destroy();
}

} // namespace CorvexFramework::Views
