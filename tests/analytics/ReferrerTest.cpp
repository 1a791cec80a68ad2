/*
 * Feeds install reports to the referrer provider through its settings asset and checks whether its
 * promise resolves or rejects, and what it logs on failure.
 */
#include "analytics/RegisterTypes.h"
#include "analytics/referrer/AndroidReferrerProvider.h"
#include "support/AppTest.h"

namespace Testing {
namespace {

struct ReferrerTest : AppTest {
    ReferrerTest() { RegisterAnalyticsTypes(GetTypes()); }

    /// "referrer, click time, install time", or the error.
    std::string OutcomeOf(const std::string& report) {
        // `report` is pasted in unquoted, so it must be a complete JSON object.
        WriteAsset("Configs/ReferrerSettings.json",
                   R"({"class": "ReferrerSettings", "report": )" + report + "}");
        // Each report needs a new run, so that one test can try several.
        RestartEngine();
        Boot({Use<IInstallReferrerProvider, AndroidReferrerProvider::AndroidReferrerProvider>()});

        std::string outcome;
        // Both callbacks write to the same local, which stays empty if the promise does not settle
        // within the two steps below.
        Get<IInstallReferrerProvider>()->GetReferrer().Then(
            [&](const InstallReferrer& install) {
                outcome = fmt::format("{}, {}, {}", install.referrer,
                                      install.clickTime.time_since_epoch().count(),
                                      install.installTime.time_since_epoch().count());
            },
            [&](const Exception& error) { outcome = error.Message(); });
        Step(2);
        return outcome;
    }
};

TEST_F(ReferrerTest, ResolvesOnlyWithAReferrerAndNoError) {
    EXPECT_EQ(OutcomeOf(R"({"referrer": "a=b", "clickTime": 10, "installTime": 20})"),
              "a=b, 10, 20");
    EXPECT_EQ(OutcomeOf("{}"), "Empty referrer");
    // An error outweighs a referrer that came with it.
    EXPECT_EQ(OutcomeOf(R"({"referrer": "a=b", "error": "No store", "isException": true})"),
              "No store");
    // The first report had no error text, which leaves an empty line in its message, and its
    // exception flag defaults to False.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Deferred Deep Link Error!\n\nIs Exception: False",
                            "Deferred Deep Link Error!\nNo store\nIs Exception: True"));
}

} // namespace
} // namespace Testing
