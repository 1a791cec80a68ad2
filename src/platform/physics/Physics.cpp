/*
 * Keeps the lists of bodies and collider shapes and drives them through three phases of the frame.
 * Before requests and at the start of a step, transforms are set to the true poses; the step then
 * simulates, looks for trigger contacts, closes the step on every body and reports. The last phase
 * shows poses blended between steps. Sweeps asked for by bodies use the same shapes, refreshed
 * first.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Simulation.h"

namespace Platform {

Physics::Physics() {
    Engine& engine = Engine::Current();
    engine.At(FramePhase::Requests).Add(this, &Physics::ShowTruePoses);
    engine.At(FramePhase::Simulate).Add(this, &Physics::Step);
    engine.At(FramePhase::Interpolate).Add(this, &Physics::ShowPosesBetweenSteps);
}

void Physics::Add(Rigidbody& body) {
    bodies.push_back(&body);
    bodiesChanged = true;
}

// The flag is raised here as in Add, since the shapes refer to bodies too; it reaches them at the
// next refresh.
void Physics::Remove(Rigidbody& body) {
    std::erase_if(bodies, [&](const Ref<Rigidbody>& each) { return each.Get() == &body; });
    bodiesChanged = true;
}

void Physics::Add(BoxCollider& collider) {
    shapes.emplace_back(collider);
}

void Physics::Remove(BoxCollider& collider) {
    std::erase_if(shapes, [&](const Shape& each) { return each.collider.Get() == &collider; });
}

std::optional<SweepHit> Physics::Sweep(const Rigidbody& body, Vector3 motion) {
    RefreshShapes();
    std::optional<SweepHit> nearest;
    for (const Shape& own : shapes) {
        if (own.body.Get() != &body || !own.IsSolid())
            continue;
        for (const Shape& other : shapes) {
            if (other.body == own.body || !other.IsSolid())
                continue;
            const std::optional<Box::Hit> hit = own.box.Sweep(motion, other.box);
            // A touching surface that the motion leaves or slides along does not block it: on flat
            // ground with an upward normal, a level motion gives 0 and is ignored, while a
            // downward one hits at distance 0.
            if (!hit || glm::dot(hit->normal, motion) >= 0)
                continue;
            const float distance = hit->fraction * glm::length(motion);
            if (!nearest || distance < nearest->distance)
                nearest = {other.collider, distance, hit->normal};
        }
    }
    return nearest;
}

void Physics::ShowTruePoses() {
    for (const Ref<Rigidbody>& body : bodies) {
        // Outside changes must be taken in first, or Show would overwrite them with the old pose.
        body->AdoptTransform();
        body->Show(body->pose);
    }
}

void Physics::Step() {
    ShowTruePoses();
    if (simulating) {
        RefreshShapes();
        Simulation simulation(bodies, shapes);
        simulation.Run();
        triggers.Find(simulation.AwakeShapes(), shapes);
    }
    // This runs even while the simulation is off, which is how forces are dropped then.
    for (const Ref<Rigidbody>& body : bodies)
        body->EndStep();
    // Reports come last, so that listeners find the bodies' transforms at the end of the step.
    if (simulating)
        triggers.Report();
}

void Physics::ShowPosesBetweenSteps() {
    const float fraction = GetClock().StepFraction();
    for (const Ref<Rigidbody>& body : bodies)
        body->ShowBetweenSteps(fraction);
}

void Physics::RefreshShapes() {
    for (Shape& shape : shapes)
        shape.Refresh(bodiesChanged);
    bodiesChanged = false;
}

} // namespace Platform
