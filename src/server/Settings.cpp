/*
 * Builds the settings from one main JSON file and the title data files that it names. The main
 * file fills the plain fields and lists the title data; each listed file is then parsed and stored
 * as text for clients. The record under the progress key is also turned into achievement steps and
 * quests, so these come from the same file that clients get. A failure in one file ends the whole
 * load.
 */
#include "server/Settings.h"

#include "server/wire/Fields.h"

#include <fmt/format.h>

namespace Vaultrix::Server {
namespace {

constexpr const char* SettingsFile = "Server/Settings.json";
constexpr const char* ProgressKey = "ProgressTrackerConfig";

/// Hands the parsed file to `read`, and puts the file's name on any failure.
template <class Reader>
void ReadAsset(const Folders& assets, const std::string& path, Reader read) {
    try {
        const auto text = assets.Read(path);
        if (!text)
            throw std::runtime_error("no asset folder has this file");
        // Comments are accepted in the files but never reach clients, since `dump` writes only the
        // parsed values.
        Json json = Json::parse(*text, nullptr, true, /*ignore_comments=*/true);
        read(json);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

PromoSettings ReadPromo(const Fields& promo) {
    return {.key = promo.Name("key"),
            .needAds = promo.Int("needAds", 0, 0),
            .delay = promo.Int("delay", 0, 0),
            .groupMembers = promo.Texts("groupMembers")};
}

std::vector<StepConfig> ReadSteps(const Fields& achievement) {
    std::vector<StepConfig> steps;
    for (const Fields& step : achievement.Objects("steps"))
        steps.push_back({.reward = step.Int("reward", 0, 0),
                         .startAmount = step.Int("startAmount"),
                         .targetAmount = step.Int("targetAmount")});
    return steps;
}

QuestConfig ReadQuest(const Fields& quest) {
    return {.targetAmount = quest.Int("targetAmount"),
            .reward = quest.Int("reward", 0, 0),
            .repeatable = quest.Flag("repeatable"),
            .cooldownHours = quest.Int("cooldownHours", 0, 0),
            .questsToUnlock = quest.Texts("questsToUnlock")};
}

/// As in the client, the first item of an id wins.
void ReadProgressItems(const Fields& config, Settings& settings) {
    // `emplace` keeps the entry already there, but a later duplicate is still read in full before
    // it is dropped.
    for (const Fields& achievement : config.Objects("achievements"))
        settings.achievements.emplace(achievement.Name("id"), ReadSteps(achievement));
    for (const Fields& quest : config.Objects("quests"))
        settings.quests.emplace(quest.Name("id"), ReadQuest(quest));
}

} // namespace

Settings Settings::Load(const Folders& assets) {
    Settings settings;
    // Filled by the lambda but used after `ReadAsset` returns. Reading the listed files inside the
    // lambda would put the main file's name in front of their failures as well.
    std::map<std::string, std::string> titleDataFiles;
    ReadAsset(assets, SettingsFile, [&](const Json& json) {
        const Fields fields(json, "the file");
        settings.titleId = fields.Name("titleId");
        settings.liveVersion = fields.Text("liveVersion");
        settings.country = fields.Text("country");
        settings.promo = ReadPromo(fields.Object("promo"));
        settings.content = fields.TextsByKey("content");
        titleDataFiles = fields.TextsByKey("titleData");
    });

    for (const auto& [key, path] : titleDataFiles) {
        ReadAsset(assets, path, [&](Json& record) {
            // Reads the record before it is altered and stored. Without this key in the title
            // data, the achievements and quests stay empty.
            if (key == ProgressKey)
                ReadProgressItems({record, "the file"}, settings);
            record.erase("class"); // Tells the asset loader what to make; no field of the record.
            settings.titleData[key] = record.dump();
        });
    }
    return settings;
}

} // namespace Vaultrix::Server
