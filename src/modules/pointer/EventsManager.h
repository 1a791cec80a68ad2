#pragma once

#include "kernel/module/BehaviourModule.h"
#include "kernel/services/IEventManager.h"

#include <array>

namespace Platform {
class Camera;
class Collider2D;
} // namespace Platform

namespace CorvexFramework::EventsManager {

/// Turns the pointer's presses and releases into calls on the registered 2D clickables. They lie in
/// the world's x-y plane, as the main camera sees it.
class EventsManager final : public BehaviourModule, public virtual IEventManager {
public:
    static void Describe(TypeBuilder<EventsManager>& type);

    bool IsPointerHandledByUI() const override;
    void Register(const Ref<IPhysics2DClick>& physics2DClick) override;
    bool IsPhysics2DClicked() const override { return !clickedHandlers.empty(); }

private:
    using Handlers = std::vector<Ref<IPhysics2DClick>>;

    void EachFrame() override;

    void Press(Vector3 point);
    void Release(Vector3 point);
    Vector3 PointerInWorld() const;
    /// One entry for each pair of a collider at `point` and a registration on its object.
    Handlers HitTest(Vector3 point);

    std::array<Ref<Collider2D>, 8> colliderBuffer;
    Handlers physics2DClickHandlers, clickedHandlers;
    Ref<Camera> camera;
};

} // namespace CorvexFramework::EventsManager
