/*
 * Bundles an answer's status, body and content type, with 200 and JSON as defaults and a
 * plain-text shortcut.
 */
#pragma once

#include <string>

namespace Vaultrix::Server {

/// An HTTP answer.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";

    static Reply Text(int status, std::string text) {
        return {status, std::move(text), "text/plain; charset=utf-8"};
    }
};

} // namespace Vaultrix::Server
