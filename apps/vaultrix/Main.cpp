/*
 * Opens a window of the size that the options ask for, boots the game and hands control to the
 * window's loop.
 */
#include "launcher/Launcher.h"
#include "platform/host/HostWindow.h"

int main(int argc, char** argv) {
    Platform::CommandLine commandLine("vaultrix", "Run, jump, boost, and fly as far as you can.");
    Vaultrix::LaunchOptions options;
    options.AddGameOptions(commandLine);

    return commandLine.Run(argc, argv, [&] {
        Platform::HostWindow window("Vaultrix", options.screen.width, options.screen.height);
        // Declared after the window, so it is destroyed before it.
        Vaultrix::Launcher launcher(options);
        window.Connect();
        window.SetIcon("Sprites/Brand/WindowIcon.png");
        launcher.Boot();
        window.Run();
    });
}
