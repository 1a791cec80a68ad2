/*
 * Keeps enabled renderers in the Graphics service's list, which is walked once for each camera
 * that is drawn.
 */
#include "platform/graphics/Renderer.h"

#include "platform/graphics/Graphics.h"

namespace Platform {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Base<Component>().Field("layer", &Renderer::layer);
}

void Renderer::WhenEnabled() {
    Service<Graphics>().renderers.push_back(this);
}

void Renderer::WhenDisabled() {
    std::erase(Service<Graphics>().renderers, this);
}

} // namespace Platform
