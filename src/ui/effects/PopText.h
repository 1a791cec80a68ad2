#pragma once

#include "kernel/services/IViewFactory.h"
#include "platform/base/Curve.h"
#include "platform/graphics/text/WorldText.h"

namespace CorvexFramework::Utils {

/// A text in the world that rises, grows and fades as the view factory drives it. When it has
/// finished it stays as it is, until it is returned to its pool.
class PopText final : public Component, public virtual IView {
public:
    static void Describe(TypeBuilder<PopText>& type);

    void SetUp(const Ref<IViewFactory>&) {}
    void Show(std::string message, Vector3 point, const Quaternion& rotation);

    void Process(float deltaTime) override;
    Ref<SceneObject> GetRoot() const override { return &Owner(); }

    void Init(const Ref<Pooling::IPool>& owningPool) override { pool = owningPool; }
    /// It stays hidden until Show.
    void TakeFromPool() override {}
    void ReturnToPool() override;
    int InitialPoolCapacity() const override { return 100; }
    bool Active() const override { return false; }
    void Dispose() override { Owner().Destroy(); }

private:
    void ShowLook(float progress);

    Ref<WorldText> text;
    /// These three run over times from 0 to 1; `flyUpCurve` gives the share of the rise.
    Gradient gradient;
    Curve flyUpCurve, scaleCurve;
    float duration = 1;
    /// The whole rise, in metres.
    float speed = 1;

    Ref<Pooling::IPool> pool;
    float time = 1;
    /// Where it was shown.
    Vector3 pos{0};
};

} // namespace CorvexFramework::Utils
