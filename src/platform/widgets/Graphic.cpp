/*
 * Reports a drawn component's colour and hit flag to the type system, and answers hit queries with
 * its whole rectangle or nothing.
 */
#include "platform/widgets/Graphic.h"

namespace Platform {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Base<Component>().Field("color", &Graphic::color).Field("takesHits", &Graphic::takesHits);
}

std::vector<Rect> Graphic::HitAreas(const Rect& rect) const {
    return takesHits ? std::vector{rect} : std::vector<Rect>();
}

} // namespace Platform
