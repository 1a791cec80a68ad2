/*
 * Covers signing in, the stored profile, the log and cloud saves of the account manager. Some
 * tests use the fixture's backend through BootOnline and BootOffline, where data written by one
 * call can be read by a later one. Others use BootAgainst with `web`, whose scripted replies
 * produce answers a working backend would not give and whose recorded requests show what was sent.
 * Being logged in means having a profile, perhaps a stored one, while being connected means that a
 * login has succeeded in this run.
 */
#include "backend/account/PlayfabAuthManager.h"
#include "foundation/utilities/SecurityUtil.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/graphics/pictures/Texture.h"
#include "platform/scene/assets/Resources.h"
#include "support/BackendTest.h"
#include "support/web/WebServer.h"

namespace Testing {
namespace {

using namespace Playfab;
using Result = CloudActionResult;

constexpr char LoginPath[] = "/Client/LoginWithCustomID";
// The ticket and the custom identifier contain the word "secret", so tests can search the log and
// the preferences for it.
constexpr char LoginAnswer[] = R"({"code":200,"data":{"SessionTicket":"secret-ticket",
    "InfoResultPayload":{"PlayerProfile":{"PlayerId":"P1"},
                         "AccountInfo":{"CustomIdInfo":{"CustomId":"secret-id"}}}}})";

// The smallest save that works. `level` is its only described field, so it is stored as
// {"level":1}.
struct Campaign : ICloudSave {
    static void Describe(TypeBuilder<Campaign>& type) {
        type.Base<ICloudSave>().Field("level", &Campaign::level);
    }

    std::vector<std::pair<std::string, std::string>> GetValuesDescription() const override {
        return {};
    }
    std::int64_t SaveTimestamp() const override { return 0; }

    int level = 1;
};

struct AccountTest : BackendTest {
    AccountTest() { GetTypes().Add<Campaign>(); }

    static Ref<PlayfabAuthManager> Account() { return Get<PlayfabAuthManager>(); }

    // `members` must not be empty, because a comma stands before it.
    void Configure(const std::string& members) {
        WriteAsset("Configs/PlayfabConfig.json",
                   R"({"class": "PlayfabConfig", "titleId": "DEV00", )" + members + "}");
    }

    std::string AdvertisingId() const {
        // Throws if the file does not exist, so call it only after a boot that has written it.
        return std::string(Text::Trim(Files::Read(DataFolder() / "advertising-id.txt").value()));
    }

    int SavedLevel() {
        // The factory supplies a save at level 1, so any other level must have come from the
        // cloud.
        return Await(Auth()->GetSaveData<Campaign>([] { return std::make_shared<Campaign>(); }))
            ->level;
    }

    std::vector<WebRequest> Logins() const {
        // Works on a copy, so the server's own record stays complete.
        std::vector<WebRequest> logins = web.Requests();
        std::erase_if(logins, [](const WebRequest& each) { return each.target != LoginPath; });
        return logins;
    }

    WebServer web;
};

TEST_F(AccountTest, TheDeviceKeepsItsAccountAndKnowsItOffline) {
    // A device that has never signed in has no profile to fall back on.
    BootOffline();
    EXPECT_FALSE(Auth()->LoggedIn());

    BootOnline();
    ASSERT_TRUE(Auth()->Connected().Value());
    const std::string id = Auth()->Profile()->Id();
    // The refused name does not get in the way of the next one.
    EXPECT_EQ(Await(Auth()->SetDisplayName("x")), SetDisplayNameResult::UnknownError);
    EXPECT_EQ(Await(Auth()->SetDisplayName("Runner")), SetDisplayNameResult::Success);
    EXPECT_EQ(Auth()->Profile()->DisplayName(), "Runner");

    BootOnline();
    // The profile comes from storage here: its identifier and name are known, but a change that
    // needs the server is rejected.
    BootOffline();
    ASSERT_TRUE(Auth()->LoggedIn());
    EXPECT_FALSE(Auth()->Connected().Value());
    EXPECT_EQ(Auth()->Profile()->Id(), id);
    EXPECT_EQ(Auth()->Profile()->DisplayName(), "Runner");
    EXPECT_EQ(AwaitError(Auth()->SetDisplayName("Other")), "Not connected");

    SwitchDevice();
    BootOnline();
    EXPECT_NE(Auth()->Profile()->Id(), id);
    // The new device has an account of its own and can still read the old one by its identifier.
    EXPECT_EQ(Await(Account()->GetProfile(id)).DisplayName, "Runner");
}

