#pragma once

#include "platform/base/Errors.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform {

/// The program was started with options that make no sense.
struct UsageError : Error {
    using Error::Error;
};

/// The options of one program, each of the form "--name VALUE", and its "--help".
class CommandLine {
public:
    CommandLine(std::string program, std::string summary);

    /// `take` is called each time the option is given, and throws UsageError for a bad value.
    void Add(std::string name, std::string valueName, std::string help,
             std::function<void(const std::string&)> take);

    /// Reads the options and then calls `body`. Returns the exit code, having turned whatever was
    /// thrown into one line on standard error.
    int Run(int argc, char** argv, const std::function<void()>& body) const;

private:
    struct Option {
        std::string name, valueName, help;
        std::function<void(const std::string&)> take;
    };

    void Parse(const std::vector<std::string>& arguments) const;
    std::string Help() const;

    std::string program, summary;
    std::vector<Option> options;
};

} // namespace Platform
