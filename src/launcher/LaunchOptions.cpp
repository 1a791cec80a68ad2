/*
 * Sets the defaults of a launch and registers the command-line options that change them. The
 * constructor fills in the folders, and each option's handler later replaces or extends a setting,
 * or throws UsageError for text it does not accept. The handlers capture `this`, so the object
 * must stay alive and in place for as long as they can be called.
 */
#include "launcher/LaunchOptions.h"

#include "platform/base/Text.h"

#include <cstdlib>

namespace Vaultrix {

using namespace Platform;

namespace {

std::filesystem::path UserDataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return data;
    const char* home = std::getenv("HOME");
    // Without HOME the result is the relative path .local/share, which depends on the working
    // directory.
    return std::filesystem::path(home ? home : "") / ".local/share";
}

void ReadSize(const std::string& text, Screen& screen) {
    constexpr int Smallest = 16, Largest = 4096;
    const std::vector<std::string> sides = Text::Split(text, 'x');
    // Text that is not a number becomes 0 and then fails the lower limit below.
    screen.width = Text::ParseInt(sides.front()).value_or(0);
    screen.height = Text::ParseInt(sides.back()).value_or(0);
    // The count is needed because front and back are the same part in "540", and would skip the
    // middle one in "540x1x960".
    if (sides.size() != 2 || std::min(screen.width, screen.height) < Smallest ||
        std::max(screen.width, screen.height) > Largest)
        throw UsageError("--size takes a width and a height from 16 to 4096, such as 540x960");
}

} // namespace

LaunchOptions::LaunchOptions()
    : engine{.assetFolders = {VAULTRIX_ASSETS_DIR}, .dataFolder = UserDataFolder() / "vaultrix"} {}

void LaunchOptions::AddFolderOptions(CommandLine& commandLine) {
    commandLine.Add("--data-dir", "DIR",
                    "where saved data lives (default: $XDG_DATA_HOME/vaultrix)",
                    [this](const std::string& folder) { engine.dataFolder = folder; });
    commandLine.Add("--assets", "DIR", "lay a folder over the packaged assets; may be repeated",
                    [this](const std::string& folder) {
                        if (!std::filesystem::is_directory(folder))
                            throw UsageError("there is no folder \"" + folder + "\"");
                        // Appended, so the packaged folder stays first and repeated options keep
                        // their order.
                        engine.assetFolders.push_back(folder);
                    });
}

void LaunchOptions::AddGameOptions(CommandLine& commandLine) {
    AddFolderOptions(commandLine);
    commandLine.Add("--backend", "local|off|URL",
                    "a server inside the game (the default), no network, or another server",
                    [this](const std::string& choice) {
                        // Only the start of an address is checked here.
                        if (choice != "local" && choice != "off" &&
                            !choice.starts_with("http://") && !choice.starts_with("https://"))
                            throw UsageError("--backend takes local, off or an http(s) address");
                        backend = choice;
                    });
    commandLine.Add("--size", "WxH", "the screen in pixels (default: 540x960)",
                    [this](const std::string& size) { ReadSize(size, screen); });
}

} // namespace Vaultrix
