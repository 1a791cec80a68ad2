#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

struct WebRequest {
    std::string method;
    /// The path with its query, as it was sent.
    std::string target;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct WebReply {
    std::string body = {};
    int status = 200;
    std::map<std::string, std::string> headers = {};
    /// How many bytes of the body are sent before the server falls silent until Release.
    std::size_t stallAfter = std::string::npos;
};

/// A real HTTP server on a free loopback port, in the library test_web_server. It answers 404 for a
/// path that it has not been given.
class WebServer {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    WebServer();
    ~WebServer();

    /// `path` begins with "/".
    std::string Url(const std::string& path = "") const;

    /// For GET and POST, in place of an earlier answer. `handler` runs on a thread of the server.
    void Handle(const std::string& path, Handler handler);
    void Serve(const std::string& path, WebReply reply);
    /// Takes requests, and sends nothing until Release.
    void ServeSilence(const std::string& path);

    /// Ends every silence, present and future.
    void Release();

    /// All so far, in order of arrival.
    std::vector<WebRequest> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace Testing
