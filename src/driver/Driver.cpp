/*
 * Lets a text stream play the game. Serve reads a line, Answer looks up its first word in Commands
 * and runs that method, and the value or the error goes back as one line of JSON. Commands such as
 * press, move and key only push input events; frames run in step, click and draw, through
 * RunFrame, which also boots the game the first time.
 */
#include "driver/Driver.h"

#include "driver/GameReport.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"
#include "platform/device/Http.h"
#include "platform/device/Preferences.h"
#include "platform/graphics/Graphics.h"
#include "platform/scene/World.h"
#include "platform/sdk/ads/AdMediation.h"
#include "platform/widgets/Widgets.h"

#include <istream>
#include <ostream>

namespace Vaultrix {

using namespace Platform;
using Kind = InputEvent::Kind;

namespace {

/// Some thirty thousand years.
constexpr double LatestTime = 1e12;

// Takes x, then y. A coordinate beyond a million either way throws before the caller has moved the
// pointer.
Vector2 TakePoint(Arguments& arguments) {
    constexpr double Farthest = 1e6;
    const double x = arguments.Number(-Farthest, Farthest);
    return {x, arguments.Number(-Farthest, Farthest)};
}

// The first word picks the type that is stored: "int 5" gives an int, "float 5" a float, and
// "string a b" the text "a b".
Preferences::Value TakePreference(Arguments& arguments) {
    // These bounds keep the number within a float's range, so the cast below cannot overflow.
    constexpr float Largest = std::numeric_limits<float>::max();
    switch (arguments.Choice({"int", "float", "string"})) {
        case 0:
            return arguments.Integer(std::numeric_limits<int>::min());
        case 1:
            return static_cast<float>(arguments.Number(-Largest, Largest));
        default:
            return arguments.Rest();
    }
}

} // namespace

DriverOptions::DriverOptions() {
    // Defaults that the command line may replace. The starting time is read when the options are
    // built, not when the game boots.
    engine.seed = 1;
    engine.virtualClock = Clock(std::nullopt).UnixSeconds();
}

void DriverOptions::AddOptions(CommandLine& commandLine) {
    AddGameOptions(commandLine);
    commandLine.Add("--seed", "N", "of the random source (default: 1)",
                    [this](const std::string& seed) { engine.seed = Arguments(seed).Integer(0); });
    commandLine.Add("--clock", "UNIX_SECONDS", "where the wall clock starts (default: now)",
                    [this](const std::string& time) {
                        engine.virtualClock = Arguments(time).Number(0, LatestTime);
                    });
    commandLine.Add("--language", "NAME", "the device's language (default: English)",
                    [this](const std::string& name) {
                        const auto known = ParseEnum<SystemLanguage>(name, true);
                        if (!known)
                            throw UsageError(fmt::format("there is no language \"{}\"", name));
                        language = *known;
                    });
}

// An empty usage is a rule as well as a help text: Answer then refuses any argument, so those
// commands need no End of their own. Help lists them in this order.
const std::vector<Driver::Command> Driver::Commands = {
    {"help", "", &Driver::Help},
    {"step", "[N]", &Driver::Step},
    {"press", "[X Y]", &Driver::Press},
    {"move", "X Y", &Driver::Move},
    {"release", "", &Driver::Release},
    {"wheel", "NOTCHES", &Driver::Wheel},
    {"click", "NAME", &Driver::Click},
    {"type", "TEXT", &Driver::TypeText},
    {"key", "Escape|Return|Backspace", &Driver::PressKey},
    {"pause", "", &Driver::Pause},
    {"resume", "", &Driver::Resume},
    {"focus", "on|off", &Driver::Focus},
    {"quit", "", &Driver::Quit},
    {"sleep", "SECONDS", &Driver::Sleep},
    {"game", "", &Driver::Game},
    {"controls", "", &Driver::Controls},
    {"texts", "", &Driver::Texts},
    {"pref", "KEY [int|float|string VALUE]", &Driver::Pref},
    {"ad", "normal|none|fail", &Driver::Ad},
    {"log", "", &Driver::TakeLog},
    {"outbox", "", &Driver::TakeOutbox},
    {"shot", "FILE", &Driver::Shot},
    {"draw", "N", &Driver::Draw},
    {"stats", "", &Driver::Stats},
};

// The language is set before the launch, which waits for the first RunFrame.
Driver::Driver(const DriverOptions& options) : launcher(options) {
    Service<Device>().language = options.language;
}

void Driver::Serve(std::istream& commands, std::ostream& answers) {
    Engine& engine = Engine::Current();
    // The quit check comes before getline, so no further line is consumed once quitting has been
    // requested.
    for (std::string line; !engine.IsQuitRequested() && std::getline(commands, line);) {
        const Json answer = Answer(line);
        // Quit returns before the answer is written, so whoever reads that answer knows the engine
        // has been told to stop. The flush in std::endl lets the other side wait for each reply.
        if (engine.IsQuitRequested())
            engine.Quit();
        answers << answer.Dump() << std::endl;
    }
    engine.Quit();
}

Json Driver::Answer(std::string_view line) {
    const auto failure = [](std::string reason) -> Json {
        return Json::Members{{"ok", false}, {"error", std::move(reason)}};
    };
    Arguments arguments(line);
    // A blank line gets an empty name, which matches no command and is answered as unknown.
    const std::string name = arguments.IsEmpty() ? "" : arguments.Word();
    const auto command = std::ranges::find(Commands, name, &Command::name);
    if (command == Commands.end())
        return failure(fmt::format("unknown command \"{}\"; usage: see help", name));
    try {
        if (command->usage.empty())
            arguments.End();
        return Json::Members{{"ok", true}, {"value", (this->*command->run)(arguments)}};
    } catch (const UsageError& error) {
        // Caught ahead of the general case to add the usage: "step x" answers that "x" is not a
        // whole number from 0 up, followed by "usage: step [N]".
        return failure(fmt::format("{}; usage: {} {}", error.what(), name, command->usage));
    } catch (const std::exception& error) {
        return failure(error.what());
    }
}

void Driver::RunFrame(bool draw) {
    Engine& engine = Engine::Current();
    // Booting waits for the first frame, so commands given earlier, such as pref or ad, take
    // effect before the launch.
    if (!std::exchange(booted, true))
        launcher.Boot();
    // The launch or an earlier frame may have asked to quit; the remaining rounds of a long step
    // then do nothing.
    if (engine.IsQuitRequested())
        return;
    // Waiting here keeps the game's course from depending on how quickly requests finish compared
    // with the frames.
    Service<Http>().WaitForRequests();
    engine.RunFrame(draw);
}

// The position is remembered because release and wheel take none and use the last one.
void Driver::MovePointer(Kind kind, Vector2 position) {
    pointer = position;
    GetInput().Push({kind, position});
}

Json Driver::Help(Arguments&) {
    Json::Items lines;
    for (const Command& command : Commands)
        lines.push_back(Text::Trim(fmt::format("{} {}", command.name, command.usage)));
    return lines;
}

Json Driver::Step(Arguments& arguments) {
    // A bare step runs one frame. "step 0" runs none, and so does not boot the game either.
    const int frames = arguments.IsEmpty() ? 1 : arguments.Integer(0);
    arguments.End();
    for (int i = 0; i < frames; ++i)
        RunFrame();
    return {};
}

Json Driver::Press(Arguments& arguments) {
    // Without a point, the press lands in the middle of the screen.
    const Vector2 position = arguments.IsEmpty() ? GetScreen().Size() / 2.f : TakePoint(arguments);
    arguments.End();
    MovePointer(Kind::PointerDown, position);
    return {};
}

Json Driver::Move(Arguments& arguments) {
    const Vector2 position = TakePoint(arguments);
    arguments.End();
    MovePointer(Kind::PointerMove, position);
    return {};
}

Json Driver::Release(Arguments&) {
    MovePointer(Kind::PointerUp, pointer);
    return {};
}

Json Driver::Wheel(Arguments& arguments) {
    constexpr double Most = 1e6;
    const auto notches = static_cast<float>(arguments.Number(-Most, Most));
    arguments.End();
    GetInput().Push({Kind::Wheel, pointer, notches});
    return {};
}

Json Driver::Click(Arguments& arguments) {
    const std::string name = arguments.Rest();
    const std::vector<ReachableControl> controls = Service<Widgets>().ReachableControls();
    // Searched from the end, so of two controls with the same name the later in the list is taken.
    // A full path tells them apart.
    const auto frontmost = std::find_if(controls.rbegin(), controls.rend(), [&](const auto& each) {
        return each.object->Name() == name || each.object->Path() == name;
    });
    if (frontmost == controls.rend())
        throw NotFoundError(fmt::format("no control \"{}\" can be reached", name));
    // Down and up get a frame each, so the game handles the press before the release. Both use the
    // centre found beforehand, even if the control moves in the first frame.
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
        MovePointer(kind, frontmost->center);
        RunFrame();
    }
    return {};
}

