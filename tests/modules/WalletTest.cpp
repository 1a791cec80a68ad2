/*
 * Drives the wallet manager with a scripted backend whose answers the test gives by hand. Start()
 * returns with the first wallet call still open, and the application counts as initialized only
 * after that call is settled. Each call is kept by its position, so Answer(1, ...) settles the
 * second one of the current run. `published` records the credits announced since the last Start(),
 * and the stored wallet links one run to the next.
 */
#include "modules/ModulesTest.h"
#include "modules/wallet/WalletManager.h"

namespace Testing {
namespace {

using SharedData::Wallet;

/// Leaves each call for the test to answer.
struct ScriptedCloud final : Module, ICloudScriptManager {
    using Answer = CloudScriptResult<Boxed>;

    static void Describe(TypeBuilder<ScriptedCloud>& type) {
        type.Base<Module>().Base<ICloudScriptManager>();
    }

    IPromise<Answer> ExecuteCloudScript(const Type&, const std::string& method, Json args, bool,
                                        bool) override {
        // Joining the name and the arguments checks both at once: the call must be `GetWallet`
        // with an empty object.
        EXPECT_EQ(method + args.Dump(), "GetWallet{}");
        return calls.emplace_back(Promise<Answer>::Create());
    }

    std::vector<Promise<Answer>> calls;
};

class WalletTest : public ModulesTest {
protected:
    void Start() {
        RestartEngine();
        BootWith(
            {Named("IWalletManager", "WalletManager"), Use<ICloudScriptManager, ScriptedCloud>()});
        // Clears what the previous run announced, so each list belongs to one run.
        published.clear();
        Get<IWalletManager>()->Credits().OnValueChanged.Add(
            [this](int credits) { published.push_back(credits); });
    }

    static void Answer(int call, CloudScriptResponseCode code, Wallet wallet = {}) {
        Get<ScriptedCloud>()->calls.at(call).Resolve({Boxed::Of(wallet), code});
    }

    std::vector<int> published;
};

TEST_F(WalletTest, FollowsTheBackendAndRemembersItOffline) {
    Start();
    EXPECT_FALSE(App::Initialized());
    // Being offline also completes the start. It announces the 0 seen first in `published` but
    // stores nothing.
    Answer(0, CloudScriptResponseCode::NoInternet);
    EXPECT_TRUE(App::Initialized());
    EXPECT_EQ(Stored("Wallet"), "nothing");

    engine->SetPaused(PauseReason::Host, true);
    // Coming back from a pause makes the manager ask the backend again, which is call 1.
    engine->SetPaused(PauseReason::Host, false);
    Step(2);
    Answer(1, CloudScriptResponseCode::OK, {12, "FI"});
    EXPECT_EQ(Stored("Wallet"), R"({"rubyCredits":12,"country":"FI"})");
    Get<IWalletManager>()->ForceRefresh(40);
    EXPECT_THAT(published, ElementsAre(0, 12, 40));

    Start();
    // The stored wallet isn't shown before the backend has answered. When the call fails, the 40
    // from ForceRefresh() and the country of the last answer come back.
    EXPECT_EQ(Get<IWalletManager>()->Credits().Value(), 0);
    Get<ScriptedCloud>()->calls.at(0).Reject(Error("broken"));
    EXPECT_TRUE(App::Initialized());
    EXPECT_THAT(published, ElementsAre(40));
    EXPECT_EQ(Get<IWalletManager>()->Country(), "FI");
}

TEST_F(WalletTest, AListenerThatThrowsDoesNotHoldUpTheStart) {
    Start();
    // The rejected call makes the manager announce its value during the start, and this listener
    // throws there. The error is logged and the start completes.
    Get<IWalletManager>()->Credits().OnValueChanged.Add([](int) { throw Error("bad listener"); });
    Get<ScriptedCloud>()->calls.at(0).Reject(Error("broken"));
    EXPECT_TRUE(App::Initialized());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad listener")));
}

} // namespace
} // namespace Testing
