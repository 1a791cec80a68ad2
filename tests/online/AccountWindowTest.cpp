/*
 * Walks through the account window and the online buttons as a player would, on one or more
 * devices that share a backend. Launch() starts a run, SwitchDevice() before it makes that run
 * take place on another device, and Open() shows the window with a callback that records a cloud
 * save being taken over. Tests tap by button name or label and then read the visible texts.
 * Because accounts, links and names live in the backend, they outlast a launch, and the tests
 * compare profile ids to tell whose account is in use.
 */
#include "online/OnlineTest.h"
#include "platform/device/Device.h"
#include "platform/widgets/controls/InputField.h"
#include "support/web/WebServer.h"
#include "ui/dialogs/EnterTextWindow.h"
#include "ui/online/CloudManagerWindow.h"

namespace Testing {
namespace {

using namespace Utils::UI;

constexpr char FacebookName[] = "Alex Skyward";

struct Career : ICloudSave {
    static void Describe(TypeBuilder<Career>& type) {
        type.Base<ICloudSave>().Field("gold", &Career::gold).Field("time", &Career::time);
    }

    std::vector<std::pair<std::string, std::string>> GetValuesDescription() const override {
        // The label `#leaderboard_gold` is a key that the window translates. The value `#ok` looks
        // like one but has to appear unchanged.
        return {{"#leaderboard_gold", std::to_string(gold)}, {"#leaderboard_distance", "#ok"}};
    }
    std::int64_t SaveTimestamp() const override { return time; }

    int gold = 0;
    std::int64_t time = 0;
};

struct AccountWindowTest : OnlineTest {
    AccountWindowTest() { GetTypes().Add<Career>(); }

    void Open() {
        const auto take = [this](const std::shared_ptr<ICloudSave>& save) {
            // The reference cast throws if the window hands over a save of another type than the
            // one it was given.
            takenOver.push_back(dynamic_cast<Career&>(*save).gold);
        };
        Manager()->Show<CloudManagerWindow>(
            CloudManagerWindow::Args{Auth(), Facebook(), &TypeOf<Career>(), take});
        Rest();
    }

    static bool IsOpen() { return Manager()->GetWindow<CloudManagerWindow>()->IsShown(); }

    // Types the name without confirming it, so a test can change the connection before it taps
    // `Done`.
    void TypeName(const std::string& name) {
        TapAndRest("Rename");
        const Ref<EnterTextWindow> dialog = Manager()->GetWindow<EnterTextWindow>();
        dialog->Owner().GetComponentInChildren<InputField>()->SetText(name);
    }

    void UploadSave(int gold, std::int64_t age) {
        Career career;
        career.gold = gold;
        // `age` is in seconds and puts the save that far into the past.
        career.time = GetClock().UnixSeconds() - age;
        Await(Auth()->UploadSaveData(career));
    }

    /// The pieces that stand outside any window.
    void ShowButtons() {
        LoadObjects(R"({"name": "Menu", "components": {"Canvas": {}}, "children": [
            {"components": {"Image": {"color": "#8FD0FF"}, "StackLayout": {"spacing": 16}},
             "children": [{"template": "Templates/Online/ConnectionPanel"},
                          {"template": "Templates/Online/FacebookLoginButton"},
                          {"template": "Templates/Online/LinkFacebookButton"},
                          {"template": "Templates/Online/CloudAuthButton"},
                          {"template": "Templates/Online/LeaderboardButton"}]}]})");
        Step();
    }

    std::vector<int> takenOver;
};

