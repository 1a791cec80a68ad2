/*
 * Simulates particles and draws them as quads. Each frame AfterFrame moves the living ones,
 * removes the spent ones and has EmitFor turn the time that has passed into bursts and a steady
 * flow. Emit gives each new particle its random values and brings it forward to the end of the
 * frame. Draw and Paint share Shape and differ in the axes that they hand to it. Play, Stop, Clear
 * and Shift work on the private state of a whole family of systems.
 */
#include "platform/graphics/effects/ParticleSystem.h"

#include "platform/graphics/SceneView.h"

namespace Platform {
namespace {

/// Seeds the systems, so that effects repeat from run to run and never disturb the game's chance.
struct ParticleSeeds {
    RandomSource source{1};
};

} // namespace

void ParticleSystem::Burst::Describe(TypeBuilder<Burst>& type) {
    type.Field("time", &Burst::time).Field("count", &Burst::count).Shorthand("count");
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("rate", &ParticleSystem::rate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("box", &ParticleSystem::box)
        .Field("localSpace", &ParticleSystem::localSpace)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("colors", &ParticleSystem::colors)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .Field("colorOverLife", &ParticleSystem::colorOverLife)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("blend", &ParticleSystem::blend)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::WhenCreated() {
    // Systems share one sequence of seeds, so an effect repeats only while systems are created in
    // the same order.
    random = RandomSource(Service<ParticleSeeds>().source.Next());
}

void ParticleSystem::WhenEnabled() {
    Renderer::WhenEnabled();
    // Starts this system alone, since those below it have a flag of their own.
    if (playOnEnable)
        Start();
}

void ParticleSystem::WhenDisabled() {
    Renderer::WhenDisabled();
    emitting = false;
    particles.clear();
}

// Play, Stop, Clear and Shift reach this system only through the list, so it must contain the
// system itself.
std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
    return Owner().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Family())
        system->Start();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Family())
        system->emitting = false;
}

// Emission is left as it was: a system that is emitting goes on to fill up again.
void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Family())
        system->particles.clear();
}

void ParticleSystem::Shift(Vector3 offset) {
    for (const Ref<ParticleSystem>& system : Family()) {
        // Local positions are relative to the object and move along with it.
        if (system->localSpace)
            continue;
        for (Particle& particle : system->particles)
            particle.position += offset;
        // The next frame would otherwise take the shift for travel and spread new particles along
        // it.
        system->lastPosition.reset();
    }
}

// A system that does not loop begins again even while it emits. Particles that are already out
// stay.
void ParticleSystem::Start() {
    if (!Owner().IsActive() || (emitting && loop))
        return;
    emitting = true;
    elapsed = owed = 0;
    // Forgets where an earlier emission ended, or the first particles would be strewn from there
    // to here.
    lastPosition.reset();
}

void ParticleSystem::AfterFrame() {
    const float seconds = GetClock().DeltaTime();
    // Comes before the emission, because Emit moves each new particle by its own part of the
    // frame.
    for (Particle& particle : particles)
        Move(particle, seconds);
    // Also makes room under `maxParticles` for the particles of this frame.
    std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime; });
    if (emitting) {
        EmitFor(seconds);
        // Must follow EmitFor, which still needs the place of the frame before.
        lastPosition = GetTransform().Position();
    }
}

void ParticleSystem::EmitFor(float seconds) {
    // The lower bound keeps fmod below from dividing by zero.
    const float period = std::max(duration, 0.01f);
    const float from = elapsed, to = loop ? from + seconds : std::min(from + seconds, period);
    for (const Burst& burst : bursts) {
        // In a loop, a burst that lies behind `from` is due in the next round. With a period of 1,
        // a frame from 0.9 to 1.1 sets off a burst at time 0, as it is due at 1, and `elapsed`
        // goes on from 0.1.
        const float due = burst.time < from && loop ? burst.time + period : burst.time;
        // The span includes its start and not its end, so a burst on the border of two frames goes
        // off once. A frame of no length sets off none.
        for (int i = 0; due >= from && due < to && i < std::min(burst.count, maxParticles); ++i)
            Emit(0, seconds);
    }

    // The fraction is carried over. A rate of 50 at 60 frames a second adds about 0.83 a frame:
    // none leaves in the first, one in the second, and 0.67 remains.
    owed += rate * (to - from);
    const int count = std::min(FloorToInt(owed), maxParticles);
    // Takes off the whole part even when `count` was capped, so that no backlog builds up.
    owed -= std::floor(owed);
    // The earliest comes first: four particles get a lateness of 0.75, 0.5, 0.25 and 0.
    for (int i = count - 1; i >= 0; --i)
        Emit(static_cast<float>(i) / static_cast<float>(count), seconds);

    emitting = loop || to < period;
    elapsed = std::fmod(to, period);
}

