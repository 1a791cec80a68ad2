#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <span>
#include <stdexcept>

#include "server/LocalServer.h"

namespace {

using Vaultrix::Server::LocalServer;
using Vaultrix::Server::ServerOptions;

constexpr int UsageExitCode = 2;
constexpr const char* Usage = R"(Usage: vaultrix-server [OPTION]...
Runs the game's backend alone, until SIGINT or SIGTERM. Give the address that it prints to
`vaultrix --backend URL`.

  --host HOST     the address to listen on (default: 127.0.0.1)
  --port N        the port to listen on (default: 0, a free one)
  --data-dir DIR  where server.db and content/ live (default: $XDG_DATA_HOME/vaultrix)
  --assets DIR    lay a folder over the packaged assets, file by file; may be repeated
  --help          show this text
)";

struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "vaultrix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/vaultrix";
    throw UsageError("there is no home folder, so --data-dir is needed");
}

int ParsePort(const std::string& text) {
    std::uint16_t port = 0;
    const char* end = text.data() + text.size();
    if (const auto result = std::from_chars(text.data(), end, port);
        result.ec != std::errc{} || result.ptr != end)
        throw UsageError("--port takes a number from 0 to 65535, not \"" + text + "\"");
    return port;
}

std::filesystem::path ExistingFolder(const std::string& path) {
    if (!std::filesystem::is_directory(path))
        throw UsageError("there is no folder \"" + path + "\"");
    return path;
}

ServerOptions ParseOptions(std::span<const std::string> arguments) {
    ServerOptions options{.assetFolders = {VAULTRIX_ASSETS_DIR}};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const auto value = [&] {
            if (++i == arguments.size())
                throw UsageError(option + " needs a value");
            return arguments[i];
        };
        if (option == "--host")
            options.host = value();
        else if (option == "--port")
            options.port = ParsePort(value());
        else if (option == "--data-dir")
            options.dataFolder = value();
        else if (option == "--assets")
            options.assetFolders.push_back(ExistingFolder(value()));
        else
            throw UsageError("unknown option \"" + option + "\"");
    }
    if (options.dataFolder.empty())
        options.dataFolder = DefaultDataFolder();
    return options;
}

void ServeUntilSignalled(const ServerOptions& options) {
    // Blocked before the server's threads start, so that only sigwait receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const LocalServer server(options);
    std::cout << "listening on " << server.Url() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (std::ranges::count(arguments, "--help") > 0)
            std::cout << Usage;
        else
            ServeUntilSignalled(ParseOptions(arguments));
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        std::cerr << "vaultrix-server: " << error.what() << " (see --help)\n";
        return UsageExitCode;
    } catch (const std::exception& error) {
        std::cerr << "vaultrix-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
