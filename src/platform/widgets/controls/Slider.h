#pragma once

#include "platform/widgets/RectTransform.h"
#include "platform/widgets/controls/Control.h"

namespace Platform {

/// A value from 0 to 1, shown from left to right. With no handle it is a progress bar, and should
/// take no hits.
class Slider final : public Control,
                     public virtual IPointerDownHandler,
                     public virtual IDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    BindableEvent<float> onValueChanged;

    float Value() const { return value; }
    /// Holds it in range, and raises onValueChanged when that is a change.
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Refresh() override;

private:
    float value = 0;
    /// The slider sets their horizontal anchors, so each runs the width of its parent.
    Ref<RectTransform> fill, handle;
};

} // namespace Platform
