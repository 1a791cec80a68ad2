/*
 * Checks how the windows manager orders, animates, queues and closes windows. The fixture writes
 * one template for each probe type, and Start writes the manager's own template and boots the app
 * with it, so assets and screen settings have to be changed before Start. Run turns short commands
 * into calls, key presses or button clicks, Settle lets the transitions end, and Stack and Shown
 * turn the outcome into strings with one letter for each window. Probes also record their hooks,
 * which shows the order of events within a transition.
 */
#include "platform/base/Text.h"
#include "platform/widgets/controls/Button.h"
#include "support/WindowTest.h"
#include "ui/windows/TopBar.h"

namespace Testing {
namespace {

using namespace CorvexFramework::Windows;

/// Writes its hooks down, and does in them whatever a test has asked for.
struct Probe : WindowWithArgsAndResult<int, int> {
    using WindowResult::Reject, WindowResult::Resolve;

    void Note(const std::string& hook) {
        // Recorded before the callback runs, so a hook that throws is still in the list.
        hooks.push_back(hook);
        onHook(hook);
    }
    void OnAppInitialized() override { Note("ready"); }
    void OnStartShowing(const int& args) override { Note(fmt::format("showing {}", args)); }
    void OnShown() override { Note("shown"); }
    void OnStartHiding() override { Note("hiding"); }
    void OnHidden() override { Note("hidden"); }

    std::vector<std::string> hooks;
    Callback<const std::string&> onHook;
};

// Screens have capital names, and pop-ups small ones.
#define PROBE(Name)                                                            \
    struct Name : Probe {                                                      \
        static void Describe(TypeBuilder<Name>& type) { type.Base<Window>(); } \
    }
// The names are single characters because Named looks a type up by one character, and Stack and
// Shown join the names without separators.
PROBE(A);
PROBE(B);
PROBE(p);
PROBE(q);
PROBE(x);

// Fails while the manager sets it up, to show that one bad window does not stop the others.
struct Broken : Window {
    static void Describe(TypeBuilder<Broken>& type) { type.Base<Window>(); }
    void Init(WindowsManager&) override { throw Error("no parts"); }
};

class WindowsManagerTest : public WindowTest {
protected:
    WindowsManagerTest() {
        GetTypes().Add<A, B, p, q, x, Broken>();
        WriteWindow("A", R"("closeButton": "#Close", "isFullScreen": true, "showTopBar": true)");
        WriteWindow("B", R"("closeButton": "#Close", "isFullScreen": true)");
        WriteWindow("p", R"("closeButton": "#Close")");
        WriteWindow("q", R"("closeButton": "#Close", "keepAlive": true)");
        // Without a close button the window ignores the back key, as the case "+A +x back"
        // expects.
        WriteWindow("x", "");
    }

    // The suffix allows a second file for the same type. Without it, a later call replaces the
    // file that the constructor wrote.
    void WriteWindow(const std::string& type, const std::string& fields,
                     const std::string& suffix = "") {
        WriteAsset("Probes/" + type + suffix + ".json",
                   R"({"template": "Templates/Ui/WindowPanel", "components": {")" + type +
                       R"(": {)" + fields + "}}}");
    }

    void Start(float duration = 0.1f) {
        WriteAsset("Manager.json",
                   R"({"components": {"WindowsManager": {"windowsResourcesFolder": "Probes",
                       "topBarObject": "#Bar", "animationDuration": )" +
                       std::to_string(duration) + R"(}}, "children": [{
                "name": "Root",
                "components": {"Canvas": {"order": 100}, "RootCanvas": {"safeAreaRect": "#Safe"}},
                "children": [
                    {"name": "Safe", "components": {"RectTransform": {"anchor": "Fill"}}},
                    {"name": "Bar", "components": {"Canvas": {}, "TopBar": {},
                        "RectTransform": {"anchor": "TopEdge", "size": [0, 60]}}}]}]})");
        Boot({Use<IResourcesManager, ResourcesManager::ResourcesManager>(),
              Use<IWindowsManager, WindowsManager>(Link::NullPath, "Manager")});
    }

    static Ref<Probe> Named(char name) {
        // The character must name a registered type, because the lookup is dereferenced at once.
        return Manager()->GetWindow(*GetTypes().Find(std::string(1, name))).As<Probe>();
    }

    /// From the bottom up.
    static std::string Stack() {
        std::string names;
        // The manager lists the top window first, so each name goes in at the front: p, then A,
        // becomes "Ap".
        for (const Ref<IWindow>& window : Manager()->GetWindowStack())
            names.insert(0, window->GetType().Name());
        return names;
    }

    /// From back to front.
    static std::string Shown() {
        std::string names;
        // Hidden windows are visited too, as the argument includes inactive objects, but they add
        // an empty string.
        for (const Ref<Probe>& window : GetWorld().Root().GetComponentsInChildren<Probe>(true))
            names += window->IsShown() ? window->GetType().Name() : "";
        return names;
    }

    /// "+w" shows, "-w" hides, "!w" is the close button, "=ww" sets the stack.
    void Run(const std::string& command) {
        // Whole words are compared first, because anything that matches no other branch is taken
        // for a "=" command.
        if (command == "back") {
            PressKey(Key::Escape);
        } else if (command == "top") {
            Manager()->HideTopFullScreenWindow();
        } else if (command == "all") {
            Manager()->HideAll();
        } else if (command[0] == '+') {
            Named(command[1])->Show();
        } else if (command[0] == '-') {
            Named(command[1])->Hide();
        } else if (command[0] == '!') {
            Named(command[1])->Owner().Find("Panel/Close")->GetComponent<Button>()->Submit();
        } else {
            std::vector<Ref<IWindow>> windows;
            // Skips the "=" itself. A "?" becomes a null entry, which the manager leaves out:
            // "=p?q" gives "pq".
            for (const char name : command.substr(1))
                windows.push_back(name == '?' ? nullptr : Named(name));
            Manager()->SetStack(windows);
        }
    }
};

