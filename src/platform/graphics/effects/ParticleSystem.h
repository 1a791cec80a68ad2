#pragma once

#include "platform/base/Curve.h"
#include "platform/graphics/Painter.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/pictures/Sprite.h"

namespace Platform {

/// Where particles start, and which way they leave. The axes are the object's.
enum class EmitterShape {
    /// From a disc of `radius`, within `angle` of z.
    Cone,
    /// From a ball of `radius`, outwards.
    Sphere,
    /// From a circle of `radius` about y, outwards and raised by `angle`.
    Ring,
    /// From within `box`, along z.
    Box
};

/// Emits and moves small pictures that face the camera, in scaled time. Play, Stop, Clear and Shift
/// also reach the systems below its object, so that one effect can be made of several.
class ParticleSystem final : public Renderer {
public:
    struct Burst {
        static void Describe(TypeBuilder<Burst>& type);

        float time = 0;
        int count = 0;
    };

    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts from the beginning, except that a loop that is emitting just goes on.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    void Clear();
    /// Moves the particles that are in world space, for when the world's origin moves.
    void Shift(Vector3 offset);

    /// Emitting, or with particles left.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    bool IsStopped() const { return !IsPlaying(); }
    bool IsEmitting() const { return emitting; }
    /// Seconds of emission, or of one loop.
    float Duration() const { return duration; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(SceneView& view) override;
    /// Draws a system in local space among widgets: x to the right of `origin` and y up.
    void Paint(Painter& painter, Vector2 origin, float pixelsPerUnit, Color tint = {}) const;

private:
    struct Particle {
        Vector3 position, velocity;
        float age, lifetime, size, rotation, spin;
        Color color;
    };

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void AfterFrame() override;

    std::vector<Ref<ParticleSystem>> Family() const;
    void Start();
    void EmitFor(float seconds);
    /// `lateness` is the share of this frame that has passed since the particle left.
    void Emit(float lateness, float frameSeconds);
    /// A place and a direction in the object's space.
    std::pair<Vector3, Vector3> PickStart();
    float Pick(Vector2 range) { return random.Range(range.x, range.y); }
    void Move(Particle& particle, float seconds) const;
    /// The particle as a quad about `center`, in the plane of two axes.
    std::array<Vertex, 6> Shape(const Particle& particle, Vector3 center, Vector3 right, Vector3 up,
                                Color tint) const;
    const Texture* Picture() const { return sprite ? &sprite->GetTexture() : nullptr; }

    float duration = 1;
    bool loop = false, playOnEnable = false;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0, angle = 25;
    Vector3 box{1};
    /// Particles move with the object, instead of staying where they were left.
    bool localSpace = false;

    /// Each particle draws a value between the two ends. `size` is its width.
    Vector2 lifetime{1}, speed{1}, size{0.3f}, rotation{0}, spin{0};
    /// Each particle draws one of these.
    std::vector<Color> colors;
    /// Downward acceleration, and the share of its speed that a particle loses each second.
    float gravity = 0, drag = 0;
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;
    Ref<Sprite> sprite;
    BlendMode blend = BlendMode::Alpha;

    RandomSource random{0};
    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0, owed = 0;
    /// Where the object was a frame ago, when it was emitting then.
    std::optional<Vector3> lastPosition;
};

} // namespace Platform