Json Driver::TypeText(Arguments& arguments) {
    GetInput().Push({.kind = Kind::Text, .text = arguments.Rest()});
    return {};
}

Json Driver::PressKey(Arguments& arguments) {
    const std::optional<Key> key = ParseEnum<Key>(arguments.Rest());
    if (!key)
        throw UsageError("there is no such key");
    // Only the key going down is sent; no release follows.
    GetInput().Push({.kind = Kind::KeyDown, .key = *key});
    return {};
}

Json Driver::Pause(Arguments&) {
    // Resume must name the same reason, Host, to lift this pause.
    Engine::Current().SetPaused(PauseReason::Host, true);
    return {};
}

Json Driver::Resume(Arguments&) {
    Engine::Current().SetPaused(PauseReason::Host, false);
    return {};
}

Json Driver::Focus(Arguments& arguments) {
    // Choice returns a position, so "on", second in the list, is 1.
    const bool focused = arguments.Choice({"off", "on"}) == 1;
    arguments.End();
    Engine::Current().SetFocused(focused);
    return {};
}

Json Driver::Quit(Arguments&) {
    // Only a request: Serve calls Engine::Quit once this command has returned.
    Engine::Current().RequestQuit();
    return {};
}

Json Driver::Sleep(Arguments& arguments) {
    const double seconds = arguments.Number(0, LatestTime);
    arguments.End();
    GetClock().Sleep(seconds);
    return {};
}

