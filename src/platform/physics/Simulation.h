#pragma once

#include "platform/physics/ContactSolver.h"

namespace Platform {

/// One physics step over all bodies and shapes. It runs no code of the application's.
class Simulation {
public:
    Simulation(std::span<const Ref<Rigidbody>> bodies, std::span<Shape> shapes)
        : bodies(bodies), shapes(shapes) {}

    void Run();

    /// After Run: the shapes of the bodies that were not asleep.
    std::span<Shape* const> AwakeShapes() const { return awake; }

private:
    void WakeDisturbedDebris();
    void GatherAwake();
    void FindObstructions(const Shape& shape);
    void AddFixedObstruction(const Shape& shape, const Shape& obstacle);
    void KeepOut(const Obstruction& obstruction);
    void StrikeDebris(const Shape& shape);
    void MoveShapesOf(const Rigidbody& body);

    std::span<const Ref<Rigidbody>> bodies;
    std::span<Shape> shapes;

    std::vector<Rigidbody*> moving;
    std::vector<Shape*> awake;
    /// The solid shapes of the moving bodies.
    std::vector<const Shape*> solids;
    std::vector<Obstruction> obstructions;
};

} // namespace Platform
