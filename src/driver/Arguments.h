#pragma once

#include "platform/base/CommandLine.h"

#include <initializer_list>

namespace Vaultrix {

/// The words of one command, taken from the left. A missing or unfit one throws UsageError.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }

    std::string Word();
    /// The position of the next word among `choices`.
    int Choice(std::initializer_list<std::string_view> choices);
    int Integer(int min);
    double Number(double min, double max);
    /// All that is left, spaces included; it may be empty.
    std::string Rest();

    /// Throws unless every word has been taken.
    void End() const;

private:
    std::string_view rest;
};

} // namespace Vaultrix
