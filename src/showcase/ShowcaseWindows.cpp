/*
 * Loads a postcard template from a bundle whenever its window starts to show, then displays either
 * the clone or the missing state.
 */
#include "showcase/ShowcaseWindows.h"

#include "kernel/bundles/AssetBundleLinks.h"

namespace Vaultrix::Showcase {

using namespace CorvexFramework::Core;

void PostcardWindow::Describe(TypeBuilder<PostcardWindow>& type) {
    type.Base<Window>()
        .Field("path", &PostcardWindow::path)
        .Field("frame", &PostcardWindow::frame)
        .Field("loadedState", &PostcardWindow::loadedState)
        .Field("missingState", &PostcardWindow::missingState);
}

void PostcardWindow::OnStartShowing() {
    SceneObjectBundleLink(path).GetValueAsync().Always(this, &PostcardWindow::ShowPostcard);
}

void PostcardWindow::ShowPostcard(const Ref<SceneObject>& source) {
    // Cloned once and kept: a later showing reuses the postcard, and it still counts as loaded if
    // that load brings no source.
    if (source && !postcard)
        postcard = source->Clone(frame);
    loadedState->SetActive(bool(postcard));
    missingState->SetActive(!postcard);
}

} // namespace Vaultrix::Showcase
