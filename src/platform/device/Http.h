#pragma once

#include "platform/scene/Engine.h"

namespace Platform {

struct HttpProgress {
    std::uint64_t bytes = 0;
    /// From 0 to 1; it stays 0 when the server names no length.
    float fraction = 0;
};

struct HttpRequest {
    /// http or https. A leading "{backend}" stands for the backend's address.
    std::string url;
    /// With a body the request is a POST, and follows no redirection; without, a GET.
    std::optional<std::string> body = {};
    std::vector<std::pair<std::string, std::string>> headers = {};
    /// Of the engine's real time, for the whole request; 0 for no limit.
    double timeoutSeconds = 0;
    /// When set, a successful answer replaces this file, and any other leaves it as it was.
    std::filesystem::path file = {};
    /// A longer answer is an error.
    std::size_t maxBytes = std::size_t(64) << 20;
    /// Called in each frame in which more has arrived, except the last.
    Callback<HttpProgress> onProgress = {};
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    /// Text or bytes, as sent. An error status keeps its body too.
    std::string body = {};
    /// Empty on success. A status of 400 or more is an error.
    std::string error = {};
    bool timedOut = false;

    bool Succeeded() const { return error.empty(); }
};

/// Web requests that never hold up a frame. Reach it as `Service<Http>()`, on the main thread.
class Http : public virtual Object {
public:
    Http();
    ~Http() override;

    /// `onDone` is called once, at the start of a later frame; those of one frame in the order in
    /// which they were sent. The request goes on even if the callback's owner ends.
    void Send(HttpRequest request, Callback<const HttpResponse&> onDone);

    /// What "{backend}" stands for. Until it is set, such a request finds no connection.
    void SetBackendAddress(std::string_view address);
    /// `url` with a leading "{backend}" filled in, when that address is known.
    std::string Resolve(std::string_view url) const;

    /// A device with no network: every new request fails.
    void SetOffline(bool nowOffline) { offline = nowOffline; }
    bool IsOffline() const { return offline; }

    std::size_t RequestsInFlight() const { return transfers.size(); }

    /// Blocks until the requests in flight have their answers, which the next frame delivers, so
    /// that a run on a virtual clock repeats. Each is waited for `patience` seconds in its life.
    void WaitForRequests(double patience = 1);

private:
    class Session;
    class Transfer;

    void Poll();

    std::unique_ptr<Session> session;
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::string backendAddress;
    bool offline = false;
};

} // namespace Platform
