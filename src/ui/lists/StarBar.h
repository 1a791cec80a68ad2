#pragma once

#include "ui/lists/ElementSet.h"

namespace CorvexFramework::Utils::UI {

/// One star, lit or not.
class StarElement final : public ElementFor<bool> {
public:
    static void Describe(TypeBuilder<StarElement>& type);

private:
    void OnClicked() override {}
    void OnSetUp(const bool& lit) override { activeStar->SetActive(lit); }

    Ref<SceneObject> activeStar;
};

struct StarCount {
    int current = 0, total = 0;
};

/// A row of `total` stars, of which the first `current` are lit.
class StarBar final : public ElementFor<StarCount> {
public:
    static void Describe(TypeBuilder<StarBar>& type);

private:
    void OnClicked() override {}
    void OnSetUp(const StarCount& stars) override;

    Ref<ElementSet> starsSet;
};

} // namespace CorvexFramework::Utils::UI
