#include "modules/pointer/EventsManager.h"

#include "platform/graphics/Camera.h"
#include "platform/physics/Collider2D.h"
#include "platform/widgets/Widgets.h"

namespace CorvexFramework::EventsManager {

using namespace Core;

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
    if (!camera)
        camera = Camera::Main();
    if (!camera)
        return;
    if (GetInput().WasPointerPressed())
        Press(PointerInWorld());
    if (GetInput().WasPointerReleased())
        Release(PointerInWorld());
}

void EventsManager::Press(Vector3 point) {
    for (const Ref<IPhysics2DClick>& handler : HitTest(point)) {
        handler->SetPointerDown(true);
        handler->OnPointerDown(point);
        clickedHandlers.push_back(handler);
    }
}

void EventsManager::Release(Vector3 point) {
    std::erase(clickedHandlers, Ref<IPhysics2DClick>());
    for (const Ref<IPhysics2DClick>& handler : clickedHandlers)
        Log::Guard([&] { handler->OnPointerUp(point); });
    const Handlers released = std::exchange(clickedHandlers, {});

    for (const Ref<IPhysics2DClick>& handler : HitTest(point)) {
        if (!handler->IsPointerDown())
            continue;
        handler->SetPointerDown(false);
        Log::Guard([&] { handler->OnClick(point); });
    }
    // A press that ended elsewhere must not turn a later release into a click.
    for (const Ref<IPhysics2DClick>& handler : released)
        handler->SetPointerDown(false);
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
