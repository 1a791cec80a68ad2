#pragma once

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Pointer.h"

namespace Platform {

class InputField;
class Painter;

/// Something that a pointer can press now.
struct ReachableControl {
    Ref<SceneObject> object;
    /// Of its first visible label.
    std::string text;
    /// Where a press reaches it, in pixels from the top left: the centre of what shows of it.
    Vector2 center{0};
    bool enabled = true;
};

/// The service that draws the canvases and, in FramePhase::Input, hands them the pointer and the
/// keyboard. A frame with no input and no drawing costs it nothing.
class Widgets final : public virtual Object {
public:
    Widgets();

    /// In the frame of a press or a release, this tells what lay under the pointer when it came,
    /// even if that has been hidden since.
    bool IsPointerOverWidget() const;

    /// Whether an input field takes what is typed.
    bool HasKeyboardFocus() const;

    /// From back to front.
    std::vector<ReachableControl> ReachableControls() const;
    /// The plain strings of the labels that are drawn, from back to front.
    std::vector<std::string> VisibleTexts() const;

private:
    friend class Canvas;
    friend class InputField;

    /// Who would hear of each kind of event at one point.
    struct Target {
        bool isWidget = false;
        Ref<SceneObject> pressed, dragged, scrolled;
        float pixelsPerUnit = 1;
    };

    struct Press {
        Vector2 position{0};
        Target target;
        bool inside = true, dragging = false;
    };

    void Paint(Painter& painter);

    void Dispatch();
    Target TargetAt(Vector2 pixel) const;
    void BeginPress(Vector2 position);
    void MovePress(Vector2 position);
    void EndPress(Vector2 position);
    /// Ends the press, if there is one, without a click.
    void CancelPress(Vector2 position);
    void Scroll(float notches);

    std::vector<Ref<Canvas>> canvases;
    std::optional<Press> press;
    std::optional<bool> wasOverWidget;
    Ref<InputField> focus;
};

} // namespace Platform
