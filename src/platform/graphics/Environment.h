#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// The light, fog and sky of a scene. The defaults are a bright afternoon.
struct Atmosphere {
    /// Points towards the sun.
    Vector3 sunDirection{-0.45f, 0.75f, -0.5f};
    Color sunColor{0.81f, 0.77f, 0.69f};
    /// What faces up and what faces down receives besides the sun.
    Color skyFill{0.77f, 0.81f, 0.87f}, groundFill{0.68f, 0.66f, 0.68f};

    /// The fog has the horizon's colour, so the land fades into the sky.
    Color horizonColor{0.804f, 0.933f, 1}, zenithColor{0.24f, 0.608f, 0.96f};
    /// Metres ahead of the camera.
    float fogStart = 120, fogEnd = 520;
};

/// Gives every camera its atmosphere; the one enabled last holds. With none, models have the
/// default light, and there is neither fog nor sky.
class Environment final : public Component, public Atmosphere {
public:
    static void Describe(TypeBuilder<Environment>& type);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Platform