TEST_F(AccountWindowTest, ALinkedAccountIsReachedFromASecondDeviceUntilItIsUnlinked) {
    Launch();
    const std::string account = Auth()->Profile()->Id();
    UploadSave(250, 0);
    Open();
    Photograph("AccountNew");
    TapAndRest("LinkFacebookButton");
    EXPECT_THAT(Texts(), AllOf(Contains("Unlink Facebook"), Contains(FacebookName)));
    Photograph("AccountLinked");

    // The new device logs in to an account of its own, while the Facebook account remains linked
    // to the first.
    SwitchDevice();
    Launch();
    EXPECT_NE(Auth()->Profile()->Id(), account);
    Open();
    TapAndRest("LinkFacebookButton");
    EXPECT_THAT(Texts(), Contains("That Facebook account belongs to another player."));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("linked to another account")));
    TapAndRest("OK");
    TapAndRest("Log out");
    Photograph("AccountLoggedOut");
    // The Facebook login leads back to the first account, so its id and the save with 250 gold are
    // there again.
    TapAndRest("FacebookLogin");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Auth()->Profile()->Id(), account);
    EXPECT_EQ(Await(Auth()->DownloadSaveData<Career>())->gold, 250);

    Open();
    EXPECT_THAT(Texts(), Contains(FacebookName));
    TapAndRest("Unlink Facebook");
    EXPECT_THAT(Texts(), AllOf(Contains("Link Facebook"), Not(Contains(FacebookName))));
    EXPECT_FALSE(Get<IFacebookProfile>()->Profile());
    TapAndRest("Log out");
    // After the unlinking no account belongs to this Facebook login. `Play now` then uses the
    // device's own account, whose id differs.
    TapAndRest("FacebookLogin");
    EXPECT_THAT(Texts(), Contains(StartsWith("No account was found")));
    TapAndRest("OK");
    TapAndRest("Play now");
    EXPECT_FALSE(IsOpen());
    EXPECT_NE(Auth()->Profile()->Id(), account);

    // The link is made while the window is closed, so the window has to read the state anew when
    // it opens.
    Await(Facebook()->LinkAccount());
    Open();
    EXPECT_THAT(Texts(), Contains("Unlink Facebook")) << "after a link made elsewhere";
}

TEST_F(AccountWindowTest, ARenameShowsTheNameThatTheAccountHoldsHoweverItEnds) {
    Launch();
    Await(Auth()->SetDisplayName("Taken"));
    SwitchDevice();
    Launch();
    Open();
    // Describes the window at rest: the name and `Log out` are visible and no waiting text is left
    // over.
    const auto profileOf = [](const char* name) {
        return AllOf(Contains(name), Contains("Log out"), Not(Contains("Please wait…")));
    };

    // The first name is accepted, with its markup shown as plain characters. The second belongs to
    // the account of the other device and is refused, so the first stays visible after both
    // rounds.
    for (const char* name : {"<b>Ace</b>", "Taken"}) {
        TypeName(name);
        TapAndRest("Done");
        Settle();
        EXPECT_THAT(Texts(), profileOf("<b>Ace</b>")) << name;
    }
    TypeName("Unheard");
    // The connection goes after the dialog was opened, so the rename fails at `Done`. While it is
    // gone, tapping `Rename` doesn't open the dialog at all.
    Auth()->NotifyAboutDisconnect();
    TapAndRest("Done");
    EXPECT_THAT(Texts(), profileOf("<b>Ace</b>"));
    TapAndRest("Rename");
    EXPECT_FALSE(Manager()->GetWindow<EnterTextWindow>()->IsShown());

    Launch();
    // Read after a new start, so the name comes from the account and not from what the window last
    // showed.
    EXPECT_EQ(Auth()->Profile()->DisplayName(), "<b>Ace</b>");
    Await(Facebook()->LinkAccount());
    Get<ILocalizationManager>()->SetLanguage(SystemLanguage::Russian);
    Open();
    Photograph("AccountRussian");
    Manager()->GetWindow<CloudManagerWindow>()->SetLoading(true);
    Photograph("AccountLoading");
}

TEST_F(AccountWindowTest, TheCloudSaveIsTakenOverOnlyByItsButton) {
    Launch();
    Open();
    // Nothing has been uploaded yet, so the request ends in a message.
    TapAndRest("DownloadSave");
    EXPECT_THAT(Texts(), Contains(StartsWith("Something went wrong")));
    TapAndRest("OK");

    // 3700 seconds are 1 hour and 100 seconds, shown as 1 h.
    UploadSave(1200, 3700);
    TapAndRest("DownloadSave");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Gold", "1200", "#ok", "Saved 1 h ago"}));
    Photograph("CloudSave");
    TapAndRest("Close");
    EXPECT_THAT(takenOver, IsEmpty());

    Get<ILocalizationManager>()->SetLanguage(SystemLanguage::Russian);
    TapAndRest("DownloadSave");
    Photograph("CloudSaveRussian");
    // Showing and closing the save left `takenOver` empty; this button is what passes it to the
    // callback.
    TapAndRest("Sync");
    EXPECT_THAT(takenOver, ElementsAre(1200));
    TapAndRest("LogOut");
    Photograph("AccountLoggedOutRussian");
}

