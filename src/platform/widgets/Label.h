#pragma once

#include "platform/graphics/text/TextStyle.h"
#include "platform/widgets/Graphic.h"

namespace Platform {

class TextLayout;

/// Text in a rectangle, shrunk if it must be. It is shown literally unless markup is switched on,
/// which is never right for what a player or a server supplies. By default only its links take
/// hits.
class Label final : public Graphic, public TextStyle, public virtual IFitContent {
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

    /// The identifier of the link at a point in pixels from the top left of the screen.
    std::optional<std::string> LinkAt(Vector2 pixel) const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Paint(Painter& painter, const Placement& placement, Color tint) const override;
    std::vector<Rect> HitAreas(const Rect& rect) const override;

private:
    struct Cache;

    /// Starts afresh when a field has changed, by whatever means.
    Cache& Cached() const;
    Vector2 PreferredSize(float width) const;
    const TextLayout& LayOut(const Rect& box) const;

    std::string text;
    bool markup = false;
    mutable std::unique_ptr<Cache> cache;
};

} // namespace Platform
