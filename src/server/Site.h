#pragma once

#include "server/LocalServer.h"
#include "server/api/Content.h"
#include "server/wire/Call.h"
#include "server/wire/HttpListener.h"

namespace Vaultrix::Server {

/// Everything of the server but its socket: the settings, the data, and what each address answers.
class Site {
public:
    /// Throws `std::runtime_error` when the settings or the data folder cannot be used.
    explicit Site(const ServerOptions& options);

    /// May be called on several threads at once. A failure is answered, never thrown.
    Reply Answer(const HttpRequest& request);

private:
    Reply Route(const HttpRequest& request);
    Reply InTransaction(const HttpRequest& request, const std::function<Reply(const Call&)>& run);

    const std::function<std::int64_t()> unixTime;
    const Folders assets;
    const Settings settings;
    const Content content;
    Database database;
};

} // namespace Vaultrix::Server