TEST_F(AccountWindowTest, AConnectThatLeavesThePlayerLoggedOutShowsTheOfflineProfile) {
    Launch();
    Open();
    Auth()->Logout();
    // The logout goes past the window, so its profile has to be filled in again by hand.
    Manager()->GetWindow<CloudManagerWindow>()->FillProfileInfo();
    SetOffline(true);
    TapAndRest("Connect");
    // Closes the message about the failed attempt. The profile beneath must then be the offline
    // one, without the cloud save.
    TapAndRest("OK");
    EXPECT_THAT(Texts(), AllOf(Contains("Offline"), Not(Contains("Cloud save"))));

    SetOffline(false);
    TapAndRest("Connect");
    EXPECT_THAT(Texts(),
                AllOf(Contains("Online"), Contains("Cloud save"), Not(Contains("Connect"))));
}

TEST_F(AccountWindowTest, FacebookCallsSayWhyTheyFail) {
    Launch();
    EXPECT_EQ(AwaitError(Facebook()->UnlinkAccount()), "Facebook account not linked!");
    Await(Facebook()->LinkAccount());
    // The account is still linked but not connected, which gives another error than the unlinked
    // account above.
    Auth()->NotifyAboutDisconnect();
    EXPECT_EQ(AwaitError(Facebook()->UnlinkAccount()),
              "Cannot unlink facebook account! Not connected!");
    Auth()->Logout();
    EXPECT_FALSE(Facebook()->IsLinked());
    EXPECT_FALSE(Facebook()->Profile());

    RefuseFacebookLogins();
    Launch();
    // Login() resolves with a result even when it fails, while linking and unlinking reject their
    // promises.
    EXPECT_EQ(Await(Facebook()->Login()), CloudActionResult::UnknownError);
    EXPECT_EQ(AwaitError(Facebook()->LinkAccount()), "Facebook login failed");

    // Boots the manager without a module for IFacebookProfile. The failures arrive in the same two
    // ways.
    Launch({Use<IFacebookCloudAuthentication, PlayfabFacebookManager>()});
    EXPECT_EQ(Await(Facebook()->Login()), CloudActionResult::UnknownError);
    EXPECT_EQ(AwaitError(Facebook()->LinkAccount()), "IFacebookProfile Module not found");
    EXPECT_EQ(AwaitError(Facebook()->UnlinkAccount()), "IFacebookProfile Module not found");
}

TEST_F(AccountWindowTest, AFacebookLoginLinksThePhoneAndLogsNoSecret) {
    WriteAsset("Configs/PlayfabConfig.json",
               R"({"class": "PlayfabConfig", "titleId": "DEV00", "enableDebugLog": true})");
    Launch();
    Await(Facebook()->LinkAccount());
    for (const auto& [system, line] : {std::pair{"Android 14", "Android device linked: {}"},
                                       std::pair{"iOS 17", "IOS device linked: {}"}}) {
        SwitchDevice();
        Launch();
        // Set before the login, because the system decides which device link is made and logged.
        Service<Device>().operatingSystem = system;
        int logins = 0;
        // Adds 1 for an event at which the account already counts as linked. A total of 1 thus
        // shows both that the event came and that the state was ready by then.
        Facebook()->OnLogin.Add([&] { logins += Facebook()->IsLinked(); });
        EXPECT_EQ(Await(Facebook()->Login()), CloudActionResult::Success);
        // The device link is a request of its own that may outlast the login, and its log line is
        // needed below.
        FinishRequests();
        EXPECT_EQ(logins, 1);
        EXPECT_THAT(TakeLog(Log::Level::Info), AllOf(Contains(line), Each(Not(HasSubstr("dev:")))));
    }
}

