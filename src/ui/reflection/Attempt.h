#pragma once

#include <exception>
#include <optional>
#include <type_traits>

namespace CorvexFramework::Utils {

/// What `step` gives, or none when it throws: for one way among several of getting an answer.
template <class Step>
std::optional<std::invoke_result_t<Step>> Attempt(Step step) {
    try {
        return step();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace CorvexFramework::Utils
