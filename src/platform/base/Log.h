#pragma once

#include "platform/base/Errors.h"

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The program's log. Any thread may write to it. A call with one argument writes that text as it
/// stands; a call with more formats them.
namespace Platform::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// An error line of the form "Exception: <message>".
void Exception(const Platform::Exception& exception);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first,
          const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
             const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
           const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

/// Runs `action`, and logs what it throws instead of passing it on.
template <class Action>
void Guard(Action&& action) {
    try {
        action();
    } catch (const std::exception& caught) {
        Exception(caught);
    }
}

/// While it lives, lines go to `sink`, one at a time, instead of standard error.
class Redirect {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink previous;
};

} // namespace Platform::Log
