/*
 * Runs a LocalServer until SIGINT or SIGTERM arrives. The host and port go straight into the
 * server's options, while the folder options are parsed into a LaunchOptions and copied over
 * before the start.
 */
#include "launcher/LaunchOptions.h"
#include "platform/base/Text.h"
#include "server/LocalServer.h"

#include <csignal>
#include <iostream>

namespace {

using Vaultrix::Server::LocalServer;
using Vaultrix::Server::ServerOptions;

int ParsePort(const std::string& text) {
    // Text that is no number becomes -1 and so fails the same range check as 70000 does; 0 passes.
    const int port = Platform::Text::ParseInt(text).value_or(-1);
    if (port < 0 || port > 65535)
        throw Platform::UsageError("--port takes a number from 0 to 65535");
    return port;
}

void ServeUntilSignalled(const ServerOptions& options) {
    // Blocked before the server's threads start, so that only sigwait receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const LocalServer server(options);
    // std::endl flushes, so that a program reading this through a pipe gets the address before the
    // wait begins.
    std::cout << "listening on " << server.Url() << std::endl;
    int received = 0;
    // Takes the blocked signal instead of letting it end the process, so the function returns
    // normally and the server is destroyed in order.
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    Platform::CommandLine commandLine(
        "vaultrix-server",
        "Runs the game's backend alone, until SIGINT or SIGTERM. Give the address that it prints\n"
        "to `vaultrix --backend URL`.");
    ServerOptions server;
    commandLine.Add("--host", "HOST", "the address to listen on (default: 127.0.0.1)",
                    [&](const std::string& host) { server.host = host; });
    commandLine.Add("--port", "N", "the port to listen on (default: 0, a free one)",
                    [&](const std::string& port) { server.port = ParsePort(port); });
    Vaultrix::LaunchOptions options;
    options.AddFolderOptions(commandLine);

    return commandLine.Run(argc, argv, [&] {
        // Copied inside the callback, because the folders are known only once the command line has
        // been parsed.
        server.dataFolder = options.engine.dataFolder;
        server.assetFolders = options.engine.assetFolders;
        ServeUntilSignalled(server);
    });
}
