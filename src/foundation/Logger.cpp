/*
 * Passes each logger call on to the platform log function of the matching level.
 */
#include "foundation/Logger.h"

#include "platform/base/Log.h"

namespace CorvexFramework::Core {

void EngineLogger::Log(std::string_view message) {
    // Before a :: the compiler ignores functions, so this Log is the platform's class and not this
    // method.
    Log::Info(message);
}

void EngineLogger::LogError(std::string_view message) {
    Log::Error(message);
}

void EngineLogger::LogWarning(std::string_view message) {
    Log::Warning(message);
}

void EngineLogger::LogException(const Exception& exception) {
    Log::Exception(exception);
}

} // namespace CorvexFramework::Core
