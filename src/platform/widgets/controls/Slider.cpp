/*
 * Keeps a value, its event and its two optional parts in step. A press or drag is converted to a
 * share of the track and goes through SetValue.
 */
#include "platform/widgets/controls/Slider.h"

#include "platform/widgets/Layout.h"

namespace Platform {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Control>()
        .Field("value", &Slider::value)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    // NaN never equals itself, so storing it would make every later call look like a change.
    newValue = std::isnan(newValue) ? 0 : Clamp01(newValue);
    if (std::exchange(value, newValue) == newValue)
        return;
    Refresh();
    onValueChanged.Invoke(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!Interactable() || !handle)
        return;
    const Placement track = Placement::Of(*handle->Owner().Parent());
    // On a track from -100 to 100, a pointer at 50 gives 0.75.
    SetValue(InverseLerp(track.rect.min.x, track.rect.max.x, track.ToLocal(event.position).x));
}

void Slider::Refresh() {
    // Clamped again because the value is also a described field and may be written without
    // SetValue.
    const float shown = Clamp01(value);
    if (fill) {
        fill->SetAnchorMax({shown, fill->AnchorMax().y});
        fill->Owner().SetActive(shown > 0);
    }
    if (handle) {
        handle->SetAnchorMin({shown, handle->AnchorMin().y});
        handle->SetAnchorMax({shown, handle->AnchorMax().y});
    }
}

} // namespace Platform
