#pragma once

#include "foundation/promises/Promise.h"
#include "platform/scene/Component.h"

namespace CorvexFramework::Utils::UI {

/// Makes the button on its object start some work, and look busy until that has settled.
class AsyncButton final : public Component {
public:
    using Factory = std::function<IPromise<>()>;

    static void Describe(TypeBuilder<AsyncButton>& type);

    /// The factory is kept for as long as the button: it must hold no plain pointer.
    void Init(Factory factory) { promise = std::move(factory); }

private:
    void WhenCreated() override;
    void WhenEnabled() override { ShowLoading(false); }

    void OnClick();
    void OnSettled();
    void ShowLoading(bool shown);

    Ref<SceneObject> loadingGroup, mainGroup;
    Factory promise;
    bool loading = false;
};

} // namespace CorvexFramework::Utils::UI
