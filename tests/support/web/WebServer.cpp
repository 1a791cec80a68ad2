/*
 * Answers HTTP requests on a loopback port with replies that a test sets by path, and records what
 * was asked. The library's threads call State::Answer, which records the request, runs the handler
 * and sends its reply. Tests change handlers from their own thread, so a lock guards these and the
 * record. Silences wait on one flag, which Release sets for good.
 */
#include "support/web/WebServer.h"

#include <httplib.h>

#include <atomic>

namespace Testing {

struct WebServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const WebRequest seen{request.method,
                              request.target,
                              {request.headers.begin(), request.headers.end()},
                              request.body};
        // Record returns a copy of the handler and drops the lock, so a handler that stays silent
        // blocks neither other requests nor Requests().
        const Handler handler = Record(request.path, seen);
        Send(handler ? handler(seen) : WebReply{"Not found", 404}, response);
    }

    Handler Record(const std::string& path, const WebRequest& request) {
        const std::scoped_lock guard(lock);
        requests.push_back(request);
        // A path not seen before gets an empty handler here, which Answer turns into a 404. The
        // key has no query: "/a?x=1" is answered by the handler of "/a".
        return handlers[path];
    }

    void Send(const WebReply& reply, httplib::Response& response) {
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.stallAfter >= reply.body.size())
            return response.set_content(reply.body, "text/plain");
        // The library calls the provider until the whole length is out. With a body of six bytes
        // and stallAfter 3, the first call writes three, and the second waits for Release and
        // writes the rest. The reply is captured by value because this runs after Answer has
        // returned.
        response.set_content_provider(
            reply.body.size(), "text/plain",
            [this, reply](std::size_t sent, std::size_t left, httplib::DataSink& sink) {
                if (sent < reply.stallAfter)
                    return sink.write(reply.body.data(), reply.stallAfter);
                released.wait(false);
                return sink.write(reply.body.data() + sent, left);
            });
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::atomic<bool> released = false;

    std::mutex lock;
    std::map<std::string, Handler> handlers;
    std::vector<WebRequest> requests;
};

WebServer::WebServer() : state(std::make_unique<State>()) {
    const auto answer = std::bind_front(&State::Answer, state.get());
    state->server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    // A connection that is kept alive would hold up the server's end.
    state->server.set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0)
        throw std::runtime_error("Cannot listen on the loopback address");
    state->listener = std::thread([this] { state->server.listen_after_bind(); });
    // The server must be running before the constructor returns: a stop that came earlier would
    // have no effect, and the destructor's join would then not end.
    while (!state->server.is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    // A thread still waiting in a silence would keep the listener from ending, and the join below
    // would hang.
    Release();
    state->server.stop();
    state->listener.join();
}

std::string WebServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void WebServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock guard(state->lock);
    state->handlers[path] = std::move(handler);
}

void WebServer::Serve(const std::string& path, WebReply reply) {
    Handle(path, [reply](const WebRequest&) { return reply; });
}

void WebServer::ServeSilence(const std::string& path) {
    Handle(path, [this](const WebRequest&) {
        state->released.wait(false);
        return WebReply();
    });
}

void WebServer::Release() {
    state->released = true;
    state->released.notify_all();
}

std::vector<WebRequest> WebServer::Requests() const {
    const std::scoped_lock guard(state->lock);
    return state->requests;
}

} // namespace Testing
