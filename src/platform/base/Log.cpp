/*
 * Passes lines one at a time to the current sink, or to standard error when there is none.
 * Redirects nest by each keeping the sink it replaced, so they must end in the reverse order of
 * their creation.
 */
#include "platform/base/Log.h"

#include "platform/base/Enum.h"
#include "platform/base/Text.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Platform::Log {
namespace {

std::mutex sinkLock;
Redirect::Sink currentSink;

} // namespace

void Write(Level level, std::string_view text) {
    // The lock is held while the sink runs, so a sink must not log or create or destroy a Redirect
    // itself.
    const std::scoped_lock lock(sinkLock);
    if (currentSink)
        return currentSink(level, text);
    std::fputs(fmt::format("[{}] {}\n", Text::ToLower(EnumName(level)), text).c_str(), stderr);
}

void Info(std::string_view text) {
    Write(Level::Info, text);
}

void Warning(std::string_view text) {
    Write(Level::Warning, text);
}

void Error(std::string_view text) {
    Write(Level::Error, text);
}

void Exception(const Platform::Exception& exception) {
    // Passed as an argument, the message may contain braces without being read as a format.
    Error("Exception: {}", exception.Message());
}

Redirect::Redirect(Sink sink) {
    const std::scoped_lock lock(sinkLock);
    previous = std::exchange(currentSink, std::move(sink));
}

Redirect::~Redirect() {
    const std::scoped_lock lock(sinkLock);
    currentSink = std::move(previous);
}

} // namespace Platform::Log