TEST_F(WindowsManagerTest, TheStackFollowsItsTransitions) {
    // A screen closes the pop-ups opened above the previous screen and covers that screen, so "+A
    // +p +q +B" leaves the stack "AB" with only B shown. A screen may be in the stack twice, as in
    // "ABA". Hiding a covered screen or a window that is not open changes nothing. A stack set as
    // a whole keeps its pop-ups under a screen, so "=ApqB -B" shows A, p and q again.
    const struct {
        const char *commands, *stack, *shown;
    } cases[] = {
        {"+A", "A", "A"},
        {"+A +p +q", "Apq", "Apq"},
        {"+A +p +q +B", "AB", "B"},
        {"+p +A", "A", "A"},
        {"+A +p +p +A", "Ap", "Ap"},
        {"+A +p +q -p", "Aq", "Aq"},
        {"+A +p -q", "Ap", "Ap"},
        {"+A +p +B +q -B", "A", "A"},
        {"+A +B -A", "AB", "B"},
        {"+A +B +A", "ABA", "A"},
        {"+A +B +A -A", "AB", "B"},
        {"+p +q top", "", ""},
        {"top", "", ""},
        {"+A +B +p all", "", ""},
        {"=ApBq", "ApBq", "Bq"},
        {"=ApqB -B", "Apq", "Apq"},
        {"=p?q", "pq", "pq"},
        {"+A =B", "B", "AB"},
        {"+A =B !A", "", "A"},
        {"+A +p !p", "A", "A"},
        {"+A +B back", "A", "A"},
        {"+A +p +q back", "Ap", "Ap"},
        {"+A +x back", "Ax", "Ax"},
        {"back", "", ""},
    };
    // A duration of zero must lead to the same stacks as an animated transition.
    for (const float duration : {0.1f, 0.f}) {
        RestartEngine();
        Start(duration);
        for (const auto& [commands, stack, shown] : cases) {
            // The leading "all" clears what the previous case left open, since the cases share one
            // manager.
            for (const std::string& command : Text::Split(std::string("all ") + commands, ' ')) {
                Run(command);
                Settle();
            }
            EXPECT_EQ(Stack(), stack) << commands << " in " << duration << " s";
            EXPECT_EQ(Shown(), shown) << commands << " in " << duration << " s";
        }
    }
}

TEST_F(WindowsManagerTest, ChangesWaitTheirTurnInScaledTime) {
    Start();
    GetClock().SetTimeScale(0);
    Step();
    // Only the first show can begin while time stands still. The request to hide A is dropped,
    // whereas q's show, hide and second show wait in line and run in that order. When A's turn
    // comes it closes p, so "Aq" remains.
    for (const char* command : {"+p", "+A", "-A", "+q", "-q", "+q"})
        Run(command);
    // Ten times the animation's length, yet nothing may move at a time scale of 0.
    StepSeconds(1);
    EXPECT_TRUE(Manager()->IsShowingAnimation());
    EXPECT_EQ(Stack(), "p");

    GetClock().SetTimeScale(1);
    Settle();
    EXPECT_EQ(Stack(), "Aq") << "a screen whose show still waits cannot be hidden";
    EXPECT_THAT(Named('q')->hooks, ElementsAre("ready", "showing 0", "shown", "hiding", "hidden",
                                               "showing 0", "shown"));
    EXPECT_EQ(Manager()->GetTopWindow(), Ref<IWindow>(Named('q')));
    EXPECT_EQ(Manager()->GetBottomWindow(), Ref<IWindow>(Named('A')));
}

TEST_F(WindowsManagerTest, AHookMayOpenAnotherWindowOrThrow) {
    Start();
    // Set after Start, so "ready" has already passed and only the four hooks of showing and hiding
    // throw.
    Named('p')->onHook = [](const std::string& hook) {
        if (hook == "showing 0")
            Named('q')->Show();
        throw Error(hook);
    };
    Run("+p");
    // The request for q was made inside p's own show and has to wait until that is over.
    EXPECT_EQ(Stack(), "p");
    Settle();
    EXPECT_EQ(Shown(), "pq");
    Run("all");
    Settle();
    EXPECT_EQ(Shown(), "");
    EXPECT_THAT(TakeErrors(), SizeIs(4));
    // Nothing that blocks input may be left over once both windows are gone.
    EXPECT_FALSE(Service<Widgets>().IsPointerOverWidget());
}