TEST_F(AccountWindowTest, TheButtonsFollowTheLoginAcrossRunsAndLanguages) {
    Launch();
    ShowButtons();
    Photograph("Buttons");
    TapAndRest("Log in");
    EXPECT_THAT(Texts(), AllOf(Contains("Log out"), Contains(FacebookName)));

    Launch();
    ShowButtons();
    // The button reads `Log out` right after the new start, so the login of the previous run is
    // restored.
    TapAndRest("Log out");
    EXPECT_THAT(Texts(), AllOf(Contains("Log in"), Not(Contains(FacebookName))));
    TapAndRest("Link Facebook");
    Get<ILocalizationManager>()->SetLanguage(SystemLanguage::Russian);
    // The buttons already on screen have to change their texts with the language, without being
    // built again.
    EXPECT_THAT(Texts(), AllOf(Contains("Выйти"), Contains("Отвязать Facebook")));
    Auth()->NotifyAboutDisconnect();
    Photograph("ButtonsRussian");

    std::string opened;
    // Catches the address instead of opening a browser.
    Service<Device>().urlOpener = [&](const std::string& url) { opened = url; };
    Tap("CloudAuthButton");
    EXPECT_THAT(opened, StartsWith("https://vaultrix.example/user?id="));
}

TEST_F(AccountWindowTest, TheConnectionPanelAlwaysOffersAnotherTry) {
    const auto lost = AllOf(Contains("Connection lost"), Contains("Retry"));
    Launch();
    SetOffline(true);
    Auth()->NotifyAboutDisconnect();
    ShowButtons();
    // Started here and not by the panel's own button: the panel must follow attempts that others
    // make.
    const auto login = Auth()->Login();
    Step();
    Await(login);
    EXPECT_THAT(Texts(), lost) << "after an attempt that another part of the game began";

    WebServer silent;
    silent.ServeSilence("/Client/LoginWithCustomID");
    SetOffline(false);
    // Keeps the real address, which has to be put back before `silent` is destroyed at the end of
    // the test.
    const std::string address = std::exchange(Client().address, silent.Url());
    Client().timeoutSeconds = 0;
    Tap("Retry");
    // Although the client's time-out is 0, the attempt still runs at 4.5 seconds and has been
    // given up by 5.5.
    StepSeconds(4.5);
    EXPECT_THAT(Texts(), AllOf(Contains("Connecting…"), Not(Contains("Retry"))));
    Photograph("ButtonsConnecting");
    StepSeconds(1);
    EXPECT_THAT(Texts(), lost);

    // Lets the held requests end before the client is pointed at the real backend again.
    silent.Release();
    FinishRequests();
    Client().address = address;
    TapAndRest("Retry");
    EXPECT_THAT(Texts(), AllOf(Contains("Online"), Not(Contains("Connection lost"))));
}

TEST_F(AccountWindowTest, WithoutTheirModulesThePiecesHideOrDoNothing) {
    BootWindows({"CloudManagerWindow", "PopUpWindow"});
    ShowButtons();
    EXPECT_THAT(Texts(), AllOf(Not(Contains("Link Facebook")), Not(Contains("Online"))));
    // There is no login module to call, so these taps must simply have no effect.
    Tap("Log in");
    Tap("CloudAuthButton");

    // The arguments hold no services and no callback, so each button has to end in a message that
    // `OK` closes.
    Manager()->Show<CloudManagerWindow>(CloudManagerWindow::Args{});
    Settle();
    for (const char* button : {"Play now", "FacebookLogin"}) {
        Tap(button);
        Settle();
        Tap("OK");
        Settle();
    }

    Launch({OnlineWindows()});
    // The second round shows a window that has been closed once; the Facebook part must stay
    // hidden then too.
    for (int showing = 0; showing < 2; ++showing) {
        Open();
        EXPECT_THAT(Texts(), AllOf(Contains("Log out"), Not(Contains("Link Facebook"))));
        TapAndRest("Close");
    }
}

} // namespace
} // namespace Testing
