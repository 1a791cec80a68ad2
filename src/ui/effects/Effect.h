#pragma once

#include "foundation/Pool.h"
#include "platform/graphics/effects/ParticleSystem.h"

namespace CorvexFramework::Utils {

/// Plays pooled copies of a particle system, as many at once as are asked for.
class Effect final : public Component {
public:
    static void Describe(TypeBuilder<Effect>& type);

    /// Makes the pool, unless there is one.
    void Init();
    /// The copy is hidden after the system's duration in unscaled time, with any particles left.
    void Play(Vector3 point);

private:
    void WhenCreated() override { Init(); }

    /// Copies made in advance.
    int capacity = 5;
    Ref<ParticleSystem> fx;
    std::optional<Pooling::BehaviourPool<ParticleSystem>> pool;
};

} // namespace CorvexFramework::Utils