TEST_F(AccountTest, ALoginRaisesItsEventsInOrderAndLogoutForgetsIt) {
    // Booting offline keeps the login from happening before the listeners are attached.
    BootOffline();
    SetOffline(false);
    std::vector<std::string> seen;
    Auth()->OnLoginAttempt.Add([&] { seen.push_back("attempt"); });
    // Tells "login" from "no profile", which proves that the profile is in place when the event is
    // raised.
    Auth()->OnLogin.Add([&] { seen.push_back(Auth()->LoggedIn() ? "login" : "no profile"); });
    Auth()->Connected().OnValueChanged.Add([&](bool) { seen.push_back("connected"); });
    Auth()->OnLogout.Add([&] { seen.push_back("logout"); });

    EXPECT_EQ(Await(Auth()->Login()), Result::Success);
    // Already logged in, so it settles at once and adds no second "attempt" to the list.
    EXPECT_FALSE(Auth()->Login().IsPending());
    Auth()->Logout();
    EXPECT_THAT(seen, ElementsAre("attempt", "login", "connected", "logout"));
    // Logging out also removes the stored profile, so a later offline boot cannot bring it back.
    EXPECT_FALSE(Service<Preferences>().HasKey("PlayfabProfile"));
    EXPECT_EQ(AwaitError(Auth()->UploadSaveData(Campaign())), "PLAYFAB: Not logged in");
    EXPECT_EQ(AwaitError(Auth()->GetData("key")), BackendClient::NotLoggedInMessage);
}

TEST_F(AccountTest, ChoosesTheIdentifierThatTheSettingsAndTheDeviceAllow) {
    web.Serve(LoginPath, {LoginAnswer});
    // Each call boots again and reads the identifier from the newest login that the server
    // received.
    const auto identifierSent = [&] {
        BootAgainst(web.Url());
        return Json::Parse(Logins().back().body)["CustomId"].AsString();
    };
    const std::string byDefault = identifierSent();
    EXPECT_EQ(byDefault, AdvertisingId());

    const std::string deviceId = Service<Device>().Identifier();
    RestartEngine();
    // Set between the restart and the boot, so that the login already meets it.
    Service<Device>().hasAdvertisingIdentifier = false;
    EXPECT_EQ(identifierSent(), deviceId);
    RestartEngine();
    Service<Device>().isEditor = true;
    EXPECT_EQ(identifierSent(), "editor_test");
    // With advertising identifiers turned off in the settings, the device's own identifier is
    // sent.
    Configure(R"("useAdvertisementdIdForAuth": false)");
    EXPECT_EQ(identifierSent(), deviceId);
}

TEST_F(AccountTest, WaitsFiveSecondsForAnAdvertisingIdentifierThatNeverComes) {
    web.Serve(LoginPath, {LoginAnswer});
    // Takes the device's callbacks out of the frame phase, so the advertising identifier never
    // arrives.
    Engine::Current().At(FramePhase::Requests).RemoveAllOf(&Service<Device>());
    BootAgainst(web.Url());
    // The wait is limited: after five seconds the login goes ahead with the device's identifier.
    EXPECT_NEAR(GetClock().RealTime(), 5, 0.2);
    EXPECT_EQ(Json::Parse(Logins().at(0).body)["CustomId"].AsString(),
              Service<Device>().Identifier());
}

