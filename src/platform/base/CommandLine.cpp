/*
 * Turns a program's arguments into calls on registered options, then runs its body and maps the
 * outcome to an exit code. Options must be added before Run, since Parse looks names up in that
 * list. Parsing and the body share one try block, so errors from either end as a line on standard
 * error.
 */
#include "platform/base/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace Platform {

CommandLine::CommandLine(std::string program, std::string summary)
    : program(std::move(program)), summary(std::move(summary)) {}

void CommandLine::Add(std::string name, std::string valueName, std::string help,
                      std::function<void(const std::string&)> take) {
    options.push_back({std::move(name), std::move(valueName), std::move(help), std::move(take)});
}

int CommandLine::Run(int argc, char** argv, const std::function<void()>& body) const {
    constexpr int UsageExitCode = 2;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        // Checked before parsing, so "--help" wins even beside a bad option, and neither an
        // option's `take` nor the body runs.
        if (std::ranges::count(arguments, "--help") > 0) {
            fmt::print("{}", Help());
        } else {
            Parse(arguments);
            body();
        }
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program, error.what());
        // A UsageError thrown by the body also ends here, with exit code 2.
        return UsageExitCode;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_FAILURE;
    }
}

void CommandLine::Parse(const std::vector<std::string>& arguments) const {
    // Each step consumes a name and its value, so a value may itself begin with dashes. Options
    // are taken in order: those before a bad one have already had their effect when it throws.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const auto option = std::ranges::find(options, arguments[i], &Option::name);
        if (option == options.end())
            throw UsageError(fmt::format("unknown option \"{}\"", arguments[i]));
        if (i + 1 == arguments.size())
            throw UsageError(fmt::format("{} needs a value", option->name));
        option->take(arguments[i + 1]);
    }
}

std::string CommandLine::Help() const {
    std::string text = fmt::format("Usage: {} [OPTION]...\n{}\n\n", program, summary);
    for (const Option& option : options)
        text += fmt::format("  {:<25} {}\n", option.name + " " + option.valueName, option.help);
    return text + fmt::format("  {:<25} show this text\n", "--help");
}

} // namespace Platform
