#pragma once

#include "server/wire/Reply.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Vaultrix::Server {

struct HttpRequest {
    /// The decoded query value; empty when absent.
    std::string Query(const std::string& name) const;

    std::string method;
    /// Decoded, without the query.
    std::string path;
    std::multimap<std::string, std::string> query;
    /// The `Host` header.
    std::string host;
    /// The `X-Authorization` header.
    std::string ticket;
    /// Empty when it was over the size limit or did not arrive whole.
    std::string body;
};

/// Serves HTTP on a few background threads, one request a connection.
class HttpListener {
public:
    /// Called on several threads at once.
    using Handler = std::function<Reply(const HttpRequest&)>;

    /// Port 0 takes a free one. Throws `std::runtime_error` when the address cannot be had.
    HttpListener(const std::string& host, int port, Handler handler);
    /// Cuts every open connection, and waits only for the handlers that are running.
    ~HttpListener();

    const std::string& Url() const { return url; }

private:
    class Acceptor;
    std::unique_ptr<Acceptor> acceptor;
    std::string url;
};

} // namespace Vaultrix::Server
