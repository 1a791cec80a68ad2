#pragma once

#include "server/Folders.h"

#include <map>
#include <string>
#include <vector>

namespace Vaultrix::Server {

struct StepConfig {
    int reward = 0;
    int startAmount = 0;
    int targetAmount = 0;
};

struct QuestConfig {
    int targetAmount = 0;
    int reward = 0;
    bool repeatable = false;
    int cooldownHours = 0;
    std::vector<std::string> questsToUnlock;
};

struct PromoSettings {
    /// Shared with the client, which signs registrations with it.
    std::string key;
    int needAds = 0;
    /// Hours.
    int delay = 0;
    std::vector<std::string> groupMembers;
};

/// `Server/Settings.json` and the assets that it names, read once at the start.
struct Settings {
    /// Throws `std::runtime_error` naming the file and the field at fault.
    static Settings Load(const Folders& assets);

    std::string titleId;
    std::string liveVersion;
    std::string country;
    PromoSettings promo;
    /// From a key to its record, as JSON text.
    std::map<std::string, std::string> titleData;
    /// From a content key to the path of an asset.
    std::map<std::string, std::string> content;
    /// The progress items by id, taken from the very record that clients are served.
    std::map<std::string, std::vector<StepConfig>> achievements;
    std::map<std::string, QuestConfig> quests;
};

} // namespace Vaultrix::Server
