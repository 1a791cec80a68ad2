#pragma once

#include "platform/physics/Shape.h"

namespace Platform {

/// Something that a moving shape may run into during a step.
struct Obstruction {
    const Shape* shape;
    /// Its box may be smaller than `box`, which stands for its level neighbours too.
    const Shape* obstacle;
    Box box;
    /// Whether the obstacle is pushed in turn.
    bool givesWay;
};

/// Bullet's contact finder and solver. Nothing is kept from one step to the next, so colliders may
/// come, go and jump freely.
class ContactSolver {
public:
    /// Boxes nearer than this are in contact, and may close the gap but no more.
    static constexpr float Range = 0.02f;

    /// Changes the bodies' velocities for the pushes, bounces and friction of one step.
    static void Solve(std::span<const Obstruction> obstructions);

private:
    class Problem;
};

} // namespace Platform
