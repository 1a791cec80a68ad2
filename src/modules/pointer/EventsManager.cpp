#include "modules/pointer/EventsManager.h"

#include "platform/graphics/Camera.h"
#include "platform/physics/Collider2D.h"
#include "platform/widgets/Widgets.h"

namespace CorvexFramework::EventsManager {
namespace {

/// A clickable that throws, or that is gone by its turn, does not keep the others from theirs.
void CallEach(std::span<const Ref<IPhysics2DClick>> handlers,
              const std::function<void(IPhysics2DClick&)>& call) {
    for (const Ref<IPhysics2DClick>& handler : handlers) {
        if (handler)
            Log::Guard([&] { call(*handler); });
    }
}

} // namespace

void EventsManager::Describe(TypeBuilder<EventsManager>& type) {
    type.Base<BehaviourModule>()
        .Base<IEventManager>()
        .Attribute(DefaultModuleAttribute())
        .Attribute(DisallowCustomModuleBehavioursAttribute());
}

bool EventsManager::IsPointerHandledByUI() const {
    return Service<Widgets>().IsPointerOverWidget();
}

void EventsManager::Register(const Ref<IPhysics2DClick>& physics2DClick) {
    std::erase(physics2DClickHandlers, Ref<IPhysics2DClick>());
    physics2DClickHandlers.push_back(physics2DClick);
}

void EventsManager::EachFrame() {
    if (!camera || !camera->IsRunning())
        camera = Camera::Main();
    if (!camera)
        return;
    if (GetInput().WasPointerPressed())
        Press(PointerInWorld());
    if (GetInput().WasPointerReleased())
        Release(PointerInWorld());
}

void EventsManager::Press(Vector3 point) {
    CallEach(HitTest(point), [&](IPhysics2DClick& handler) {
        clickedHandlers.push_back(&handler);
        handler.SetPointerDown(true);
        handler.OnPointerDown(point);
    });
}

void EventsManager::Release(Vector3 point) {
    CallEach(clickedHandlers, [&](IPhysics2DClick& handler) { handler.OnPointerUp(point); });
    const Handlers released = std::exchange(clickedHandlers, {});

    CallEach(HitTest(point), [&](IPhysics2DClick& handler) {
        if (!handler.IsPointerDown())
            return;
        handler.SetPointerDown(false);
        handler.OnClick(point);
    });
    // A press that ended elsewhere must not turn a later release into a click.
    CallEach(released, [](IPhysics2DClick& handler) { handler.SetPointerDown(false); });
}

/// Where the line of sight through the pointer meets the plane. At depth 0, a camera with
/// perspective would give its own position for every pixel.
Vector3 EventsManager::PointerInWorld() const {
    const Vector2 pixel = GetInput().PointerPosition();
    const Vector3 eye = camera->ScreenToWorld(pixel, 0);
    const Vector3 sight = camera->ScreenToWorld(pixel, 1) - eye;
    return eye.z * sight.z < 0 ? eye - sight * (eye.z / sight.z) : eye;
}

EventsManager::Handlers EventsManager::HitTest(Vector3 point) {
    Handlers hit;
    if (IsPointerHandledByUI())
        return hit;
    for (const Ref<Collider2D>& collider : Collider2D::OverlapPoint(point, colliderBuffer)) {
        for (const Ref<IPhysics2DClick>& handler : physics2DClickHandlers) {
            if (handler && handler->GetSceneObject().Get() == &collider->Owner())
                hit.push_back(handler);
        }
    }
    return hit;
}

} // namespace CorvexFramework::EventsManager
