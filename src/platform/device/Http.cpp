/*
 * Runs web requests through one shared libcurl multi handle, driven from the frame loop. Send
 * makes a Transfer, which either fails at once or joins the session with an easy handle of its
 * own. In each Requests phase Poll pumps the session, which hands every finished handle back to
 * its Transfer, then lets the transfers notice written files and timeouts, and delivers those that
 * are done. Being done means having neither an open handle nor a pending file write, so failure
 * needs no state of its own. WaitForRequests takes the same steps in a blocking loop, but leaves
 * delivery to Poll.
 */
#include "platform/device/Http.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <future>

namespace Platform {
namespace {

constexpr std::string_view BackendPlaceholder = "{backend}";
constexpr const char* Protocols = "http,https";
constexpr long MostRedirections = 8;
constexpr int FirstRedirectionStatus = 300, FirstErrorStatus = 400;

struct Closer {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    void operator()(char* text) const { curl_free(text); }
};

/// None for a text that is no absolute address.
std::optional<std::string> HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, Closer> parsed(curl_url());
    char* host = nullptr;
    // With no flags set, libcurl guesses no scheme, so "host/path" is refused here.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return std::nullopt;
    // The string is copied out before the temporary owner frees libcurl's buffer at the end of the
    // statement.
    return std::unique_ptr<char, Closer>(host).get();
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // libcurl leaves the brackets around an IPv6 host.
    return host == "[::1]" || Text::EqualsIgnoreCase(host, "localhost");
}

// A line break in a name or value would end the header early and turn the rest into a header of
// its own.
bool HasLineBreak(const std::pair<std::string, std::string>& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

} // namespace

/// One request, from its sending until its answer is delivered.
class Http::Transfer {
public:
    Transfer(HttpRequest request, Callback<const HttpResponse&> onDone)
        : request(std::move(request)), onDone(std::move(onDone)) {}

    ~Transfer() { Close(); }

    // Both checks come before a handle exists, so a request that fails them is done at once and is
    // delivered by a later Poll like any other.
    void Start(CURLM* session) {
        const std::optional<std::string> host = HostOf(request.url);
        if (!host)
            return Fail("Malformed URL");
        if (std::ranges::any_of(request.headers, HasLineBreak))
            return Fail("Malformed header");
        multi = session;
        easy = curl_easy_init();
        SetConnectionOptions(*host);
        SetMessageOptions();
        curl_multi_add_handle(multi, easy);
    }

    void Finish(CURLcode result) {
        // When Receive refuses bytes, libcurl reports only a write error, so tooLong picks the
        // message that names the cause.
        if (result != CURLE_OK)
            return Fail(tooLong ? "The response is too large" : curl_easy_strerror(result));
        // Must be read before Close, which frees the handle that knows it.
        response.status = Status();
        Close();
        // The page that comes with a redirection which was not followed is not the file.
        const bool isDownload = !request.file.empty();
        // A 302 fails a download but is a plain answer to a POST; a 404 fails both. The file is
        // written on another thread, and the valid future keeps IsDone false until Advance
        // collects it.
        if (response.status >= (isDownload ? FirstRedirectionStatus : FirstErrorStatus))
            response.error = fmt::format("HTTP error {}", response.status);
        else if (isDownload)
            writing = std::async(std::launch::async, Files::Write, request.file,
                                 std::exchange(response.body, {}));
    }

    // Replaces the whole response, so status returns to 0 and a partly received body is dropped.
    void Fail(std::string error) {
        Close();
        response = {.error = std::move(error)};
    }

    /// Notices a file that has been written, and time that has run out.
    void Advance() {
        if (writing.valid() && writing.wait_for(Seconds(0)) == std::future_status::ready) {
            try {
                // Rethrows what the writing thread threw. Either way the future is no longer valid
                // afterwards, which makes the transfer done.
                writing.get();
            } catch (const std::exception& error) {
                Fail(error.what());
            }
        }
        // The limit covers only the time on the network: once the handle is closed, a file still
        // being written cannot time out.
        if (easy && request.timeoutSeconds > 0 &&
            HasReached(GetClock().RealTime(), sentAt + request.timeoutSeconds)) {
            Fail("Request timeout");
            // Set after Fail, which would otherwise reset it with the rest of the response.
            response.timedOut = true;
        }
    }

    bool IsDone() const { return !easy && !writing.valid(); }
    /// Never in the frame of the sending, however quick the server, so that runs repeat.
    bool CanDeliver() const { return IsDone() && GetClock().FrameCount() > sentInFrame; }
    void Deliver() const { onDone(response); }

    void ReportProgress() {
        if (!easy || response.body.size() == reportedBytes)
            return;
        reportedBytes = response.body.size();
        curl_off_t length = 0;
        // libcurl gives -1 for an unknown length, which leaves the fraction at 0. With 512 of 2048
        // bytes it is 0.25.
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        const float fraction =
            length > 0 ? static_cast<float>(reportedBytes) / static_cast<float>(length) : 0;
        request.onProgress({reportedBytes, std::min(fraction, 1.0f)});
    }

    using Seconds = std::chrono::duration<double>;
    /// What WaitForRequests has spent on this request.
    Seconds waited{};

private:
    void SetConnectionOptions(const std::string& host) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        // A POST carries tickets, which must not be led to another host.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirections);
        // Keeps libcurl from using signals for its timeouts, which do not mix with a program of
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Or giving up a request would wait for its name lookup.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // An empty proxy overrides even one named in the environment, so local servers are reached
        // directly.
        if (IsLoopback(host))
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }

