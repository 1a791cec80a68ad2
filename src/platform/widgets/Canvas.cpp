/*
 * Tells outermost canvases from nested ones, scales units to pixels and lists each new canvas with
 * the Widgets service.
 */
#include "platform/widgets/Canvas.h"

#include "platform/widgets/Widgets.h"

namespace Platform {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<Component>()
        .Field("order", &Canvas::order)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("runsWhilePaused", &Canvas::runsWhilePaused);
}

bool Canvas::IsTopmost() const {
    // Starts at the parent so that the canvas does not find itself.
    const Ref<SceneObject> parent = Owner().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

float Canvas::ScaleFactor() const {
    const Vector2 ratio = GetScreen().Size() / referenceSize;
    // The smaller ratio lets both sides fit: 1080 x 2400 over 540 x 960 gives 2 and 2.5, so 2.
    return std::min(ratio.x, ratio.y);
}

void Canvas::WhenCreated() {
    std::vector<Ref<Canvas>>& canvases = Service<Widgets>().canvases;
    // Clears null entries first, so they do not pile up.
    std::erase(canvases, Ref<Canvas>());
    canvases.emplace_back(this);
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("takesHits", &CanvasGroup::takesHits);
}

} // namespace Platform
