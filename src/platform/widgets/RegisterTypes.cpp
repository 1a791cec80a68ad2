/*
 * Adds the widget components to the type registry, together with the graphics types, so that one
 * call covers both.
 */
#include "platform/widgets/RegisterTypes.h"

#include "platform/graphics/RegisterTypes.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/SceneImages.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"

namespace Platform {

void RegisterWidgetTypes(TypeRegistry& types) {
    RegisterGraphicsTypes(types);
    types.Add<Canvas, CanvasGroup, RectTransform, StackLayout, SafeArea, ClipRect>();
    // Graphic is not added here; Image, RawImage and Label name it as their base in Describe.
    types.Add<Image, RawImage, CameraImage, ParticleImage, Label>();
    types.Add<Button, Toggle, Slider, ScrollView, InputField>();
}

} // namespace Platform
