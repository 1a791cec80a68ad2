#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vaultrix::Server {

class HttpListener;
class Site;

struct ServerOptions {
    std::string host = "127.0.0.1";
    /// 0 takes a free port.
    int port = 0;
    /// Holds `server.db` and the optional `content/` folder. Created when missing.
    std::filesystem::path dataFolder;
    /// Later folders overlay earlier ones, file by file. One must hold `Server/Settings.json`.
    std::vector<std::filesystem::path> assetFolders;
    /// The wall clock in Unix seconds; empty means the system's. It is called on the server's own
    /// threads, one call at a time, so what it reads must be safe to read from there.
    std::function<std::int64_t()> unixTime;
};

/// The game's backend, served over HTTP from background threads for as long as this object lives.
/// docs/backend.md describes what it answers.
class LocalServer {
public:
    /// Accepts connections on return. Throws `std::runtime_error` when the settings, the data
    /// folder or the port cannot be used.
    explicit LocalServer(const ServerOptions& options);
    /// Lets the calls that are running commit, and waits for no client.
    ~LocalServer();

    /// The base address, such as "http://127.0.0.1:40123".
    const std::string& Url() const;

private:
    std::unique_ptr<Site> site;
    /// Last, so that requests arrive only while the site exists.
    std::unique_ptr<HttpListener> listener;
};

} // namespace Vaultrix::Server