TEST_F(AccountTest, OnlyALoginDownloadsTheAvatarAndAFailureLeavesItPending) {
    const std::string picture = GetResources().ReadFile("Sprites/Icons/Coin.png").value();
    web.Serve("/avatar", {picture});
    // Adds the picture's address to the player profile in the scripted answer, right after the
    // identifier.
    web.Serve(LoginPath, {Text::Replace(LoginAnswer, R"("P1")",
                                        R"("P1","AvatarUrl":")" + web.Url("/avatar") + '"')});
    BootAgainst(web.Url());
    EXPECT_EQ(Await(Auth()->Profile()->Avatar())->Width(), Texture::FromBytes(picture)->Width());

    // The login now fails, which leaves the profile stored by the first boot. Its avatar is not
    // fetched, and the promise stays pending.
    web.Serve(LoginPath, {"", 502});
    BootAgainst(web.Url());
    FinishRequests();
    EXPECT_TRUE(Auth()->Profile()->Avatar().IsPending()) << "the stored profile";

    const PlayerProfileModel missing{.AvatarUrl = web.Url("/missing")};
    Auth()->ProcessExternalLogin(PlayfabProfile::Payload{missing}, Promise<Result>::Create());
    FinishRequests();
    // The download was attempted, so the avatar is pending because of the missing picture and not
    // for want of a request.
    EXPECT_EQ(web.Requests().back().target, "/missing");
    EXPECT_TRUE(Auth()->Profile()->Avatar().IsPending());
}

TEST_F(AccountTest, StartsAndReportsTheReasonWhateverTheServerAnswers) {
    const struct {
        WebReply reply;
        const char* reason;
    } cases[] = {
        {{R"({"code":400,"error":"AccountDeleted","errorCode":1322})", 400}, "AccountNotFound"},
        {{R"({"code":400,"error":"AccountBanned","errorCode":1002})", 400}, "UnknownError"},
        {{R"({"code":200,"data":{"SessionTicket":"t"}})"}, "PLAYFAB: Empty payload!"},
        {{R"({"code":200,"data":{"InfoResultPayload":{}}})"}, "UnknownError"},
        {{R"({"code":200,"data":{"SessionTicket":7}})"}, "UnknownError"},
        {{"<html>\xff"}, "UnknownError"},
        {{"", 502}, "UnknownError"}};
    for (const auto& [reply, reason] : cases) {
        web.Serve(LoginPath, reply);
        BootAgainst(web.Url());
        const auto guarded = Promise<>::Create();
        // The action would resolve the promise. A failed login rejects the same promise with its
        // reason, so one promise covers both ways out.
        Auth()->CheckLogin([guarded] { guarded.Resolve(); }, guarded);
        EXPECT_EQ(AwaitError(guarded), reason) << reply.body;
        EXPECT_FALSE(Auth()->LoggedIn()) << reply.body;
    }
}

TEST_F(AccountTest, AnAnswerAfterTheTimeoutStillLogsIn) {
    // The answer stalls until Release, so the boot has to go on without it.
    web.Serve(LoginPath, {.body = LoginAnswer, .stallAfter = 1});
    patience = 0;
    BootAgainst(web.Url());
    // The boot gives up waiting after five seconds and carries on logged out.
    EXPECT_NEAR(GetClock().RealTime(), 5, 0.2);
    EXPECT_FALSE(Auth()->LoggedIn());

    web.Release();
    patience = 60;
    // The late answer is still accepted and logs the player in.
    FinishRequests();
    EXPECT_TRUE(Auth()->Connected().Value());
    // The profile is stored without the ticket and without the custom identifier, both of which
    // contain "secret".
    EXPECT_THAT(Service<Preferences>().GetString("PlayfabProfile"),
                AllOf(HasSubstr("P1"), Not(HasSubstr("secret"))));
}

TEST_F(AccountTest, TheLogHoldsNoSecretEvenWhenTheServerRepeatsOne) {
    Configure(R"("enableDebugLog": true)");
    web.Serve(LoginPath, {LoginAnswer});
    BootAgainst(web.Url());
    // Set up after the boot, because the reply repeats the advertising identifier, which is read
    // from a file. The request fails with a message that holds both values.
    web.Serve("/Client/GetUserData",
              {R"({"error":"E","errorCode":1,"errorMessage":"secret-ticket of )" + AdvertisingId() +
                   R"("})",
               400});
    AwaitError(Auth()->GetData("key"));
    Step(2);

    const std::vector<std::string> lines = TakeLog(Log::Level::Info);
    EXPECT_THAT(lines, Contains(StartsWith("PLAYFAB: Logged in using custom device id")));
    // Each of the two values is masked where it stood, and the rest of the message stays readable.
    // Finding these lines also proves that debug logging was on, so the check below does not pass
    // on an empty log.
    EXPECT_THAT(lines, Contains("PLAYFAB: Cannot get data: *** of ***"));
    EXPECT_THAT(lines, Each(AllOf(Not(HasSubstr("secret")), Not(HasSubstr(AdvertisingId())))));
}

