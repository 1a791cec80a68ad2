/*
 * Swaps an image and a loading icon while a texture is on its way. SetUp hides the image and shows
 * the icon, Show sets the texture and swaps them back, and EachFrame turns the icon while it is
 * active.
 */
#include "ui/widgets/DownloadabeRawImage.h"

#include "ui/widgets/Rotator.h"

namespace CorvexFramework::Utils::UI {

void DownloadabeRawImage::Describe(TypeBuilder<DownloadabeRawImage>& type) {
    type.Base<Component>()
        .Field("loadingIcon", &DownloadabeRawImage::loadingIcon)
        .Field("fallbackTexture", &DownloadabeRawImage::fallbackTexture);
}

void DownloadabeRawImage::SetUp(const IPromise<Ref<Texture>>& texture) {
    if (!image)
        image = GetComponent<RawImage>();
    // Counted before the test for an absent promise, so that case also cancels an earlier request.
    // If request 1 finishes after request 2 was made, 1 no longer equals latestRequest and its
    // texture is dropped.
    const unsigned request = ++latestRequest;
    if (!texture)
        return Show(fallbackTexture);

    SetLoading(true);
    texture.Done(this, [this, request](const Ref<Texture>& loaded) {
        if (request == latestRequest)
            Show(loaded);
    });
}

void DownloadabeRawImage::EachFrame() {
    if (loadingIcon && loadingIcon->IsActive())
        Rotator::Turn(loadingIcon->GetTransform());
}

void DownloadabeRawImage::Show(const Ref<Texture>& texture) {
    image->SetTexture(texture);
    SetLoading(false);
}

void DownloadabeRawImage::SetLoading(bool loading) {
    image->SetEnabled(!loading);
    if (loadingIcon)
        loadingIcon->SetActive(loading);
}

} // namespace CorvexFramework::Utils::UI
