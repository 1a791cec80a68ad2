#pragma once

#include "kernel/services/cloud/ICloudAuthentication.h"
#include "server/LocalServer.h"
#include "support/AppTest.h"

namespace Testing {

/// The game's assets, a real local server on loopback, and an application that has the standard
/// modules, the account, cloud scripts and title data. Its library is test_backend_support.
///
///     BootOnline({Use<IShop, Shop>()});
///     EXPECT_EQ(Await(Get<IShop>()->Price("Hat")), 5);
///
/// The server starts at the first boot, so assets written before it are the server's too.
class BackendTest : public virtual AppTest {
protected:
    BackendTest();
    ~BackendTest() override;

    /// Returns when start-up has ended. `modules` are added to the standard ones, or replace those
    /// of the same interface. Calling either again is the device's next run.
    Ref<IBoot> BootOnline(const std::vector<ModuleLink>& modules = {});
    Ref<IBoot> BootOffline(const std::vector<ModuleLink>& modules = {});
    /// With another server, such as a WebServer that misbehaves.
    Ref<IBoot> BootAgainst(const std::string& address, const std::vector<ModuleLink>& modules = {});

    /// Takes the network away from the running application, or gives it back.
    static void SetOffline(bool offline);

    /// Ends the application and empties its data folder. The next boot is another player's, unless
    /// `sameAccount` keeps the device's identifier.
    void SwitchDevice(bool sameAccount = false);

    /// Starts the server unless it runs.
    const std::string& ServerUrl();
    /// Its data stays, and it starts again, on a new port, when it is next needed.
    void StopServer() { server.reset(); }
    /// Holds `server.db`, and a `content` folder for files to serve.
    std::filesystem::path ServerFolder() const { return TempFolder() / "server"; }

    static Ref<ICloudAuthentication> Auth() { return Get<ICloudAuthentication>(); }

    /// Steps until `done`. Every frame first waits for the requests in flight, so that a slow
    /// machine cannot make one time out on the virtual clock. Throws after a minute of game time.
    void RunUntil(const std::function<bool()>& done);
    /// Until no request is in flight, those that answers cause included.
    void FinishRequests();

    /// The promise's result. A rejection is thrown.
    template <class T>
    T Await(const IPromise<T>& promise) {
        if (const std::optional<std::string> error = Settle(promise))
            throw Error("Rejected: " + *error);
        if constexpr (!std::is_void_v<T>) {
            std::optional<T> result;
            promise.Done([&](const T& value) { result.emplace(value); });
            return *result;
        }
    }

    /// The message with which the promise is rejected.
    std::string AwaitError(const IBasePromise& promise);

    /// Real seconds for which each request is waited. Lower it for a server that stays silent.
    double patience = 60;

private:
    Ref<IBoot> Start(const std::string& address, std::vector<ModuleLink> modules, bool offline);
    std::optional<std::string> Settle(const IBasePromise& promise);

    /// What the server's threads take for the time; it outlives each engine.
    std::atomic<std::int64_t> serverTime = static_cast<std::int64_t>(StartTime);
    std::unique_ptr<Vaultrix::Server::LocalServer> server;
};

} // namespace Testing
