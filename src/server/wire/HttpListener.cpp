#include "server/wire/HttpListener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <array>
#include <mutex>
#include <set>
#include <thread>

namespace Vaultrix::Server {
namespace {

constexpr std::size_t Workers = 4;
constexpr std::size_t MaxBodyBytes = 1 << 20;
/// Generous, because the game moves its transfers on only once a frame and may be loading.
constexpr time_t TimeoutSeconds = 30;

/// Counts as it reads, since a chunked or compressed body does not announce its size.
std::string ReadBody(const httplib::ContentReader& read) {
    std::string body;
    const bool whole = read([&](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= MaxBodyBytes;
    });
    return whole ? body : "";
}

/// Unlike the library's default, this does not let a second server share the port.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

/// An accepted socket, as the library reads and writes it.
class Connection final : public httplib::Stream {
public:
    explicit Connection(socket_t accepted) : accepted(accepted) {
        const timeval timeout{.tv_sec = TimeoutSeconds, .tv_usec = 0};
        for (const int direction : {SO_RCVTIMEO, SO_SNDTIMEO})
            setsockopt(accepted, SOL_SOCKET, direction, &timeout, sizeof timeout);
    }

    // Reads and writes block, and report their own failures.
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }

    /// Buffered, because the library reads a request's head byte by byte.
    ssize_t read(char* into, std::size_t size) override {
        if (unread.empty()) {
            const ssize_t received =
                TEMP_FAILURE_RETRY(recv(accepted, buffer.data(), buffer.size(), 0));
            if (received <= 0)
                return received;
            unread = {buffer.data(), static_cast<std::size_t>(received)};
        }
        const std::size_t copied = unread.copy(into, size);
        unread.remove_prefix(copied);
        return static_cast<ssize_t>(copied);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        return TEMP_FAILURE_RETRY(send(accepted, bytes, size, MSG_NOSIGNAL));
    }

    // No handler asks who is at either end.
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

    socket_t socket() const override { return accepted; }

private:
    socket_t accepted;
    std::array<char, 4096> buffer;
    std::string_view unread;
};

} // namespace

/// The library's server waits out idle connections when it stops; this one cuts them.
class HttpListener::Acceptor final : public httplib::Server {
public:
    explicit Acceptor(HttpListener::Handler handler) : handler(std::move(handler)) {
        new_task_queue = [] { return new httplib::ThreadPool(Workers); };
        set_tcp_nodelay(true);
        set_socket_options(ReuseAddressOnly);
        set_payload_max_length(MaxBodyBytes);
        set_pre_routing_handler([this](const auto& request, auto& response) {
            if (request.method == "POST" && !request.is_multipart_form_data())
                return HandlerResponse::Unhandled;
            Answer(request, "", response);
            return HandlerResponse::Handled;
        });
        Post(R"([\s\S]*)", [this](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) {
            Answer(request, ReadBody(read), response);
        });
    }

    ~Acceptor() override {
        if (!thread.joinable())
            return;
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        shutdown(listening, SHUT_RDWR);
        CutConnections();
        thread.join();
        close(listening);
    }

    /// Returns the port, or -1.
    int Start(const std::string& host, int port) {
        if (port == 0)
            port = bind_to_any_port(host);
        else if (!bind_to_port(host, port))
            port = -1;
        if (port < 0)
            return port;
        // With the library's backlog of five, a burst of calls would stall for a second.
        ::listen(svr_sock_, SOMAXCONN);
        thread = std::thread([this] { listen_after_bind(); });
        return port;
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        const bool served = Admit(socket) && Serve(socket);
        const std::scoped_lock lock(mutex);
        connections.erase(socket);
        close(socket);
        return served;
    }

    bool Admit(socket_t socket) {
        const std::scoped_lock lock(mutex);
        connections.insert(socket);
        return svr_sock_ != INVALID_SOCKET;
    }

    bool Serve(socket_t socket) {
        Connection connection(socket);
        bool closedByClient = false;
        const auto answerWhole = [](httplib::Request& request) { request.ranges.clear(); };
        return process_request(connection, /*close_connection=*/true, closedByClient, answerWhole);
    }

    void CutConnections() {
        const std::scoped_lock lock(mutex);
        for (const socket_t socket : connections)
            shutdown(socket, SHUT_RDWR);
    }

    void Answer(const httplib::Request& request, std::string body, httplib::Response& response) {
        Reply reply = handler({.method = request.method,
                               .path = request.path,
                               .query = request.params,
                               .host = request.get_header_value("Host"),
                               .ticket = request.get_header_value("X-Authorization"),
                               .body = std::move(body)});
        response.status = reply.status;
        response.body = std::move(reply.body);
        response.set_header("Content-Type", reply.contentType);
    }

    HttpListener::Handler handler;
    std::mutex mutex;
    std::set<socket_t> connections;
    std::thread thread;
};

std::string HttpRequest::Query(const std::string& name) const {
    const auto value = query.find(name);
    return value == query.end() ? "" : value->second;
}

HttpListener::HttpListener(const std::string& host, int port, Handler handler)
    : acceptor(std::make_unique<Acceptor>(std::move(handler))) {
    const int bound = acceptor->Start(host, port);
    if (bound < 0)
        throw std::runtime_error(fmt::format("Cannot listen on {}, port {}", host, port));
    const bool isIpv6 = host.find(':') != std::string::npos;
    url = fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, bound);
}

HttpListener::~HttpListener() = default;

} // namespace Vaultrix::Server
