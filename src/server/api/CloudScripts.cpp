/*
 * Runs the functions that clients call by name through ExecuteCloudScript, most of them around a
 * player's saved progress. An upload replaces the stored row as a whole; a claim loads it, lets
 * the reward code change it, then renews score and checksum and saves it. The ToText overloads
 * write the text that is both stored and hashed, and the Read functions turn such text or a
 * client's argument back into records. An ApiError from a function becomes an `Error` member in an
 * otherwise successful answer.
 */
#include "server/api/CloudScripts.h"

#include "server/Digests.h"
#include "server/api/Rewards.h"
#include "server/wire/ApiError.h"

#include <fmt/format.h>

namespace Vaultrix::Server {
namespace {

// These codes travel inside a function's result; the HTTP status is 200 for both.
constexpr int Done = 200;
constexpr int NoRewardDue = 400;

/// What the client last uploaded, with the claims since then applied.
struct CloudProgress {
    Progress records;
    // As the client sent it, until a claim recomputes it with Progress::Score.
    int totalProgress = 0;
    // Like the total, the client's own value until a claim recomputes it from the records.
    std::string md5;
    std::string bundle;
    int version = 0;
};

// Serves uploads, claims and stored text alike, so a new member has to be added here and in the
// matching ToText, or it is lost on saving.
AchievementRecord ReadAchievement(const Fields& fields) {
    AchievementRecord record{.currentStep = fields.Int("currentStep"), .id = fields.Name("id")};
    for (const Fields& step : fields.Objects("steps"))
        record.steps.push_back({step.Flag("rewardClaimed"), step.Int("progress")});
    return record;
}

QuestRecord ReadQuest(const Fields& fields) {
    return {.unlockTimestamp = fields.Int64("unlockTimestamp"),
            .id = fields.Name("id"),
            .rewardClaimed = fields.Flag("rewardClaimed"),
            .progress = fields.Int("progress"),
            .completedTimesAmount = fields.Int("completedTimesAmount")};
}

// Records keep the order in which they arrive. ToText writes them in that order, and another order
// would give another checksum.
Progress ReadProgress(const Fields& fields) {
    Progress progress;
    for (const Fields& achievement : fields.Objects("achievements"))
        progress.achievements.push_back(ReadAchievement(achievement));
    for (const Fields& quest : fields.Objects("quests"))
        progress.quests.push_back(ReadQuest(quest));
    return progress;
}

// The checksum is taken over this text, so it has to be the client's to the byte: compact, with
// the members in this order.
template <class Record>
std::string ToText(const std::vector<Record>& records);

// Doubled braces are fmt's escape for single ones, and a bool prints as a word:
// {"rewardClaimed":true,"progress":3}.
std::string ToText(const AchievementRecord::Step& step) {
    return fmt::format(R"({{"rewardClaimed":{},"progress":{}}})", step.rewardClaimed,
                       step.progress);
}

// Dumping the id as JSON adds its quotes and escapes the characters that need it.
std::string ToText(const AchievementRecord& record) {
    return fmt::format(R"({{"steps":{},"currentStep":{},"id":{}}})", ToText(record.steps),
                       record.currentStep, Json(record.id).dump());
}

std::string ToText(const QuestRecord& record) {
    return fmt::format(R"({{"unlockTimestamp":{},"id":{},"rewardClaimed":{},"progress":{},)"
                       R"("completedTimesAmount":{}}})",
                       record.unlockTimestamp, Json(record.id).dump(), record.rewardClaimed,
                       record.progress, record.completedTimesAmount);
}

std::string ToText(const Progress& progress) {
    return fmt::format(R"({{"achievements":{},"quests":{}}})", ToText(progress.achievements),
                       ToText(progress.quests));
}

// Declared ahead of the other overloads because they call it for their nested lists, and defined
// after them because it calls them for its elements. An empty list gives [].
template <class Record>
std::string ToText(const std::vector<Record>& records) {
    std::vector<std::string> texts;
    for (const Record& record : records)
        texts.push_back(ToText(record));
    return fmt::format("[{}]", fmt::join(texts, ","));
}

// An empty result means that the player has never uploaded, which differs from having uploaded
// empty lists.
std::optional<CloudProgress> LoadProgress(const Call& call) {
    Rows row = call.database.Query(
        "SELECT records, total, md5, bundle, version FROM progress WHERE player = ?", call.player);
    if (!row.Next())
        return std::nullopt;
    return CloudProgress{.records = ReadProgress({Json::parse(row.Text(0)), "records"}),
                         .totalProgress = static_cast<int>(row.Int(1)),
                         .md5 = row.Text(2),
                         .bundle = row.Text(3),
                         .version = static_cast<int>(row.Int(4))};
}

// Stores the records as ToText writes them, so members of an upload that the record types lack are
// dropped.
void SaveProgress(const Call& call, const CloudProgress& progress) {
    call.database.Run("INSERT OR REPLACE INTO progress VALUES (?, ?, ?, ?, ?, ?)", call.player,
                      ToText(progress.records), progress.totalProgress, progress.md5,
                      progress.bundle, progress.version);
}

Json GetWallet(const Call& call, const Fields&) {
    return {{"rubyCredits", Credits(call)}, {"country", call.settings.country}};
}

Json GetVersion(const Call& call, const Fields&) {
    return {{"code", Done}, {"version", call.settings.liveVersion}};
}

// Gives the total and checksum without the records. Before the first upload these are 0 and an
// empty string.
Json GetProgressSummary(const Call& call, const Fields&) {
    const CloudProgress progress = LoadProgress(call).value_or(CloudProgress{});
    return {{"totalProgress", progress.totalProgress}, {"md5", progress.md5}};
}

Json GetProgress(const Call& call, const Fields&) {
    const CloudProgress progress = LoadProgress(call).value_or(CloudProgress{});
    // Goes through ToText so that the records have the same members here as in the stored text.
    // Without an upload both lists are empty.
    Json answer = Json::parse(ToText(progress.records));
    answer["totalProgress"] = progress.totalProgress;
    answer["md5"] = progress.md5;
    answer["bundle"] = progress.bundle;
    answer["version"] = progress.version;
    return answer;
}

// The total and checksum are stored as sent. All fields are read before SaveProgress runs, so a
// bad argument leaves the old row in place.
Json UploadProgress(const Call& call, const Fields& argument) {
    SaveProgress(call, {.records = ReadProgress(argument),
                        .totalProgress = argument.Int("totalProgress"),
                        .md5 = argument.Name("md5"),
                        .bundle = argument.Text("bundle"),
                        .version = argument.Int("version")});
    return {{"code", Done}};
}

/// Runs `claim` on the stored records and answers its record as the member `name`.
template <class Claim>
Json AnswerClaim(const Call& call, const Fields& argument, const char* name, Claim claim) {
    std::optional<CloudProgress> stored = LoadProgress(call);
    // Lets a player without a stored row claim too. What the claim changes in it is dropped, since
    // only `stored` is saved.
    Progress neverUploaded;
    const auto record = claim(stored ? stored->records : neverUploaded);
    // Returns before saving, so the stored row stays as it was when no reward is due.
    if (!record)
        return {{"code", NoRewardDue}};

    // A claim leaves a quest's score as it was, and on equal scores the client takes our copy. Were
    // that not kept in step, the next sync would bring the claimed quest back.
    if (stored) {
        stored->totalProgress = stored->records.Score(call.settings);
        // Has to follow the claim, and hashes the same text that SaveProgress stores.
        stored->md5 = Md5Base64(ToText(stored->records));
        SaveProgress(call, *stored);
    }
    // The wallet is read after the claim, so it reflects what the claim did.
    return {{"code", Done},
            {name, Json::parse(ToText(*record))},
            {"wallet", GetWallet(call, argument)}};
}

// `data` holds the client's own copy of the record. It is read in full before ClaimAchievement
// runs, so a bad one throws before any reward is given.
Json ClaimAchievementReward(const Call& call, const Fields& argument) {
    return AnswerClaim(call, argument, "achievement", [&](Progress& stored) {
        return ClaimAchievement(call, ReadAchievement(argument.Object("data")), stored);
    });
}

Json ClaimQuestReward(const Call& call, const Fields& argument) {
    return AnswerClaim(call, argument, "quest", [&](Progress& stored) {
        return ClaimQuest(call, ReadQuest(argument.Object("data")), stored);
    });
}

/// A report's `advertisementId` is the identifier that logs the player in, so it is not kept.
Json CountAdView(const Call& call, std::string_view kind, std::string_view placement) {
    // The first view inserts a row with 1 and later ones add to it, so three reports leave 3.
    call.database.Run(
        "INSERT INTO ad_views VALUES (?, ?, ?, 1) ON CONFLICT DO UPDATE SET views = views + 1",
        call.player, kind, placement);
    return Json::object();
}

// No placement is read for these, so they are counted under an empty one.
Json ReportInterstitialAd(const Call& call, const Fields&) {
    return CountAdView(call, "interstitial", "");
}

Json ReportRewardedAd(const Call& call, const Fields& argument) {
    return CountAdView(call, "rewarded", argument.Text("placement"));
}

// A later report overwrites the earlier referrer.
Json ReportInstallReferrer(const Call& call, const Fields& argument) {
    call.database.Run("UPDATE players SET referrer = ? WHERE id = ?", argument.Text("referrer"),
                      call.player);
    return {{"code", Done}};
}

/// Each reads its whole argument before it writes anything.
constexpr struct {
    std::string_view name;
    Json (*run)(const Call&, const Fields& argument);
} Scripts[] = {
    {"GetWallet", GetWallet},
    {"GetVersion", GetVersion},
    {"GetProgressSummary", GetProgressSummary},
    {"GetProgress", GetProgress},
    {"UploadProgress", UploadProgress},
    {"ClaimAchievementReward", ClaimAchievementReward},
    {"ClaimQuestReward", ClaimQuestReward},
    {"ReportInterstitialAd", ReportInterstitialAd},
    {"ReportRewardedAd", ReportRewardedAd},
    {"ReportInstallReferrer", ReportInstallReferrer},
};

// Has the same FunctionName member as a success, with `Error` where the result would be.
Json Failure(const std::string& function, const char* error, const std::string& message) {
    return {{"FunctionName", function}, {"Error", {{"Error", error}, {"Message", message}}}};
}

} // namespace

Json ExecuteCloudScript(const Call& call, const Fields& request) {
    // Read outside the try block, so a bad function name fails the whole call instead of being
    // reported inside the answer.
    const std::string name = request.Name("FunctionName");
    for (const auto& script : Scripts) {
        if (script.name != name)
            continue;
        // Covers reading the parameter as well as running the function. Only ApiError is caught;
        // other exceptions pass through.
        try {
            Json result = script.run(call, request.Object("FunctionParameter"));
            return {{"FunctionName", name}, {"FunctionResult", std::move(result)}};
        } catch (const ApiError& error) {
            return Failure(name, "JavascriptException", error.what());
        }
    }
    // Reached only if no name matched, because a match returns from either branch above.
    return Failure(name, "CloudScriptNotFound", "No function named " + name);
}

} // namespace Vaultrix::Server
