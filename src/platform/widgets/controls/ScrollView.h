#pragma once

#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/Control.h"

namespace Platform {

/// Scrolls its content up and down by drag, fling and wheel. The content hangs from the top of the
/// viewport, so its anchored y is 0 at the top and grows as the list is scrolled down.
class ScrollView final : public Control,
                         public virtual IDragHandler,
                         public virtual IScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    Ref<RectTransform> Viewport() const { return viewport; }
    Ref<RectTransform> Content() const { return content; }

    float Offset() const { return content->AnchoredPosition().y; }
    /// Goes as near to `offset` as the content allows, and stops there.
    void ScrollTo(float offset);

    void OnGrab(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnLetGo(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void Refresh() override;

private:
    void WhenDisabled() override;
    void EachFrame() override;

    float Range() const;
    void MoveTo(float offset);

    Ref<RectTransform> viewport, content;
    /// Optional. It runs the height of its parent, which is hidden while everything fits.
    Ref<RectTransform> handle;

    /// In units a second.
    float velocity = 0;
    bool held = false;
    float offsetAtGrab = 0, lastOffset = 0;
};

} // namespace Platform
