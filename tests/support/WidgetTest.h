#pragma once

#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RegisterTypes.h"
#include "platform/widgets/Widgets.h"
#include "support/EngineTest.h"

namespace Testing {

/// An engine that is worked through real input events. Each takes a frame; points are pixels from
/// the top left.
class WidgetTest : public virtual EngineTest {
protected:
    WidgetTest() { RegisterWidgetTypes(GetTypes()); }

    void Send(InputEvent event) {
        GetInput().Push(std::move(event));
        Step();
    }

    void Press(Vector2 point) { Send({InputEvent::Kind::PointerDown, point}); }
    void Move(Vector2 point) { Send({InputEvent::Kind::PointerMove, point}); }
    void Release(Vector2 point) { Send({InputEvent::Kind::PointerUp, point}); }
    void TypeText(std::string text) { Send({.kind = InputEvent::Kind::Text, .text = text}); }
    void PressKey(Key key) { Send({.kind = InputEvent::Kind::KeyDown, .key = key}); }

    void Click(Vector2 point) {
        Press(point);
        Release(point);
    }

    /// At its centre; whatever covers it gets the click instead.
    void Click(const Ref<SceneObject>& object) {
        Click(object->GetComponent<RectTransform>()->ScreenRect().Center());
    }
};

} // namespace Testing
