#pragma once

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"

namespace Platform {

/// Every graphic of the running canvases as it stands at one moment, from back to front. Drawing
/// and hit testing both read this, so they cannot disagree. Do not keep one beyond the frame.
class DisplayList {
public:
    /// What an object hands down to those below it.
    struct Context {
        /// In pixels.
        Rect clip;
        Color tint;
        int order = 0;
        bool takesHits = true, interactable = true, runsWhilePaused = false;
    };

    struct Item : Context {
        const Graphic* graphic;
        Placement placement;

        bool IsVisible() const;
        bool IsHitAt(Vector2 pixel) const;
    };

    explicit DisplayList(std::span<const Ref<Canvas>> canvases);

    std::span<const Item> Items() const { return items; }

    /// The frontmost item that takes a hit there; null when there is none.
    const Item* HitTest(Vector2 pixel) const;

private:
    void Add(const SceneObject& object, const Placement& placement, Context context);

    std::vector<Item> items;
};

} // namespace Platform
