/*
 * Checks the cloud scripts that store progress and pay rewards into a player's wallet. Far() and
 * Quest() build records as a client would send them, Claim() and Upload() pass them to the
 * scripts, and the answers are compared with records built the same way. Expected amounts come
 * from the items that ServerTest writes to its asset folder. Time is read from now, which a test
 * moves by hand.
 */
#include "server/ServerTest.h"

#include <future>
#include <latch>

namespace Vaultrix::Server {
namespace {

// The first claimedSteps steps are marked as claimed: the size of the array before each push is
// the index of the step being added. Far({10, 20, 20}, 2, 2) has steps 0 and 1 claimed and stands
// at step 2.
Json Far(std::initializer_list<int> progress, int currentStep, int claimedSteps = 0) {
    Json steps = Json::array();
    for (const int amount : progress)
        steps.push_back(
            {{"rewardClaimed", std::ssize(steps) < claimedSteps}, {"progress", amount}});
    return {{"steps", steps}, {"currentStep", currentStep}, {"id", "far"}};
}

Json Quest(const char* id, int progress, int rounds = 0, std::int64_t unlock = 0) {
    return {{"unlockTimestamp", unlock},
            {"id", id},
            {"rewardClaimed", false},
            {"progress", progress},
            {"completedTimesAmount", rounds}};
}

class CloudScriptsTest : public ServerTest {
protected:
    Json Claim(const Json& record) {
        const char* script =
            record.contains("steps") ? "ClaimAchievementReward" : "ClaimQuestReward";
        // The reward of 999 is a decoy: the wallet totals below hold only if the server pays by
        // its own items.
        return Script(ann, script, {{"data", record}, {"reward", 999}});
    }

    Json Upload(const Json& achievement, const Json& quest) {
        // The total and the digest are arbitrary, so a test can tell whether the server kept them
        // or computed its own.
        Json upload = {{"achievements", Json::array({achievement})},
                       {"quests", Json::array({quest})},
                       {"totalProgress", 24},
                       {"md5", "uploaded"},
                       {"bundle", "com.example"},
                       {"version", 3}};
        EXPECT_EQ(Script(ann, "UploadProgress", upload)["code"], 200);
        return upload;
    }

    int Credits() { return Script(ann, "GetWallet").at("rubyCredits"); }

