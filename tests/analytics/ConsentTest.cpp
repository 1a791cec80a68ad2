/*
 * Plays through the consent dialogue as a player would, from the request to the stored answer.
 * Start boots the provider with the window, resource and localization modules it works with, Ask
 * requests consent and notes the reply in `answer`, and Press and ToggleAgreement operate the
 * window's controls. Ask must come before any use of the controls, as they are looked up in the
 * open window.
 */
#include "analytics/RegisterTypes.h"
#include "analytics/consent/PrivacyPolicyProvider.h"
#include "analytics/consent/PrivacyPolicyWindow.h"
#include "modules/RegisterTypes.h"
#include "modules/localization/LocalizationManager.h"
#include "modules/resources/ResourcesManager.h"
#include "modules/storage/JsonSerializator.h"
#include "platform/device/Preferences.h"
#include "platform/widgets/controls/Button.h"
#include "support/AppTest.h"
#include "ui/windows/WindowsManager.h"

namespace Testing {
namespace {

using namespace Privacy;

struct ConsentTest : AppTest {
    ConsentTest() {
        RegisterModulesTypes(GetTypes());
        RegisterAnalyticsTypes(GetTypes());
        UsePackagedAssets();
        // Windows are loaded from a folder that is empty until ProvideWindow fills it, so a test
        // can also run without the window.
        WriteAsset("Modules/Windows.json", R"({"template": "Modules/WindowsManager",
            "components": {"WindowsManager": {"windowsResourcesFolder": "Asked"}}})");
    }

    void ProvideWindow() {
        WriteAsset("Asked/PrivacyPolicyWindow.json",
                   R"({"template": "Windows/PrivacyPolicyWindow"})");
    }

    void Start(const std::string& config = "Configs/PrivacyPolicyConfig") {
        // Each start is a fresh run of the application, while the preferences stay. The test of a
        // remembered consent relies on that.
        RestartEngine();
        Boot({Use<ISerializator, LocalCacheManager::JsonSerializator>(),
              Use<ILocalizationManager, Localization::LocalizationManager>(
                  "Configs/LocalizationConfig"),
              Use<IResourcesManager, ResourcesManager::ResourcesManager>(),
              Use<IWindowsManager, Windows::WindowsManager>(Link::NullPath, "Modules/Windows"),
              Use<IPrivacyPolicyProvider, PrivacyPolicyProvider>(config)});
        // A failed assertion leaves only this function, and the test itself goes on.
        ASSERT_TRUE(StepUntil(&App::Initialized));
    }

    void Ask() {
        // After this an empty `answer` means that the question is still open, as opposed to a
        // refusal.
        answer.reset();
        Get<IPrivacyPolicyProvider>()->Comply().Done([this](bool given) { answer = given; });
        // Gives the window time to open, or the provider time to answer without it.
        StepSeconds(1);
    }

    static Ref<UI::PrivacyPolicyWindow> Window() {
        return Get<IWindowsManager>()->GetWindow<UI::PrivacyPolicyWindow>();
    }

    template <class T>
    static Ref<T> Control(const std::string& name) {
        // Neither the window nor the control is checked for null, so `name` must exist under the
        // content panel.
        return Window()->Owner().Find("Panel/Content/" + name)->GetComponent<T>();
    }

    void Press(const std::string& name) {
        Control<Button>(name)->Submit();
        StepSeconds(1);
    }

    static void ToggleAgreement() { Control<Utils::UI::SimpleToggle>("Agreement")->Toggle(); }

    std::optional<bool> answer;
};

TEST_F(ConsentTest, AsksUntilThePlayerAgreesAndAcceptsThenNeverAgain) {
    ProvideWindow();
    Start();
    Ask();
    // Declining counts even with the agreement switched on.
    ToggleAgreement();
    Press("Decline");
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(Get<IPrivacyPolicyProvider>()->IsInCompliance());

    Ask();
    // The toggle was left on at the last showing and has been reset, so this press does nothing.
    // Two toggles then switch it on and off again, and the next press does nothing either.
    Press("Accept");
    ToggleAgreement();
    ToggleAgreement();
    Press("Accept");
    EXPECT_EQ(answer, std::nullopt) << "Accept needs the toggle, which each showing resets";
    ToggleAgreement();
    Press("Accept");
    EXPECT_EQ(answer, true);
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_EQ(Service<Preferences>().GetInt("privacy_policy_accepted"), 1);

    // The stored 1 answers the question after a restart, and the window stays hidden.
    Start();
    Ask();
    EXPECT_EQ(answer, true);
    EXPECT_FALSE(Window()->IsShown());
}

TEST_F(ConsentTest, TheToggleCanStartSwitchedOn) {
    ProvideWindow();
    WriteAsset("Eager.json",
               R"({"template": "Configs/PrivacyPolicyConfig", "enableToggleByDefault": true})");
    Start("Eager");
    Ask();
    // Accepted without touching the toggle, because the settings switched it on.
    Press("Accept");
    EXPECT_EQ(answer, true);
}

TEST_F(ConsentTest, ConsentThatCannotBeAskedForIsNotGiven) {
    Start();
    Ask();
    // The request is answered with false and not left pending, so a caller that waits for it can
    // go on.
    EXPECT_EQ(answer, false);
    EXPECT_THAT(TakeErrors(), Contains("Cannot ask for consent: PrivacyPolicyWindow not found"));

    ProvideWindow();
    // The window is available this time, but without settings the answer is again false.
    Start(Link::NullPath);
    Ask();
    EXPECT_EQ(answer, false);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PrivacyPolicyConfig")));
}

} // namespace
} // namespace Testing
