#pragma once

#include "foundation/promises/Promise.h"
#include "platform/widgets/Image.h"

namespace CorvexFramework::Utils::UI {

/// Fills the RawImage on its object with a texture that comes later, and spins an icon until then.
class DownloadabeRawImage final : public Component {
public:
    static void Describe(TypeBuilder<DownloadabeRawImage>& type);

    /// An absent promise shows the fallback; a rejected one leaves the icon turning. Only the
    /// latest call counts, so a reused row never gets the picture of its earlier value.
    void SetUp(const IPromise<Ref<Texture>>& texture);

private:
    void EachFrame() override;

    void Show(const Ref<Texture>& texture);
    void SetLoading(bool loading);

    /// Optional.
    Ref<SceneObject> loadingIcon;
    Ref<Texture> fallbackTexture;
    Ref<RawImage> image;
    unsigned latestRequest = 0;
};

} // namespace CorvexFramework::Utils::UI
