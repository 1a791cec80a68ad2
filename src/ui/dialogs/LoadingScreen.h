#pragma once

#include "kernel/services/ILoadingScreen.h"
#include "platform/scene/Component.h"

namespace Platform {
class Image;
class Label;
} // namespace Platform

namespace CorvexFramework::Utils::UI {

/// Comes and goes at once. Its bar eases towards the latest progress.
class LoadingScreen final : public Component, public virtual ILoadingScreen {
public:
    static void Describe(TypeBuilder<LoadingScreen>& type);

    IPromise<> Show() override;
    IPromise<> Hide() override;
    void SetLoadProgress(float progress) override { currentLoadingProgress = progress; }
    void SetVersion(const std::string& version) override;

private:
    void EachFrame() override;

    /// Both are optional.
    Ref<Image> loadingBar;
    Ref<Label> versionText;
    float currentLoadingProgress = 0;
};

} // namespace CorvexFramework::Utils::UI