    Player ann = Login("ann");
};

TEST_F(CloudScriptsTest, FailuresArriveInsideASuccessEnvelope) {
    const auto errorOf = [&](const char* name, const Json& argument) {
        return Ask(ann, "ExecuteCloudScript",
                   {{"FunctionName", name}, {"FunctionParameter", argument}})["Error"]["Error"];
    };
    EXPECT_EQ(errorOf("Nothing", nullptr), "CloudScriptNotFound");
    EXPECT_EQ(errorOf("ClaimQuestReward", nullptr), "JavascriptException");
    // The digest in this request is well formed, but the next check finds it empty: a failed
    // upload must store nothing.
    EXPECT_EQ(errorOf("UploadProgress", {{"md5", "x"}, {"quests", 5}}), "JavascriptException");
    EXPECT_EQ(Script(ann, "GetProgressSummary"), Json({{"totalProgress", 0}, {"md5", ""}}));
    EXPECT_EQ(Script(ann, "GetVersion"), Json({{"code", 200}, {"version", "1.0"}}));
}

TEST_F(CloudScriptsTest, ProgressComesBackAsUploadedAndOnlyToItsPlayer) {
    // The unlock time is larger than 32 bits can hold, so it has to survive storage as a wider
    // number.
    const Json upload = Upload(Far({10}, 0), Quest("daily", 3, 1, 5'000'000'000));
    Restart();
    EXPECT_EQ(Script(Login("ann"), "GetProgress"), upload);
    EXPECT_EQ(Script(ann, "GetProgressSummary"),
              Json({{"totalProgress", 24}, {"md5", "uploaded"}}));
    EXPECT_EQ(Script(Login("bob"), "GetProgress")["achievements"], Json::array());
}

TEST_F(CloudScriptsTest, AClaimAdvancesAndPaysTheStepsThatOvershootLeft) {
    // Step 0 is unclaimed although the record already stands at step 1. Both get paid, 1 + 10 =
    // 11, and the new third step starts from the 20 reached so far.
    Json first = Claim(Far({10, 20}, 1));
    EXPECT_EQ(first["code"], 200);
    EXPECT_EQ(first["achievement"], Far({10, 20, 20}, 2, 2));
    EXPECT_EQ(first["wallet"], Json({{"rubyCredits", 11}, {"country", ""}}));

    // No step is marked as claimed here, yet only the third pays, 11 + 100 = 111, because the
    // server remembers what it has paid.
    Json last = Claim(Far({10, 20, 30}, 2));
    EXPECT_EQ(last["achievement"], Far({10, 20, 30}, 3, 3));
    EXPECT_EQ(Claim(last["achievement"]), last);
    EXPECT_EQ(Credits(), 111);
}

TEST_F(CloudScriptsTest, NothingIsPaidThatIsNotDue) {
    Json unknown = Far({10}, 0);
    unknown["id"] = "unknown";
    // These cover progress one short of the target, step indexes outside the array, unknown ids,
    // and round numbers that are negative or cannot be increased by one.
    for (const Json& record :
         {Far({9}, 0), Far({10}, -1), Far({}, 0), Far({}, 2147483647), unknown, Quest("daily", 2),
          Quest("daily", 3, -1), Quest("daily", 3, 2147483647), Quest("unknown", 9)})
        EXPECT_EQ(Claim(record), Json({{"code", 400}})) << record;
    EXPECT_EQ(Credits(), 0);
}

TEST_F(CloudScriptsTest, TwentyConcurrentClaimsPayOnce) {
    for (const Json& record : {Far({10}, 0), Quest("daily", 3)}) {
        std::latch start(20);
        std::vector<std::future<Json>> claims;
        // Each claim needs a thread of its own: a deferred task would run inside get() and wait at
        // the latch forever. The latch holds the threads until all 20 have arrived, so that their
        // requests overlap.
        for (int i = 0; i < 20; ++i)
            claims.push_back(std::async(std::launch::async, [&] {
                start.arrive_and_wait();
                return Claim(record);
            }));
        std::vector<Json> answers;
        for (auto& claim : claims)
            answers.push_back(claim.get());
        EXPECT_EQ(answers[0]["code"], 200);
        // Repeats get the same full answer as the claim that paid, so a client that lost the reply
        // can simply ask again.
        EXPECT_EQ(std::ranges::count(answers, answers[0]), 20);
    }
    EXPECT_EQ(Credits(), 1 + 7);
}

TEST_F(CloudScriptsTest, ARepeatableQuestRestartsAfterItsCooldown) {
    const std::int64_t unlock = now + 2 * 3600;
    EXPECT_EQ(Claim(Quest("daily", 3))["quest"], Quest("daily", 0, 1, unlock));
    Restart();
    // At the exact unlock time the quest is still closed; it opens one second later.
    now = unlock;
    EXPECT_EQ(Claim(Quest("daily", 3, 1))["code"], 400);
    ++now;
    // Round 0 was paid before, so sending it again after the cooldown returns the wallet unchanged
    // at 7. Only round 1 pays anew.
    EXPECT_EQ(Claim(Quest("daily", 3))["wallet"]["rubyCredits"], 7) << "the first round again";
    EXPECT_EQ(Claim(Quest("daily", 3, 1))["quest"], Quest("daily", 0, 2, now + 2 * 3600));
    EXPECT_EQ(Credits(), 14);
}

TEST_F(CloudScriptsTest, AOneOffQuestPaysOnceUnlocksOthersAndCannotOverflowTheWallet) {
    Upload(Far({0}, 0), Quest("once", 1));
    // One credit in the wallet makes the next reward of 2147483647 exceed the integer range; the
    // balance has to stop at that maximum.
    Claim(Far({10}, 0));
    Json first = Claim(Quest("once", 1));
    EXPECT_EQ(first["quest"]["rewardClaimed"], true);
    EXPECT_EQ(Claim(Quest("once", 1, 1)), first);
    EXPECT_EQ(Credits(), 2147483647);
    EXPECT_EQ(Script(ann, "GetProgress")["quests"][1], Quest("daily", 0));
}

TEST_F(CloudScriptsTest, ClaimsKeepTheStoredCopyInStepWithTheClient) {
    Upload(Far({10}, 0), Quest("daily", 3));
    Claim(Far({10}, 0));
    Claim(Quest("daily", 3));
    // A claim replaces the uploaded total of 24 and its digest with values computed from the
    // updated records: 12 + 11 + 13 = 36.
    EXPECT_EQ(Script(ann, "GetProgressSummary"),
              Json({{"totalProgress", (10 + 2) + (10 + 1) + (3 + 10)},
                    {"md5", "IcdErFBrGdkMKF3RNvSeKg=="}}));

    // The stored copy is now ahead of the claims that follow. They must return it as it is, not
    // take the step back to 10 or the quest back to 0.
    Upload(Far({10, 15}, 1, 1), Quest("daily", 2, 1));
    EXPECT_EQ(Claim(Far({10}, 0))["achievement"], Far({10, 15}, 1, 1)) << "a late repeat";
    EXPECT_EQ(Claim(Quest("daily", 3))["quest"]["progress"], 2) << "a late repeat";
}

} // namespace
} // namespace Vaultrix::Server