    void SetMessageOptions() {
        // A header without a value removes the one libcurl would add itself; "Expect:
        // 100-continue" can hold back a larger body while the server is asked first. It also gives
        // the list its head, so the appends below may ignore the returned pointer.
        headers.reset(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : request.headers)
            curl_slist_append(headers.get(), fmt::format("{}: {}", name, value).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
        if (request.body) {
            // libcurl does not copy the body, so it must outlive the handle; request is a member,
            // and the destructor closes the handle before members go. The explicit size lets the
            // body hold zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body->size()));
        }
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this pointer, so a Transfer must not move. The list holds it by
        // unique_ptr, and its address stays the same when the vector grows.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
        Transfer& transfer = *static_cast<Transfer*>(receiver);
        // With a limit of 100 and 90 bytes held, 10 more are taken and 11 are refused. Returning 0
        // for a block that is not empty makes libcurl abort the transfer.
        transfer.tooLong = transfer.response.body.size() + count > transfer.request.maxBytes;
        if (transfer.tooLong)
            return 0;
        transfer.response.body.append(bytes, count);
        return count;
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    // May be called repeatedly, as Finish, Fail and the destructor do: the exchange leaves easy
    // null. The handle has to leave the multi handle before it is freed.
    void Close() {
        if (easy) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(std::exchange(easy, nullptr));
        }
    }

    const HttpRequest request;
    const Callback<const HttpResponse&> onDone;
    const double sentAt = GetClock().RealTime();
    const std::int64_t sentInFrame = GetClock().FrameCount();

    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    // libcurl reads this list during the transfer without copying it, so it lives as long as the
    // Transfer.
    std::unique_ptr<curl_slist, Closer> headers;

    HttpResponse response;
    std::future<void> writing;
    std::size_t reportedBytes = 0;
    bool tooLong = false;
};

/// The connections that all transfers share.
class Http::Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    ~Session() { curl_multi_cleanup(multi); }

    /// Moves whatever bytes can move now.
    void Pump() {
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Finish removes the handle, after which the message is no longer valid. The result is
            // therefore passed by value, and the message is not touched again.
            static_cast<Transfer*>(transfer)->Finish(message->data.result);
        }
    }

    void AwaitTraffic(int milliseconds) {
        // Returns early when there is traffic. Unlike curl_multi_wait it also sleeps with no
        // handle open, so waiting for a file write alone does not spin.
        curl_multi_poll(multi, nullptr, 0, milliseconds, nullptr);
    }

    CURLM* const multi = curl_multi_init();
};

Http::Http() {
    // The static makes this run once per process, before the first session is made.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    session = std::make_unique<Session>();
    Engine::Current().At(FramePhase::Requests).Add(this, &Http::Poll);
}

// Members go in reverse order, so the transfers take their handles out of the session before it is
// cleaned up. A transfer whose file is still being written blocks here until that ends, as futures
// from std::async do.
Http::~Http() = default;

void Http::Send(HttpRequest request, Callback<const HttpResponse&> onDone) {
    request.url = Resolve(request.url);
    // A placeholder that is still there after Resolve means that no backend address is set.
    const bool unreachable = offline || request.url.starts_with(BackendPlaceholder);
    transfers.push_back(std::make_unique<Transfer>(std::move(request), std::move(onDone)));
    if (unreachable)
        transfers.back()->Fail(curl_easy_strerror(CURLE_COULDNT_CONNECT));
    else
        transfers.back()->Start(session->multi);
}

void Http::SetBackendAddress(std::string_view address) {
    // Drops trailing slashes: in "host/api//" the last other character is at 7, so 8 are kept. For
    // an empty text or slashes alone, npos + 1 wraps to 0 and the address becomes empty.
    backendAddress = address.substr(0, address.find_last_not_of('/') + 1);
}

std::string Http::Resolve(std::string_view url) const {
    if (backendAddress.empty() || !url.starts_with(BackendPlaceholder))
        return std::string(url);
    return backendAddress + std::string(url.substr(BackendPlaceholder.size()));
}

// The time spent is kept in each transfer, so with a patience of 1 a request that used 0.6 seconds
// in one call has 0.4 left in the next. It is measured on steady_clock, not on the engine's clock.
void Http::WaitForRequests(double patience) {
    const auto isAwaited = [&](const std::unique_ptr<Transfer>& transfer) {
        return !transfer->IsDone() && transfer->waited.count() < patience;
    };
    while (std::ranges::any_of(transfers, isAwaited)) {
        const auto start = std::chrono::steady_clock::now();
        session->AwaitTraffic(2);
        session->Pump();
        for (const auto& transfer : transfers) {
            transfer->Advance();
            transfer->waited += std::chrono::steady_clock::now() - start;
        }
    }
}

void Http::Poll() {
    if (transfers.empty())
        return;
    session->Pump();

    // Callbacks may send more requests, so sort these out before calling any.
    std::vector<std::unique_ptr<Transfer>> done;
    for (auto& transfer : transfers) {
        transfer->Advance();
        if (transfer->CanDeliver())
            done.push_back(std::move(transfer));
    }
    // Moving a transfer into done left a null in its place. Erasing those keeps the others in
    // sending order.
    std::erase(transfers, nullptr);

    // Goes by index and asks for the size each time, because a progress callback may call Send and
    // make the vector reallocate.
    for (std::size_t i = 0; i < transfers.size(); ++i)
        Log::Guard([&] { transfers[i]->ReportProgress(); });
    for (const auto& transfer : done)
        Log::Guard([&] { transfer->Deliver(); });
}

} // namespace Platform
