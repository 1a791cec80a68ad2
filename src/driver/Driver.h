#pragma once

#include "driver/Arguments.h"
#include "driver/Recorders.h"
#include "launcher/Launcher.h"
#include "platform/device/SystemLanguage.h"

#include <iosfwd>

namespace Vaultrix {

struct DriverOptions : LaunchOptions {
    /// A fixed seed, and a virtual clock that starts at the present.
    DriverOptions();

    /// The game's, --seed, --clock and --language.
    void AddOptions(Platform::CommandLine& commandLine);

    Platform::SystemLanguage language = Platform::SystemLanguage::English;
};

/// Plays the whole game by text commands; docs/driver.md lists them.
class Driver {
public:
    explicit Driver(const DriverOptions& options);

    /// Answers each line with one line of JSON, until `quit`, the end of the input, or the
    /// application's own wish to quit.
    void Serve(std::istream& commands, std::ostream& answers);

private:
    using Json = Platform::Json;

    struct Command {
        std::string_view name, usage;
        Json (Driver::*run)(Arguments&);
    };
    static const std::vector<Command> Commands;

    Json Answer(std::string_view line);
    void RunFrame(bool draw = false);
    void MovePointer(Platform::InputEvent::Kind kind, Platform::Vector2 position);

    Json Help(Arguments& arguments);
    Json Step(Arguments& arguments);
    Json Press(Arguments& arguments);
    Json Move(Arguments& arguments);
    Json Release(Arguments& arguments);
    Json Wheel(Arguments& arguments);
    Json Click(Arguments& arguments);
    Json TypeText(Arguments& arguments);
    Json PressKey(Arguments& arguments);
    Json Pause(Arguments& arguments);
    Json Resume(Arguments& arguments);
    Json Focus(Arguments& arguments);
    Json Quit(Arguments& arguments);
    Json Sleep(Arguments& arguments);
    Json Game(Arguments& arguments);
    Json Controls(Arguments& arguments);
    Json Texts(Arguments& arguments);
    Json Pref(Arguments& arguments);
    Json Ad(Arguments& arguments);
    Json TakeLog(Arguments& arguments);
    Json TakeOutbox(Arguments& arguments);
    Json Shot(Arguments& arguments);
    Json Draw(Arguments& arguments);
    Json Stats(Arguments& arguments);

    /// First, so that it hears the launch too.
    LogRecorder log;
    Launcher launcher;
    Outbox outbox;
    Platform::Vector2 pointer{0};
    bool booted = false;
};

} // namespace Vaultrix
