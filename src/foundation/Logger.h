/*
 * Lets framework code log through an interface instead of the platform's static log. One
 * implementation forwards everything, and a second derives from it and swallows warnings only.
 */
#pragma once

#include "foundation/Framework.h"
#include "platform/base/Errors.h"
#include "platform/base/Object.h"

#include <string_view>

namespace CorvexFramework::Core {

class ILogger : public virtual Object {
public:
    virtual void Log(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogException(const Exception& exception) = 0;
};

/// Writes to the program's log.
class EngineLogger : public virtual ILogger {
public:
    void Log(std::string_view message) override;
    void LogError(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogException(const Exception& exception) override;
};

/// Leaves out warnings.
class DummyLogger final : public EngineLogger {
public:
    // Plain messages, errors and exceptions still reach the log through the inherited methods.
    void LogWarning(std::string_view) override {}
};

} // namespace CorvexFramework::Core