TEST_F(WindowsManagerTest, EachResultSettlesOnceAndTheHidePromiseAtTheEndOfAHide) {
    Start();
    const Ref<Probe> window = Named('p');
    EXPECT_FALSE(window->Result());
    const IPromise<> hidden = window->HidePromise();
    // The next Show asks for a result before this one has any, so this promise is replaced and
    // stays pending.
    const IPromise<int> replaced = Manager()->Show<p, int, int>(7);
    std::vector<int> results;
    const auto note = [&](int result) { results.push_back(result); };
    // The first result, 1, runs this callback, which asks again and thereby gets 2. No one has
    // asked for another when 3 and the rejection arrive, so both are ignored.
    Manager()->Show<p, int>().Done([&](int result) {
        note(result);
        Manager()->Show<p, int>().Done(note);
    });
    for (const int result : {1, 2, 3})
        window->Resolve(result);
    window->Reject(Error("too late"));
    EXPECT_THAT(results, ElementsAre(1, 2));
    EXPECT_TRUE(replaced.IsPending());

    Settle();
    // The promise taken before the window was ever shown is still the current one, because no hide
    // has ended yet.
    EXPECT_EQ(window->HidePromise(), hidden);
    hidden.Done([&] { window->Note("promise"); });
    Manager()->Hide<p>();
    EXPECT_FALSE(Manager()->IsShowingAnimation());
    Settle();
    EXPECT_THAT(window->hooks,
                ElementsAre("ready", "showing 7", "shown", "hiding", "promise", "hidden"));
    EXPECT_FALSE(window->Owner().IsActive());
    EXPECT_TRUE(Named('q')->Owner().IsActive()) << "it is kept alive";
}

TEST_F(WindowsManagerTest, NoTapGetsThroughFromTheFirstFrameToTheLast) {
    // Keeps the top 80 pixels out of the safe area, so the click at {5, 5} tests that windows
    // block taps there too.
    GetScreen().unsafe.top = 80;
    Start();
    LoadObjects(R"({"name": "Hud", "components": {"Canvas": {}, "Image": {}, "Button": {}}})");
    int taps = 0;
    Find("Hud")->GetComponent<Button>()->onClick.Add([&] { ++taps; });
    const auto isHudReachable = [] {
        return std::ranges::count(Service<Widgets>().ReachableControls(), Find("Hud"),
                                  &ReachableControl::object) > 0;
    };

    for (const char* command : {"+p", "!p"}) {
        // The check runs before each step, so the very first frame of the transition is covered as
        // well.
        for (Run(command); Manager()->IsShowingAnimation(); Step())
            EXPECT_FALSE(isHudReachable()) << command;
        Click({5, 5});
        EXPECT_EQ(taps, Named('p')->IsShown() ? 0 : 1);
    }
}

TEST_F(WindowsManagerTest, TheTopBarComesAndGoesWithTheScreensThatWantIt) {
    GetScreen().unsafe.top = 80;
    Start();
    const Ref<TopBar> bar = Find("Manager/Root/Bar")->GetComponent<TopBar>();
    // Only A asks for the bar. A pop-up alone does not bring it up, B takes it away, and hiding
    // everything leaves it as it was under A.
    for (const auto& [command, shown] :
         {std::pair{"+p", false}, {"+A", true}, {"+B", false}, {"-B", true}, {"all", true}}) {
        Run(command);
        Settle();
        EXPECT_EQ(bar->GetCanvas()->IsEnabled(), shown) << command;
        EXPECT_EQ(bar->Owner().Path(), "Manager/Root/Bar");
        // The bar reaches the screen's edge, while A, checked below, starts under the 80 unsafe
        // pixels.
        EXPECT_NEAR(bar->GetRectTransform()->ScreenRect().min.y, 0, 0.01f);
    }
    EXPECT_NEAR(Named('A')->GetRectTransform()->ScreenRect().min.y, 80, 0.01f);
}

TEST_F(WindowsManagerTest, FaultyTemplatesAreReportedAndTheRestWork) {
    WriteWindow("Broken", "");
    // A second template for a type that already has one; it is reported and ignored.
    WriteWindow("p", "", "Again");
    WriteWindow("x", R"("canvasType": "HUD")");
    Start();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Exception: no parts", StartsWith("Window <b>Broken</b> not initial"),
                            StartsWith("Ignoring window pAgain of type p. Already added!")));
    EXPECT_THAT(TakeLog(Log::Level::Warning),
                Contains("Canvas root of type HUD not found. Creating default one"));

    // The failed lookup yields no window, and showing that is an error of its own, hence two
    // messages.
    EXPECT_FALSE(Manager()->Show<Broken>());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error trying to get window of type Broken."),
                                          "Cannot show window! Argument is null"));
    Run("+x");
    Settle();
    EXPECT_TRUE(Find("HUD/x")->IsActive());

    App::Unload();
    Step(2);
    EXPECT_FALSE(Find("HUD")) << "the default root ends with its manager";
}

} // namespace
} // namespace Testing