void ParticleSystem::Emit(float lateness, float frameSeconds) {
    if (ParticleCount() >= maxParticles)
        return;
    auto [position, direction] = PickStart();
    if (!localSpace) {
        // Spread along the frame's path, or a fast emitter would leave clumps.
        const Transform& place = GetTransform();
        const Vector3 back = lastPosition.value_or(place.Position()) - place.Position();
        // If the object moved 4 units in this frame, a particle with a lateness of 0.75 starts 3
        // units back.
        position = place.ToWorld(position) + back * lateness;
        // Only turned, so that it keeps its length of 1 and the object's scale does not change the
        // speed.
        direction = place.Rotation() * direction;
    }
    const Color color =
        colors.empty() ? Color() : colors[random.Range(0, static_cast<int>(colors.size()))];
    // A braced list is evaluated from left to right, which fixes the order of the random draws.
    // Repeatable effects depend on that.
    particles.push_back({position, direction * Pick(speed), 0, Pick(lifetime), Pick(size),
                         Pick(rotation), Pick(spin), color});
    Move(particles.back(), lateness * frameSeconds);
}

std::pair<Vector3, Vector3> ParticleSystem::PickStart() {
    const float turn = random.Range(0.f, glm::two_pi<float>()), share = random.Value();
    const Vector2 around(std::cos(turn), std::sin(turn));
    switch (shape) {
        case EmitterShape::Cone: {
            // The root spreads particles evenly over the disc: a share of 0.25 lands at half the
            // radius, which encloses a quarter of the area. The tilt grows with it, from straight
            // ahead in the middle to the full angle at the rim.
            const float reach = std::sqrt(share), tilt = glm::radians(angle) * reach;
            return {{around * radius * reach, 0}, {around * std::sin(tilt), std::cos(tilt)}};
        }
        case EmitterShape::Sphere: {
            // An even spread of z gives an even spread over a sphere's surface. The cube root
            // below does the same for its volume: 0.125 becomes half the radius.
            const float z = share * 2 - 1;
            const Vector3 outwards(around * std::sqrt(1 - z * z), z);
            return {outwards * radius * std::cbrt(random.Value()), outwards};
        }
        case EmitterShape::Ring: {
            const Vector3 outwards(around.x, 0, around.y);
            const float rise = glm::radians(angle);
            return {outwards * radius, outwards * std::cos(rise) + Axis::Up * std::sin(rise)};
        }
        default:
            return {(Vector3{share, random.Value(), random.Value()} - 0.5f) * box, Axis::Forward};
    }
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    // In local space the world's up is turned into the object's axes, so gravity pulls down
    // however the object is tilted.
    const Vector3 up = localSpace ? glm::inverse(GetTransform().Rotation()) * Axis::Up : Axis::Up;
    // Dividing lets drag slow a particle but never turn it back in a long frame: a drag of 2 over
    // one second leaves a third of the speed, where multiplying by 1 - 2 would reverse it.
    particle.velocity = (particle.velocity - up * gravity * seconds) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

std::array<Vertex, 6> ParticleSystem::Shape(const Particle& particle, Vector3 center, Vector3 right,
                                            Vector3 up, Color tint) const {
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    const float half = particle.size * sizeOverLife.Evaluate(life) / 2;
    const float tallness = sprite ? sprite->Size().y / sprite->Size().x : 1;
    const float sine = std::sin(glm::radians(particle.rotation));
    const float cosine = std::cos(glm::radians(particle.rotation));
    // The rotation goes from `right` towards `up`: at 90 degrees x lies along `up`.
    const Vector3 x = (right * cosine + up * sine) * half;
    const Vector3 y = (up * cosine - right * sine) * half * tallness;
    return Triangulate(MakeQuad({center - x + y, center + x + y, center + x - y, center - x - y},
                                sprite ? sprite->Uv() : WholeTexture,
                                particle.color * colorOverLife.Evaluate(life) * tint));
}

void ParticleSystem::Draw(SceneView& view) {
    for (const Particle& particle : particles) {
        const Vector3 center =
            localSpace ? GetTransform().ToWorld(particle.position) : particle.position;
        // One that drifts up to the camera would cover the view, and be dear to fill: it fades.
        const float ahead = glm::dot(center - view.Eye(), view.Forward());
        // A particle of size 0.3 is gone at 0.6 ahead of the eye and whole from 1.2. Those behind
        // the eye drop out here too.
        const float opacity = InverseLerp(particle.size * 2, particle.size * 4, ahead);
        if (opacity > 0) {
            view.AddTriangles(Shape(particle, center, view.Right(), view.Up(), {1, 1, 1, opacity}),
                              Picture(), blend);
        }
    }
}

void ParticleSystem::Paint(Painter& painter, Vector2 origin, float pixelsPerUnit,
                           Color tint) const {
    // Widgets count y downwards, so up is negated. Positions are used as they are, without the
    // object's transform, and their z is ignored.
    const Vector3 right = Axis::Right * pixelsPerUnit, up = -Axis::Up * pixelsPerUnit;
    for (const Particle& particle : particles) {
        const Vector3 center =
            Vector3(origin, 0) + right * particle.position.x + up * particle.position.y;
        painter.DrawTriangles(Shape(particle, center, right, up, tint), Picture(), blend);
    }
}

} // namespace Platform
