#pragma once

#include "kernel/services/IWindow.h"
#include "platform/scene/Component.h"

namespace CorvexFramework::Windows {

/// The bar that comes and goes with the screens that ask for it. Its object needs a Canvas.
class TopBar : public Component, public virtual ITopBar {
public:
    static void Describe(TypeBuilder<TopBar>& type);

    void Init() override;
    bool IsShown() const override { return shown; }
    void SetShown(bool nowShown) override;
    Ref<RectTransform> GetRectTransform() const override;

    Ref<Canvas> GetCanvas() const;

protected:
    virtual void Hide();
    virtual void Show();
    /// Once, when every module is up.
    virtual void OnInit() {}

private:
    bool shown = false;
};

} // namespace CorvexFramework::Windows
