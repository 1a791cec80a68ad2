#pragma once

#include "foundation/links/Link.h"

namespace CorvexFramework::Core {

/// Names a scene that is packaged with the application: "Scenes/Main".
class SceneLink : public Link {
public:
    using Link::Link;
    static void Describe(TypeBuilder<SceneLink>& type);

    bool HasValue() const override { return !IsEmpty(); }
    /// The scene's name: the last segment of the path, without its extension.
    std::string ToString() const override;
};

} // namespace CorvexFramework::Core
