#pragma once

#include "platform/graphics/Renderer.h"
#include "platform/graphics/text/TextLayout.h"

namespace Platform {

/// Text in its object's xy plane, to be read by a camera that looks along the object's z axis.
/// Sizes are metres, and markup is not read.
class WorldText final : public Renderer, public TextStyle {
public:
    static void Describe(TypeBuilder<WorldText>& type);

    WorldText();

    const std::string& Text() const { return text; }
    /// Costs nothing until the text is drawn.
    void SetText(std::string newText) { text = std::move(newText); }
    void SetColor(Color newColor) { color = newColor; }

    void Draw(SceneView& view) override;

private:
    float PixelsPerEm(const SceneView& view) const;

    std::string text;
    Color color;
    /// Of its box, which is centred on the object.
    Vector2 size{0};
};

} // namespace Platform
