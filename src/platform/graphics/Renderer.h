#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class SceneView;

/// Something that cameras see. A subclass that overrides WhenEnabled or WhenDisabled calls these.
class Renderer : public Component {
public:
    /// By convention no camera lists it.
    static constexpr int HiddenLayer = -1;

    static void Describe(TypeBuilder<Renderer>& type);

    /// Only cameras that list this layer draw it.
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    /// Adds what it shows to one camera's view. Called only in frames that are drawn.
    virtual void Draw(SceneView& view) = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    int layer = 0;
};

} // namespace Platform
