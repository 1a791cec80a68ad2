#pragma once

#include "platform/base/Errors.h"

namespace CorvexFramework {

/// An operation that the modules in use do not offer.
struct NotImplementedError : Platform::Error {
    using Error::Error;
};

} // namespace CorvexFramework
