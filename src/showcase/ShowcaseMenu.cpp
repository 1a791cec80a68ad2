/*
 * Backs the showcase menu: each row's method opens a framework window or starts a service flow on
 * top of the menu. Services come from Require at the moment of the call, and the menu keeps no
 * state between calls, so the rows work in any order. Where a window or an upload ends later, the
 * method hangs a listener on the returned promise; the question, the text entry and the upload all
 * report through ShowNotice. The upload and the leaderboards take their numbers from the game's
 * Inventory.
 */
#include "showcase/ShowcaseMenu.h"

#include "analytics/consent/PrivacyPolicyProvider.h"
#include "analytics/consent/PrivacyPolicyWindow.h"
#include "backend/leaderboards/ScoresHandler.h"
#include "game/economy/Inventory.h"
#include "kernel/services/cloud/IConfigManager.h"
#include "kernel/services/marketing/IAdsManager.h"
#include "kernel/services/marketing/IRobloxPromoManager.h"
#include "progress/ui/ProgressTrackerWindow.h"
#include "showcase/Require.h"
#include "showcase/ShowcaseSave.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/dialogs/EnterTextWindow.h"
#include "ui/dialogs/LanguageSelectorWindow.h"
#include "ui/dialogs/PopUpMessage.h"
#include "ui/dialogs/PopUpWindow.h"
#include "ui/dialogs/ProcessWindow.h"
#include "ui/online/CloudManagerWindow.h"
#include "ui/online/LeaderboardWindow.h"

