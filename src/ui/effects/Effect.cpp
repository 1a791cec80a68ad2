#include "ui/effects/Effect.h"

#include "kernel/App.h"
#include "kernel/services/ITimer.h"

namespace CorvexFramework::Utils {

void Effect::Describe(TypeBuilder<Effect>& type) {
    type.Base<Component>().Field("capacity", &Effect::capacity).Field("fx", &Effect::fx);
}

void Effect::Init() {
    if (pool)
        return;
    pool.emplace([this] { return fx->Owner().Clone(&Owner())->GetComponent<ParticleSystem>(); });
    pool->WarmUp(capacity);
}

void Effect::Play(Vector3 point) {
    Init();
    const Ref<ParticleSystem> copy = pool->Take();
    copy->GetTransform().SetPosition(point);
    copy->Play();
    App::Core()->Timer()->WaitForUnscaled(copy->Duration()).Done(this, [this, copy] {
        pool->Return(copy);
    });
}

} // namespace CorvexFramework::Utils
