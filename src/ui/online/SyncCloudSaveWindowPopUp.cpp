/*
 * Presents a downloaded save as a list of named values and a line telling its age, and asks
 * whether to take it over. Each showing refills the widgets from the save passed in, and the
 * button's click settles the result and closes the window.
 */
#include "ui/online/SyncCloudSaveWindowPopUp.h"

#include "kernel/App.h"
#include "kernel/services/IServerTime.h"
#include "platform/widgets/controls/Button.h"
#include "ui/formatting/UIExtentions.h"

namespace CorvexFramework::Utils::UI {

void CloudSaveValueDescription::Describe(TypeBuilder<CloudSaveValueDescription>& type) {
    type.Base<Element>()
        .Field("nameText", &CloudSaveValueDescription::nameText)
        .Field("valueText", &CloudSaveValueDescription::valueText);
}

void CloudSaveValueDescription::OnSetUp(const ValueType& value) {
    nameText->SetKey(value.first);
    valueText->SetText(value.second);
}

void SyncCloudSaveWindowPopUp::Describe(TypeBuilder<SyncCloudSaveWindowPopUp>& type) {
    type.Base<Window>()
        .Field("syncCloudSaveButton", &SyncCloudSaveWindowPopUp::syncCloudSaveButton)
        .Field("cloudSaveValues", &SyncCloudSaveWindowPopUp::cloudSaveValues)
        .Field("saveTimestampText", &SyncCloudSaveWindowPopUp::saveTimestampText);
}

void SyncCloudSaveWindowPopUp::Init(Windows::WindowsManager& manager) {
    Window::Init(manager);
    syncCloudSaveButton->onClick.Add(this, &SyncCloudSaveWindowPopUp::OnSyncCloudSaveClick);
}

void SyncCloudSaveWindowPopUp::OnStartShowing(const std::shared_ptr<ICloudSave>& save) {
    // Without a save, both widgets are emptied so that nothing from an earlier showing remains.
    if (!save) {
        cloudSaveValues->Clear();
        return saveTimestampText->SetText("");
    }
    cloudSaveValues->SetUp<CloudSaveValueDescription>(save->GetValuesDescription());

    IApp& app = *App::Core();
    // Not in integers: the time stamp comes from the cloud, and may be any number.
    const UIExtentions::TimeSpan age(static_cast<double>(app.ServerTime()->Now().Value()) -
                                     static_cast<double>(save->SaveTimestamp()));
    // The age is the server's time minus the save's stamp: 1000 and 940 give 60. A stamp ahead of
    // the server's clock gives a negative age.
    saveTimestampText->SetText(Localize("#saved") + " " +
                               UIExtentions::ToTimeAgoString(age, *app.Local()));
}

void SyncCloudSaveWindowPopUp::OnSyncCloudSaveClick() {
    // The answer is given before the window starts to close, since hiding by itself gives none.
    Resolve(true);
    Hide();
}

} // namespace CorvexFramework::Utils::UI
