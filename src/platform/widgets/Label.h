#pragma once

#include "platform/widgets/Graphic.h"

namespace Platform {

class Font;

/// Text in a rectangle. It is shown literally unless markup is switched on, which is never right
/// for what a player or a server supplies. Only its links take hits, unless it is told otherwise.
class Label final : public Graphic, public virtual IFitContent {
public:
    static void Describe(TypeBuilder<Label>& type);

    Label();
    ~Label() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
    /// As it is read on the screen, without markup.
    std::string PlainText() const;

    void SetMarkup(bool on) { markup = on; }
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }

    /// The identifier of the link at a point in pixels from the top left of the screen.
    std::optional<std::string> LinkAt(Vector2 pixel) const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Paint(Painter& painter, const Placement& placement, Color tint) const override;
    std::vector<Rect> HitAreas(const Rect& rect) const override;

private:
    struct Typeset;

    /// The text set in a box of that size, where a side of 0 sets no limit.
    const Typeset& SetIn(Vector2 box) const;

    std::string text;
    Ref<Font> font;
    float fontSize = 24;
    /// Text that does not fit shrinks, down to this size.
    float minFontSize = 10;
    AnchorPreset align = AnchorPreset::Center;
    bool bold = false, wrap = true, markup = false;
    /// As a fraction of the font size.
    float outline = 0;
    Color outlineColor{0, 0, 0};

    /// The latest few, since fitting asks for the same boxes in every frame.
    mutable std::vector<Typeset> typesets;
};

} // namespace Platform
