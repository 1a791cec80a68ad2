#pragma once

#include "kernel/services/cloud/ICloudAuthentication.h"
#include "ui/lists/ElementSet.h"
#include "ui/widgets/LocalizedText.h"
#include "ui/windows/Window.h"

namespace CorvexFramework::Utils::UI {

/// One value of a save: the localization key of its name, and its text.
class CloudSaveValueDescription final : public ElementFor<std::pair<std::string, std::string>> {
public:
    static void Describe(TypeBuilder<CloudSaveValueDescription>& type);

private:
    void OnClicked() override {}
    void OnSetUp(const ValueType& value) override;

    Ref<LocalizedText> nameText;
    Ref<Label> valueText;
};

/// Lists a save and resolves true when the player takes it over. Closing it settles nothing.
class SyncCloudSaveWindowPopUp final
    : public Windows::WindowWithArgsAndResult<std::shared_ptr<ICloudSave>, bool> {
public:
    static void Describe(TypeBuilder<SyncCloudSaveWindowPopUp>& type);

private:
    void Init(Windows::WindowsManager& manager) override;
    void OnStartShowing(const std::shared_ptr<ICloudSave>& save) override;

    void OnSyncCloudSaveClick();

    Ref<Button> syncCloudSaveButton;
    Ref<ElementSet> cloudSaveValues;
    Ref<Label> saveTimestampText;
};

} // namespace CorvexFramework::Utils::UI
