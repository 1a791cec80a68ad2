#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>

namespace Platform {

/// The base of everything that this program throws. Its message is fit to log as it stands.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// clang-format off
struct ArgumentError : Error { using Error::Error; };
struct ArgumentNullError : ArgumentError { using ArgumentError::ArgumentError; };
struct ArgumentOutOfRangeError : ArgumentError { using ArgumentError::ArgumentError; };
struct InvalidOperationError : Error { using Error::Error; };
struct InvalidCastError : Error { using Error::Error; };
struct EmptyRefError : Error { using Error::Error; };
struct FormatError : Error { using Error::Error; };
struct NotFoundError : Error { using Error::Error; };
struct FileNotFoundError : NotFoundError { using NotFoundError::NotFoundError; };
struct FileError : Error { using Error::Error; };
// clang-format on

/// An error held as a value, so that it can be handed on without being thrown.
class Exception {
public:
    template <std::derived_from<std::exception> E>
    requires(!std::same_as<E, std::exception>) Exception(E error)
        : error(std::make_shared<E>(std::move(error))) {}

    /// Keeps only the message of an error that was caught by its base class.
    Exception(const std::exception& caught) : Exception(Error(caught.what())) {}

    std::string Message() const { return error->what(); }

    template <class E>
    bool Is() const {
        return dynamic_cast<const E*>(error.get()) != nullptr;
    }

    /// True for copies of one exception.
    bool operator==(const Exception&) const = default;

private:
    std::shared_ptr<const std::exception> error;
};

} // namespace Platform
