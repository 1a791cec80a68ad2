#include "platform/physics/Simulation.h"

#include "platform/physics/Rigidbody.h"

namespace Platform {
namespace {

/// Slower than this against a surface is at rest on it, exactly.
constexpr float RestingSpeed = 0.01f;
/// Lively debris wakes the debris this near to it.
constexpr float DisturbedRange = 0.1f;
constexpr float SlowestStrike = 1;

bool IsSolidDebris(const Shape& shape) {
    return shape.IsSolid() && shape.body && shape.body->isDebris && !shape.body->isKinematic;
}

/// Sends debris ahead of what hit it, up, and off to the side on which it was hit.
void Knock(Rigidbody& debris, Vector3 blow, Vector3 offset) {
    constexpr float Lead = 1.1f, Lift = 0.35f, Spread = 0.2f, FastestScatter = 30;

    const Vector3 across = Normalized(glm::cross(Axis::Up, blow));
    const float side = glm::dot(offset, across) < 0 ? -1 : 1;
    const float scatter = std::min(glm::length(blow), FastestScatter);
    debris.SetVelocity(blow * Lead + (Axis::Up * Lift + across * side * Spread) * scatter);
    debris.SetAngularVelocity((across + Axis::Up * side) * scatter);
}

} // namespace

void Simulation::Run() {
    WakeDisturbedDebris();
    GatherAwake();

    for (Rigidbody* body : moving)
        body->Accelerate();
    for (const Shape* shape : solids)
        FindObstructions(*shape);
    ContactSolver::Solve(obstructions);

    for (Rigidbody* body : moving) {
        body->Advance();
        MoveShapesOf(*body);
    }
    for (const Obstruction& obstruction : obstructions) {
        if (!obstruction.givesWay)
            KeepOut(obstruction);
    }
    for (const Shape* shape : solids) {
        if (!shape->body->isDebris)
            StrikeDebris(*shape);
    }
}

void Simulation::WakeDisturbedDebris() {
    for (const Shape& shape : shapes) {
        if (!IsSolidDebris(shape) || shape.body->IsAsleep() || !shape.body->IsLively())
            continue;
        const Extent near = shape.bounds.Grown(DisturbedRange);
        for (const Shape& other : shapes) {
            if (near.Meets(other.bounds) && IsSolidDebris(other))
                other.body->Wake();
        }
    }
}

void Simulation::GatherAwake() {
    for (Shape& shape : shapes) {
        if (!shape.body || shape.body->IsAsleep())
            continue;
        awake.push_back(&shape);
        if (shape.IsSolid() && shape.body->IsMoving())
            solids.push_back(&shape);
    }
    for (const Ref<Rigidbody>& body : bodies) {
        if (!body->IsMoving())
            continue;
        moving.push_back(body.Get());
        Extent bulk;
        for (const Shape* shape : solids) {
            if (shape->body == body)
                bulk = bulk.Joined(shape->local.Bounds());
        }
        if (!bulk.IsEmpty())
            body->bulk = bulk;
    }
}

/// Whatever lies within a step's travel in any direction, since a bounce may turn the body round.
void Simulation::FindObstructions(const Shape& shape) {
    const Rigidbody& body = *shape.body;
    const float fastestPoint =
        glm::length(body.velocity) + Rigidbody::MaxSpin * glm::length(body.bulk.Size());
    const Extent reach =
        shape.bounds.Grown(fastestPoint * Clock::FixedDeltaTime + ContactSolver::Range);

    for (const Shape& other : shapes) {
        if (!reach.Meets(other.bounds) || !other.IsSolid() || other.body == shape.body)
            continue;
        if (!other.body || other.body->isKinematic)
            AddFixedObstruction(shape, other);
        else if (other.body->isDebris != body.isDebris)
            continue;
        else if (other.body->IsAsleep())
            obstructions.push_back({&shape, &other, other.box, false});
        else if (&shape < &other)
            obstructions.push_back({&shape, &other, other.box, true});
    }
}

/// Level neighbours count as one box, so that there is no seam to catch on.
void Simulation::AddFixedObstruction(const Shape& shape, const Shape& obstacle) {
    Box slab = obstacle.box;
    std::erase_if(obstructions, [&](const Obstruction& known) {
        const bool comparable = known.shape == &shape && !IsSolidDebris(*known.obstacle);
        const std::optional<Box> joined =
            comparable && !known.givesWay ? slab.JoinedIfLevel(known.box) : std::nullopt;
        slab = joined.value_or(slab);
        return joined.has_value();
    });
    obstructions.push_back({&shape, &obstacle, slab, false});
}

/// Stops a body at the surface that it would have sunk into or passed through. Its speed is left
/// for the next step's contact, which makes the bounce and the friction of it.
void Simulation::KeepOut(const Obstruction& obstruction) {
    const Shape& shape = *obstruction.shape;
    const Vector3 motion = shape.Motion();
    const std::optional<Box::Hit> hit = shape.box.Moved(-motion).Sweep(motion, obstruction.box);
    if (!hit)
        return;

    Rigidbody& body = *shape.body;
    const Vector3 outward = hit->normal * body.FreeToMove();
    if (const float depth = shape.box.DepthIn(obstruction.box, hit->normal); depth > 0) {
        body.pose.position += outward * depth;
        MoveShapesOf(body);
    }
    if (const float speed = glm::dot(body.velocity, outward); std::abs(speed) < RestingSpeed)
        body.velocity -= outward * speed;
}

void Simulation::StrikeDebris(const Shape& shape) {
    Vector3 blow = shape.body->velocity;
    blow.y = std::max(blow.y, 0.f); // Never into the ground.
    for (const Shape& other : shapes) {
        if (!shape.bounds.Meets(other.bounds) || !IsSolidDebris(other))
            continue;
        Rigidbody& debris = *other.body;
        const std::optional<Box::Hit> hit = shape.SweepAgainst(other);
        if (!hit || glm::dot(blow - debris.velocity, Normalized(blow)) < SlowestStrike)
            continue;
        Knock(debris, blow, other.box.center - shape.box.center);
        debris.pose.position += debris.velocity * (1 - hit->fraction) * Clock::FixedDeltaTime;
    }
}

void Simulation::MoveShapesOf(const Rigidbody& body) {
    for (Shape* shape : awake) {
        if (shape->body.Get() == &body)
            shape->MoveTo(body.pose);
    }
}

} // namespace Platform
