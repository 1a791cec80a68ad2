#pragma once

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Object.h"

#include <mutex>

namespace Vaultrix {

/// Keeps the log's lines for as long as it lives.
class LogRecorder {
public:
    LogRecorder();

    /// The lines since the last call.
    Platform::Json Take();

private:
    std::mutex lock;
    Platform::Json::Items lines;
    Platform::Log::Redirect redirect;
};

/// Keeps what the current engine sends to the world outside: sounds, links, analytics events and
/// notifications.
class Outbox : public virtual Platform::Object {
public:
    Outbox();

    /// All of it since the last call.
    Platform::Json Take();

private:
    Platform::Json::Items sounds, urls, events, notifications;
};

} // namespace Vaultrix