namespace Vaultrix::Showcase {

using namespace CorvexFramework::Core;
using namespace CorvexFramework::Utils::UI;

// The strings are the names the methods are registered under. Renaming a method in C++ can leave
// its string alone, but changing a string breaks whatever refers to the method by that name.
void ShowcaseMenu::Describe(TypeBuilder<ShowcaseMenu>& type) {
    type.Base<BaseWnd>()
        .Method("ShowWindow", &ShowcaseMenu::ShowWindow)
        .Method("ShowMessage", &ShowcaseMenu::ShowMessage)
        .Method("ShowLanguages", &ShowcaseMenu::ShowLanguages)
        .Method("ShowNotice", &ShowcaseMenu::ShowNotice)
        .Method("AskQuestion", &ShowcaseMenu::AskQuestion)
        .Method("AskForText", &ShowcaseMenu::AskForText)
        .Method("ShowConsent", &ShowcaseMenu::ShowConsent)
        .Method("ShowAdvertisement", &ShowcaseMenu::ShowAdvertisement)
        .Method("ShowProgress", &ShowcaseMenu::ShowProgress)
        .Method("ShowPromo", &ShowcaseMenu::ShowPromo)
        .Method("ShowAccount", &ShowcaseMenu::ShowAccount)
        .Method("UploadSave", &ShowcaseMenu::UploadSave)
        .Method("ShowLeaderboards", &ShowcaseMenu::ShowLeaderboards);
}

void ShowcaseMenu::ShowWindow(const std::string& className) {
    // The lookup uses the registered class name at run time, so an unknown name gives null and
    // throws before the windows manager is asked for anything.
    const Type* windowType = GetTypes().Find(className);
    if (!windowType)
        throw NotFoundError(fmt::format("There is no window class \"{}\"", className));
    const Ref<IWindowsManager> windows = Require<IWindowsManager>();
    windows->Show(windows->GetWindow(*windowType));
}

void ShowcaseMenu::ShowMessage(const std::string& messageKey) {
    Require<IWindowsManager>()->Show<PopUpWindow>(messageKey);
}

void ShowcaseMenu::ShowLanguages() {
    Require<IWindowsManager>()->Show<LanguageSelectorWindow>(Require<ILocalizationManager>());
}

void ShowcaseMenu::ShowNotice(const std::string& messageKey) {
    Require<IWindowsManager>()->Show<PopUpMessage>(messageKey);
}

void ShowcaseMenu::AskQuestion() {
    // Show returns a more general window, hence the cast. The question and both labels are set
    // only by ShowDialog, so the two calls belong together.
    const auto dialog = Require<IWindowsManager>()->Show<DialogWindow>().As<DialogWindow>();
    dialog->ShowDialog("#are_you_sure", "#yes", "#cancel").Done(this, [this](bool yes) {
        ShowNotice(yes ? "#yes" : "#cancel");
    });
}

void ShowcaseMenu::AskForText() {
    // Only the title and the starting text are given, so the defaults of EnterTextArgs apply: a
    // limit of 12 and a minimum of 3. The typed text then goes to ShowNotice in the place of a
    // message key.
    Require<IWindowsManager>()
        ->Show<EnterTextWindow, EnterTextArgs, std::string>(
            {.titleKey = "showcase_text", .originalText = ""})
        .Done(this, &ShowcaseMenu::ShowNotice);
}

void ShowcaseMenu::ShowConsent() {
    using namespace CorvexFramework::Privacy;
    using Consent = UI::PrivacyPolicyWindow;
    const auto config = Require<IConfigManager>()->GetConfig<PrivacyPolicyConfig>();
    // The window takes finished text rather than a key, because the two links from the config must
    // first be put into the localized message.
    const std::string text = Require<ILocalizationManager>()->GetText(
        config->localizationKey, {config->privacyLink, config->termsOfServiceLink});
    Require<IWindowsManager>()
        ->Show<Consent, Consent::Args, bool>({.acceptedByDefault = true, .messageBody = text})
        .Done([](bool accepted) {
            // Accepting needs no further step here, while declining asks the engine to quit.
            if (!accepted)
                Engine::Current().RequestQuit();
        });
}

void ShowcaseMenu::ShowAdvertisement() {
    Require<IAdsManager>()->ShowRewardedWithLoadingWindow("showcase");
}

void ShowcaseMenu::ShowProgress() {
    using CorvexFramework::ProgressTracker::UI::ProgressTrackerWindow;
    Require<IWindowsManager>()->Show<ProgressTrackerWindow>(Require<IProgressTracker>());
}

void ShowcaseMenu::ShowPromo() {
    Require<IRobloxPromoManager>()->ShowOfferWindow();
}

void ShowcaseMenu::ShowAccount() {
    // The cast is to a reference, so a save of any other class throws std::bad_cast instead of
    // being restored. CloudSaveType below names the same class, and the two must change together.
    const auto restore = [](const std::shared_ptr<ICloudSave>& save) {
        dynamic_cast<const ShowcaseSave&>(*save).Restore();
    };
    Require<IWindowsManager>()->Show<CloudManagerWindow>(
        CloudManagerArgs{.Manager = Require<ICloudAuthentication>(),
                         .Facebook = Require<IFacebookCloudAuthentication>(),
                         .CloudSaveType = &TypeOf<ShowcaseSave>(),
                         .OnSyncCloudSave = restore});
}

void ShowcaseMenu::UploadSave() {
    ShowcaseSave save;
    // A new save holds zeros, so without this step the upload would carry 0 gold and 0 distance.
    save.Capture();
    const IPromise<> upload = Require<ICloudAuthentication>()->UploadSaveData(save);
    // The process window and the notice follow the same promise: the window stays open on a
    // failure, and the notice confirms a success.
    Require<IWindowsManager>()->Show<ProcessWindow>(upload);
    upload.Done(this, [this] { ShowNotice("showcase_saved"); });
}

void ShowcaseMenu::ShowLeaderboards() {
    using CorvexFramework::Playfab::StoredScoresHandler;
    const Scripts::Inventory& inventory = Scripts::Inventory::Instance();
    // Both scores are stored before the post below. The distance is rounded to a whole number, so
    // 12.6 becomes 13.
    StoredScoresHandler::SetScore("distance", RoundToInt(inventory.BestResult()));
    StoredScoresHandler::SetScore("gold", inventory.Gold());

    const Ref<ICloudLeaderboards> leaderboards = Require<ICloudLeaderboards>();
    // Always opens the table even if the post fails. The lambda keeps its own Ref to the
    // leaderboards, since this method has returned by then.
    leaderboards->ForcePostAllScores().Always(this, [leaderboards] {
        Require<IWindowsManager>()->Show<LeaderboardWindow>(leaderboards->GetLeaderboards());
    });
}

} // namespace Vaultrix::Showcase
