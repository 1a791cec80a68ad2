/*
 * Runs the factory's work at a click and shows the loading group in place of the main one until
 * the promise settles. The loading flag covers that whole time, so further clicks start nothing.
 */
#include "ui/widgets/AsyncButton.h"

#include "platform/widgets/controls/Button.h"

namespace CorvexFramework::Utils::UI {

void AsyncButton::Describe(TypeBuilder<AsyncButton>& type) {
    type.Base<Component>()
        .Field("loadingGroup", &AsyncButton::loadingGroup)
        .Field("mainGroup", &AsyncButton::mainGroup);
}

void AsyncButton::WhenCreated() {
    GetComponent<Button>()->onClick.Add(this, &AsyncButton::OnClick);
}

void AsyncButton::OnClick() {
    if (!promise || loading)
        return;
    loading = true;
    try {
        // A copy, since the factory may call Init.
        const IPromise<> work = Factory(promise)();
        ShowLoading(true);
        work.Always(this, &AsyncButton::OnSettled);
    } catch (...) {
        // When the factory throws there is no promise to wait for, so the button is restored here
        // before the exception goes on.
        OnSettled();
        throw;
    }
}

void AsyncButton::OnSettled() {
    ShowLoading(false);
    loading = false;
}

void AsyncButton::ShowLoading(bool shown) {
    loadingGroup->SetActive(shown);
    mainGroup->SetActive(!shown);
}

} // namespace CorvexFramework::Utils::UI
