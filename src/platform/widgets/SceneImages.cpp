/*
 * Two graphics that show what another component produces: a camera's output texture, or the
 * particle system on the same object. Each multiplies its own colour by the tint it is handed, and
 * draws nothing when its source is absent.
 */
#include "platform/widgets/SceneImages.h"

namespace Platform {

void CameraImage::Describe(TypeBuilder<CameraImage>& type) {
    type.Base<Graphic>().Field("camera", &CameraImage::camera);
}

void CameraImage::Paint(Painter& painter, const Placement& placement, Color tint) const {
    if (const Ref<Texture> output = camera ? camera->Output() : nullptr)
        painter.DrawRect(placement.ScreenRect(), GetColor() * tint, output.Get());
}

void ParticleImage::Describe(TypeBuilder<ParticleImage>& type) {
    type.Base<Graphic>();
}

void ParticleImage::WhenCreated() {
    // Paint draws the system explicitly, so its layer is switched once, here at creation.
    if (const Ref<ParticleSystem> system = GetComponent<ParticleSystem>())
        system->SetLayer(Renderer::HiddenLayer);
}

void ParticleImage::Paint(Painter& painter, const Placement& placement, Color tint) const {
    if (const Ref<ParticleSystem> system = GetComponent<ParticleSystem>())
        system->Paint(painter, placement.ToScreen({0, 0}), placement.canvasScale,
                      GetColor() * tint);
}

} // namespace Platform
