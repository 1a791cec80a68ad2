/*
 * Works the tracker's window with pointer events and checks the texts and controls a player could
 * see. Start boots against the server and then shows a screen with the opening button. A click
 * waits for its requests and animations, so the next check meets a settled window. Progress is
 * added directly to the tracker, and an open window has to follow it.
 */
#include "kernel/services/ILocalizationManager.h"
#include "kernel/services/IWindowsManager.h"
#include "platform/widgets/Widgets.h"
#include "progress/ProgressTest.h"
#include "ui/lists/StarBar.h"
#include "ui/windows/WindowsManager.h"

namespace Testing {
namespace {

/// The packaged window, worked by the pointer.
class ProgressWindowTest : public ProgressTest {
protected:
    void Start(std::vector<ModuleLink> modules = Modules()) {
        Service<Device>().language = SystemLanguage::English;
        // The packaged folder also holds windows whose classes this program lacks.
        for (const std::string name : {"ProgressTrackerWindow", "PopUpWindow"})
            WriteAsset("Own/" + name + ".json", R"({"template": "Windows/)" + name + R"("})");
        WriteAsset("Manager.json", R"({"template": "Modules/WindowsManager",
            "components": {"WindowsManager": {"windowsResourcesFolder": "Own"}}})");
        modules.push_back(Use<IWindowsManager, Windows::WindowsManager>(Link::NullPath, "Manager"));
        BootOnline(modules);
        // Loaded after the boot, so that the button finds the modules it depends on.
        LoadObjects(R"({"name": "Screen", "components": {"Canvas": {"order": -1}}, "children": [
            {"name": "Open", "components": {"Image": {}, "OpenProgressTrackerButton": {}}}]})");
    }

    static std::vector<std::string> Texts() { return Service<Widgets>().VisibleTexts(); }

    static std::vector<ReachableControl> Controls(const std::string& name) {
        std::vector<ReachableControl> controls = Service<Widgets>().ReachableControls();
        std::erase_if(controls, [&](const auto& each) { return each.object->Name() != name; });
        return controls;
    }

    /// The first of that name.
    void Click(const std::string& name) {
        // A control that cannot be reached makes at() throw, so the test stops instead of clicking
        // nowhere.
        const Vector2 point = Controls(name).at(0).center;
        for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
            GetInput().Push({kind, point});
            Step();
        }
        // Requests come first, since their answers may open a window whose animation must then be
        // waited for.
        FinishRequests();
        RunUntil([] { return !Get<IWindowsManager>()->IsShowingAnimation(); });
    }

    static bool CanClaim() { return Controls("Claim").at(0).enabled; }

    static std::ptrdiff_t LitStars() {
        const SceneObject& window = Get<IWindowsManager>()->GetTopWindow().As<Component>()->Owner();
        return std::ranges::count_if(
            window.GetComponentsInChildren<Utils::UI::StarElement>(),
            [](const auto& star) { return star->Value() && star->Owner().IsActiveSelf(); });
    }
};

TEST_F(ProgressWindowTest, AnAchievementFillsIsClaimedAndEarnsItsStars) {
    Start();
    Click("Open");
    // Titles show the current step's target, so "Run {0}" reads Run 10 now and Run 20 after the
    // claim.
    EXPECT_THAT(Texts(), AllOf(Contains("Run 10"), Contains("Fly 10"), Not(Contains("Daily 5"))));
    EXPECT_FALSE(CanClaim());

    Progress().IncrementAchievement("run", 10);
    EXPECT_THAT(Texts(), Contains("10/10"));
    Click("Claim");
    EXPECT_THAT(Texts(), AllOf(Contains("Run 20"), Contains("0/20")));
    EXPECT_EQ(LitStars(), 1);
    EXPECT_FALSE(CanClaim());

    Progress().IncrementAchievement("run", 20);
    Click("Claim");
    // The rewards 1 and 2 make the 3. Run has nothing left to claim, so the one remaining Claim
    // control is fly's.
    EXPECT_THAT(Texts(), AllOf(Contains("20/20"), Contains("3")));
    EXPECT_EQ(LitStars(), 2);
    EXPECT_THAT(Controls("Claim"), SizeIs(1));
}

TEST_F(ProgressWindowTest, AQuestCountsItsCooldownDownOnTheTabChosenLast) {
    Start();
    Progress().IncrementQuest("daily", 5);
    // The tab is not chosen again after reopening, so Claim reaches the quest only if the window
    // remembers it.
    for (const char* control : {"Open", "Quests", "Close", "Open", "Claim"})
        Click(control);
    EXPECT_THAT(Texts(), Contains("100"));

    // Leaves 3725 seconds, which are 1 hour, 2 minutes and 5 seconds. The next frame lets the
    // window show them.
    GetClock().Sleep(static_cast<double>((Progress().GetQuestCooldown("daily") - 3725s).count()));
    Step();
    EXPECT_THAT(Texts(), Contains("01:02:05"));
    StepSeconds(1);
    EXPECT_THAT(Texts(), Contains("01:02:04"));

    GetClock().Sleep(3725);
    Step();
    // A colon in any text would be a countdown that is still showing.
    EXPECT_THAT(Texts(), AllOf(Contains("0/5"), Not(Contains(HasSubstr(":")))));
    EXPECT_FALSE(CanClaim());
}

TEST_F(ProgressWindowTest, AFailedClaimSaysSoAndCanBeTriedAgain) {
    Start();
    Progress().IncrementAchievement("run", 10);
    Click("Open");
    SetOffline(true);
    Click("Claim");
    EXPECT_THAT(Texts(), Contains(App::Core()->Local()->GetText("generic_error")));

    SetOffline(false);
    Click("Okay");
    // The failed claim must have left the button usable, and only this second one pays.
    Click("Claim");
    EXPECT_EQ(Credits(), 1);
}

TEST_F(ProgressWindowTest, TheButtonHidesWithoutATracker) {
    Start({});
    EXPECT_THAT(Controls("Open"), IsEmpty());
}

} // namespace
} // namespace Testing
