#pragma once

#include "kernel/module/ModuleConfig.h"

namespace CorvexFramework::Playfab {

class PlayfabConfig final : public ModuleConfig {
public:
    static void Describe(TypeBuilder<PlayfabConfig>& type);

    /// The account module refuses to start without it.
    std::string titleId;
    /// The base address of the account's web page.
    std::string host = "https://vaultrix.example";
    /// Replaces the device's identifier inside an authoring tool, unless empty.
    std::string debugEditorDeviceId = "editor_test";
    bool useAdvertisementdIdForAuth = true;
    /// Where the backend is. "{backend}" is the one that the application was started with.
    std::string serviceAddress = "{backend}";
};

} // namespace CorvexFramework::Playfab
