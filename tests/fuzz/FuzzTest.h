#pragma once

#include "support/EngineTest.h"

namespace Testing {

/// Feeds a parser the files of tests/fuzz/corpus/<the test's name>, and then mutations of them,
/// until an expectation fails, something is thrown or a sanitizer stops the program.
///
/// As an ordinary test it makes the same few mutations every time. Under tools/fuzz.sh it goes on
/// for VAULTRIX_FUZZ_SECONDS, breeds from the inputs that reach new code, and keeps the one being
/// tried in the working folder as <the test's name>.input.
class FuzzTest : public EngineTest {
protected:
    using Target = std::function<void(const std::string& input)>;

    void Fuzz(const Target& target);

private:
    /// Returns whether the input reached new code.
    bool Try(const Target& target, const std::string& input);
    void Explore(const Target& target, std::vector<std::string> corpus, int seconds);
};

} // namespace Testing