Json Driver::Game(Arguments&) {
    return ReportGame();
}

Json Driver::Controls(Arguments&) {
    Json::Items controls;
    for (const ReachableControl& control : Service<Widgets>().ReachableControls()) {
        // The rounded centre can be handed to press, and the name or path to click.
        controls.push_back(Json::Members{{"name", control.object->Name()},
                                         {"path", control.object->Path()},
                                         {"text", control.text},
                                         {"x", RoundToInt(control.center.x)},
                                         {"y", RoundToInt(control.center.y)},
                                         {"enabled", control.enabled}});
    }
    return controls;
}

Json Driver::Texts(Arguments&) {
    const std::vector<std::string> texts = Service<Widgets>().VisibleTexts();
    return Json::Items(texts.begin(), texts.end());
}

Json Driver::Pref(Arguments& arguments) {
    Preferences& preferences = Service<Preferences>();
    const std::string key = arguments.Word();
    if (arguments.IsEmpty()) {
        const std::optional<Preferences::Value> stored = preferences.Find(key);
        // A key that is not stored answers with an empty Json instead of an error.
        return stored ? std::visit([](const auto& value) { return Json(value); }, *stored) : Json();
    }
    Preferences::Value value = TakePreference(arguments);
    // Checked before storing, so "pref volume int 5 6" is refused and changes nothing.
    arguments.End();
    preferences.Set(key, std::move(value));
    return {};
}

Json Driver::Ad(Arguments& arguments) {
    // The position is cast straight to the enum, so these words must keep the order of AdSupply's
    // values.
    const auto supply = static_cast<AdSupply>(arguments.Choice({"normal", "none", "fail"}));
    arguments.End();
    Service<AdMediation>().SetSupply(supply);
    return {};
}

Json Driver::TakeLog(Arguments&) {
    return log.Take();
}

Json Driver::TakeOutbox(Arguments&) {
    return outbox.Take();
}

Json Driver::Shot(Arguments& arguments) {
    // Checked first, so a missing name fails before the graphics are opened.
    if (arguments.IsEmpty())
        throw UsageError("the file is missing");
    Service<Graphics>().Open();
    // Not RunFrame, so a shot does not boot the game.
    Engine::Current().Redraw();
    Service<Graphics>().SavePng(std::filesystem::absolute(arguments.Rest()));
    return {};
}

Json Driver::Draw(Arguments& arguments) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // At least one frame, or there would be no median and no last element to report.
    const int frames = arguments.Integer(1);
    arguments.End();

    Graphics& graphics = Service<Graphics>();
    graphics.Open();
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        // A steady clock measures real time, whatever the game's virtual clock says.
        const auto start = std::chrono::steady_clock::now();
        // If no frame has run yet, the first time measured includes booting.
        RunFrame(true);
        // Inside the measured span, so that drawing still to be finished counts towards its own
        // frame.
        graphics.Finish();
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    }
    // Sorting puts the longest time last and the median in the middle; with 4 frames, index 2 is
    // the upper of the two middle times.
    std::ranges::sort(times);
    return Json::Members{{"median_ms", times[times.size() / 2]},
                         {"max_ms", times.back()},
                         {"triangles", graphics.Statistics().triangles},
                         {"draw_calls", graphics.Statistics().drawCalls}};
}

Json Driver::Stats(Arguments&) {
    return Json::Members{{"objects", GetWorld().ObjectCount()},
                         {"routines", GetWorld().Routines().Count()}};
}

} // namespace Vaultrix
