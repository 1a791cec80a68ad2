/*
 * Joins the site, which answers requests, to the listener that receives them.
 */
#include "server/LocalServer.h"

#include "server/Site.h"

namespace Vaultrix::Server {

LocalServer::LocalServer(const ServerOptions& options)
    : site(std::make_unique<Site>(options)),
      listener(std::make_unique<HttpListener>(options.host, options.port,
                                              std::bind_front(&Site::Answer, site.get()))) {}

// Defined here because `unique_ptr` can delete `Site` and `HttpListener` only where their types
// are complete.
LocalServer::~LocalServer() = default;

const std::string& LocalServer::Url() const {
    return listener->Url();
}

} // namespace Vaultrix::Server
