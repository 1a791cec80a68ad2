/*
 * Registers the style's fields by name for reflection. WorldText names TextStyle as a base in its
 * own Describe, so a field left out here would be unknown to reflection there too.
 */
#include "platform/graphics/text/TextStyle.h"

namespace Platform {

void TextStyle::Describe(TypeBuilder<TextStyle>& type) {
    type.Field("fontSize", &TextStyle::fontSize)
        .Field("minFontSize", &TextStyle::minFontSize)
        .Field("bold", &TextStyle::bold)
        .Field("align", &TextStyle::align)
        .Field("verticalAlign", &TextStyle::verticalAlign)
        .Field("wrap", &TextStyle::wrap)
        .Field("lineSpacing", &TextStyle::lineSpacing)
        .Field("outline", &TextStyle::outline)
        .Field("outlineColor", &TextStyle::outlineColor)
        .Field("shadow", &TextStyle::shadow);
}

} // namespace Platform
