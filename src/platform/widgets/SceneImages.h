#pragma once

#include "platform/graphics/Camera.h"
#include "platform/graphics/effects/ParticleSystem.h"
#include "platform/widgets/Graphic.h"

namespace Platform {

/// What a camera with a texture size sees, stretched over the rectangle.
class CameraImage final : public Graphic {
public:
    static void Describe(TypeBuilder<CameraImage>& type);

    CameraImage() : Graphic(false) {}

    void Paint(Painter& painter, const Placement& placement, Color tint) const override;

private:
    Ref<Camera> camera;
};

/// Shows the particle system on its object among the widgets instead of in the world. The system
/// must be in local space; its lengths are canvas units from the pivot.
class ParticleImage final : public Graphic {
public:
    static void Describe(TypeBuilder<ParticleImage>& type);

    ParticleImage() : Graphic(false) {}

    void Paint(Painter& painter, const Placement& placement, Color tint) const override;

private:
    void WhenCreated() override;
};

} // namespace Platform
