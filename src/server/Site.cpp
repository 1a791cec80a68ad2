/*
 * Routes each HTTP request to its handler and turns exceptions into error replies. Client calls
 * and promo registrations run in a transaction that opens before the handler and commits after it;
 * an exception rolls their work back on its way to `Answer`. Downloads, the promo parameters and
 * the group check go without one.
 */
#include "server/Site.h"

#include "server/api/ClientApi.h"
#include "server/api/Promo.h"

#include <ctime>

namespace Vaultrix::Server {
namespace {

constexpr std::string_view ClientPrefix = "/Client/";

} // namespace

// The members build on one another in the order of their declaration: the settings are read from
// `assets`, and `content` takes both. The database comes last, so faulty settings stop the start
// before `server.db` is created.
Site::Site(const ServerOptions& options)
    : unixTime(options.unixTime),
      assets(options.assetFolders),
      settings(Settings::Load(assets)),
      content(options.dataFolder, assets, settings.content),
      database(options.dataFolder / "server.db") {}

Reply Site::Answer(const HttpRequest& request) {
    try {
        return Route(request);
    } catch (const ApiError& error) {
        return ErrorEnvelope(error);
    } catch (const std::exception& error) {
        return ErrorEnvelope({Errors::ServiceUnavailable, error.what()});
    }
}

Reply Site::Route(const HttpRequest& request) {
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

Reply Site::InTransaction(const HttpRequest& request,
                          const std::function<Reply(const Call&)>& run) {
    Transaction transaction(database);
    Reply reply = run({.settings = settings,
                       .database = database,
                       .now = unixTime ? unixTime() : std::time(nullptr),
                       .baseUrl = "http://" + request.host});
    // The reply is returned only after the commit. If that throws, the client gets an error and
    // not a success that was never stored.
    transaction.Commit();
    return reply;
}

} // namespace Vaultrix::Server
