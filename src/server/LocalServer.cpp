#include "server/LocalServer.h"

#include <ctime>

#include "server/ClientApi.h"
#include "server/Content.h"
#include "server/HttpListener.h"
#include "server/Promo.h"

namespace Vaultrix::Server {
namespace {

constexpr std::string_view ClientPrefix = "/Client/";

} // namespace

class LocalServer::Site {
public:
    Site(const ServerOptions& options, const Folders& assets)
        : unixTime(options.unixTime),
          settings(Settings::Load(assets)),
          content(options.dataFolder, assets, settings.content),
          database(options.dataFolder / "server.db"),
          listener(options.host, options.port,
                   [this](const HttpRequest& request) { return Answer(request); }) {}

    const std::string& Url() const { return listener.Url(); }

private:
    Reply Answer(const HttpRequest& request) {
        try {
            return Route(request);
        } catch (const ApiError& error) {
            return ErrorEnvelope(error);
        } catch (const std::exception& error) {
            return ErrorEnvelope({Errors::ServiceUnavailable, error.what()});
        }
    }

    Reply Route(const HttpRequest& request) {
        const std::string& path = request.path;
        if (request.method == "POST" && path.starts_with(ClientPrefix))
            return InTransaction(request, [&](const Call& call) {
                return AnswerClientCall(call, path.substr(ClientPrefix.size()), request.ticket,
                                        request.body);
            });
        if (request.method != "GET")
            return Reply::Text(405, "method not allowed");
        if (path.starts_with(Content::PathPrefix))
            return content.Download(path.substr(Content::PathPrefix.size()));
        if (path == "/rbx2/get_tundle_params.php")
            return Promo::Parameters(settings.promo);
        if (path == "/rbx2/isingroup.php")
            return Promo::CheckGroup(settings.promo, request.Query("login"));
        if (path == "/rbx2/addlogin.php")
            return InTransaction(request, [&](const Call& call) {
                return Promo::Register(call, request.Query("login"), request.Query("token"),
                                       request.Query("game"));
            });
        return Reply::Text(404, "not found");
    }

    Reply InTransaction(const HttpRequest& request, const std::function<Reply(const Call&)>& run) {
        Transaction transaction(database);
        Reply reply = run({.settings = settings,
                           .database = database,
                           .now = unixTime ? unixTime() : std::time(nullptr),
                           .baseUrl = "http://" + request.host});
        transaction.Commit();
        return reply;
    }

    const std::function<std::int64_t()> unixTime;
    const Settings settings;
    const Content content;
    Database database;
    /// Last, so that requests arrive only while everything above exists.
    HttpListener listener;
};

LocalServer::LocalServer(const ServerOptions& options)
    : site(std::make_unique<Site>(options, Folders(options.assetFolders))) {}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::Url() const {
    return site->Url();
}

} // namespace Vaultrix::Server
