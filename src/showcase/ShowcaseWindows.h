#pragma once

#include "game/common/Namespace.h"
#include "ui/windows/Window.h"

namespace Vaultrix::Showcase {

/// Holds the online widgets that belong to no window of the framework. They need no code.
class ConnectionWindow final : public CorvexFramework::Windows::Window {
public:
    static void Describe(TypeBuilder<ConnectionWindow>& type) { type.Base<Window>(); }
};

/// Shows a template that is not packaged, but comes in a downloaded bundle.
class PostcardWindow final : public CorvexFramework::Windows::Window {
public:
    static void Describe(TypeBuilder<PostcardWindow>& type);

private:
    void OnStartShowing() override;
    void ShowPostcard(const Ref<SceneObject>& source);

    /// The template's path in its bundle.
    std::string path;
    Ref<SceneObject> frame;
    /// One of these shows once the load has ended.
    Ref<SceneObject> loadedState, missingState;

    Ref<SceneObject> postcard;
};

} // namespace Vaultrix::Showcase
