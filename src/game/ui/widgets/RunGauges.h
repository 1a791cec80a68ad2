#pragma once

#include "game/common/Namespace.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace Vaultrix::Scripts {

/// The jetpack's fuel.
class ProgressBar final : public Component {
public:
    static void Describe(TypeBuilder<ProgressBar>& type);

    void OnReset();
    void Show(bool show) { Owner().SetActive(show); }
    /// Ignores what lies outside 0 to 1. Once it is all but empty, it says so until OnReset.
    void SetProgress(float fuel);

private:
    Ref<Image> m_Bar;
    Ref<SceneObject> m_OuOfFuelTextObj;
};

/// Keeps the label on its object at the whole metres of this run.
class DistanceMeter final : public Component {
public:
    static void Describe(TypeBuilder<DistanceMeter>& type) { type.Base<Component>(); }

private:
    void WhenEnabled() override { shown.reset(); }
    void AfterFrame() override;

    std::optional<int> shown;
};

} // namespace Vaultrix::Scripts
