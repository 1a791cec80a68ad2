#pragma once

#include "platform/base/CommandLine.h"
#include "platform/scene/Engine.h"

namespace Vaultrix {

/// What the programs' command lines say. Each `Add...` offers the options of one kind.
struct LaunchOptions {
    /// The packaged assets, and the user's data folder.
    LaunchOptions();

    /// --data-dir and --assets.
    void AddFolderOptions(Platform::CommandLine& commandLine);
    /// Those, --backend and --size.
    void AddGameOptions(Platform::CommandLine& commandLine);

    Platform::EngineOptions engine;
    /// "local", "off" or an address.
    std::string backend = "local";
    Platform::Screen screen;
};

} // namespace Vaultrix