TEST_F(AccountTest, ARefusedTicketIsReplacedAtTheNextLogin) {
    web.Serve(LoginPath, {LoginAnswer});
    web.Serve("/Client/GetTitleData",
              {R"({"error":"InvalidSessionTicket","errorCode":1100})", 401});
    BootAgainst(web.Url());
    EXPECT_EQ(AwaitError(Account()->GetTitleData("key")), "InvalidSessionTicket");
    // A refused ticket ends the connection at once, so the next guarded call has to log in again.
    EXPECT_FALSE(Auth()->Connected().Value());

    // The periodic syncs come through here, and nothing else would ask for a login.
    const auto guarded = Promise<>::Create();
    Auth()->CheckLogin([guarded] { guarded.Resolve(); }, guarded);
    Await(guarded);
    // One login from the boot and one from the guarded call.
    EXPECT_THAT(Logins(), SizeIs(2));
    EXPECT_EQ(Await(Auth()->Login()), Result::Success);
    // The new ticket is in use, so this login succeeds without another request.
    EXPECT_THAT(Logins(), SizeIs(2));
}

TEST_F(AccountTest, WithoutATitleItFailsAndSendsNothing) {
    // The settings exist but lack the title identifier.
    WriteAsset("Configs/PlayfabConfig.json", R"({"class": "PlayfabConfig"})");
    BootAgainst(web.Url());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("PlayfabAuthManager is not configured")));
    // Fails with a result and does not reject, so callers handle it like any other failed login.
    EXPECT_EQ(Await(Auth()->Login()), Result::UnknownError);
    EXPECT_THAT(Logins(), IsEmpty());
}

TEST_F(AccountTest, OnlyAFreshDeviceTakesTheCloudSave) {
    BootOnline();
    // Neither the device nor the cloud has a save yet, so the factory's is used and then uploaded,
    // as the stored text shows.
    EXPECT_EQ(SavedLevel(), 1);
    FinishRequests();
    EXPECT_EQ(Await(Auth()->GetData("save_data")), R"({"level":1})");

    Await(Auth()->UploadData("save_data", R"({"level":9})"));
    // The cloud now holds level 9, but the device already has a save and keeps it.
    EXPECT_EQ(SavedLevel(), 1);
    SwitchDevice(true);
    BootOnline();
    EXPECT_EQ(SavedLevel(), 9);
}

TEST_F(AccountTest, AFailedDownloadDoesNotEraseTheCloudSave) {
    BootOnline();
    Await(Auth()->UploadData("save_data", R"({"level":9})"));

    SetOffline(true);
    // Started while offline, so the download fails although the connection is back before the
    // result is awaited.
    const auto save = Auth()->GetSaveData<Campaign>([] { return std::make_shared<Campaign>(); });
    SetOffline(false);
    EXPECT_EQ(Await(save)->level, 1);
    // Leaves time for an upload of the level 1 save, if there were one. A save created after a
    // failed download must not overwrite the 9 in the cloud.
    FinishRequests();
    EXPECT_EQ(Await(Auth()->DownloadSaveData<Campaign>())->level, 9);
}

TEST_F(AccountTest, RejectsACloudSaveThatCannotBeUsed) {
    BootOnline();
    const auto errorFor = [&](const std::string& text) {
        Await(Auth()->UploadData("save_data", text));
        return AwaitError(Auth()->DownloadSaveData<Campaign>());
    };
    // Asked before anything is uploaded, so the key itself is missing. This differs from the empty
    // text tried next.
    EXPECT_EQ(AwaitError(Auth()->DownloadSaveData<Campaign>()),
              "Cannot get data with key save_data");
    EXPECT_EQ(errorFor(""), "PLAYFAB: parse Playfab save data");
    EXPECT_EQ(errorFor("null"), "PLAYFAB: Cannot parse Playfab save data: null");
    // AwaitError gives "(resolved)" for a promise that did not fail. Only the failure is checked,
    // since the rest of the text is the parser's.
    EXPECT_NE(errorFor("{"), "(resolved)");
    // Of the failures above only the broken JSON is logged as an error. The others are reported
    // through the promise alone.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("PLAYFAB: Cannot parse Playfab save data: {")));
    // A type that does not implement the save interface is rejected with a message that names it.
    EXPECT_THAT(AwaitError(Auth()->DownloadSaveData(TypeOf<PlayfabProfile>())),
                HasSubstr("PlayfabProfile should implement"));
}

TEST_F(AccountTest, TheWebPageIsOpenedWithTheLatestIdentifierEncrypted) {
    BootOffline();
    std::vector<std::string> opened;
    // Catches the addresses, so that no browser is opened.
    Service<Device>().urlOpener = [&](const std::string& url) { opened.push_back(url); };
    // Before a login there is no identifier to pass on, so the plain page is opened.
    Auth()->OpenWebInterface();
    SetOffline(false);
    Await(Auth()->Login());
    // The newly linked identifier takes the place of the one used for the login and appears,
    // encrypted, in the second address.
    Await(Account()->LinkNewCustomId("second-id"));
    Auth()->OpenWebInterface();
    EXPECT_THAT(opened, ElementsAre("https://vaultrix.example",
                                    "https://vaultrix.example/user?id=" +
                                        SecurityUtil::Encrypt("second-id") + "&titleId=DEV00"));
}

TEST_F(AccountTest, AnExternalLoginNeedsAPayloadButNoPlayerProfile) {
    BootOffline();
    const auto refused = Promise<Result>::Create(), accepted = Promise<Result>::Create();
    // A value of another type is treated like a missing payload.
    Auth()->ProcessExternalLogin(42, refused);
    EXPECT_EQ(AwaitError(refused), "PLAYFAB: Empty payload!");
    // A payload with nothing in it is enough to log in, and gives a profile with an empty
    // identifier.
    Auth()->ProcessExternalLogin(PlayfabProfile::Payload(), accepted);
    EXPECT_EQ(Await(accepted), Result::Success);

    const Ref<ICloudProfile> profile = Auth()->Profile();
    EXPECT_EQ(profile->Id(), "");
    // The name is still loading when the profile is linked and arrives only after the link is
    // gone. The late answer must not restore the link.
    const auto name = Promise<std::string>::Create();
    const auto facebook = std::make_shared<FacebookProfile>();
    facebook->Id = "42";
    facebook->Name = name;
    profile->LinkFacebookProfile(facebook);
    EXPECT_TRUE(profile->LinkedToFacebook());
    profile->UnlinkFacebookProfile();
    name.Resolve("Too Late");
    EXPECT_EQ(profile->GetFacebookProfile(), nullptr);
}

} // namespace
} // namespace Testing
