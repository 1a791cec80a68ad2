/*
 * Runs a parser on stored inputs and on mutations of them, and fails when it throws or breaks an
 * expectation. Fuzz first tries the whole corpus, then either makes a fixed number of mutations
 * or, when a time limit is set in the environment, hands over to Explore. Both go through Try,
 * which reports whether an input took new jumps.
 */
#include "fuzz/FuzzTest.h"

#include "fuzz/Coverage.h"
#include "fuzz/Mutator.h"
#include "platform/base/Files.h"

#include <unistd.h>

#include <chrono>
#include <fstream>

namespace Testing {
namespace {

constexpr int RoutineMutations = 2000;
/// An input that takes longer counts as a hang.
constexpr int PatienceSeconds = 60;

std::string TestName() {
    return testing::UnitTest::GetInstance()->current_test_info()->name();
}

std::vector<std::string> ReadCorpus(const std::filesystem::path& folder) {
    std::vector<std::string> corpus;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        corpus.push_back(Files::Read(file).value());
    // The file system lists files in no fixed order; sorting lets the fixed seed give the same
    // mutations on every run.
    std::ranges::sort(corpus);
    return corpus;
}

} // namespace

void FuzzTest::Fuzz(const Target& target) {
    // Bad input is rightly logged, and far too often to keep.
    const Log::Redirect silence([](Log::Level, std::string_view) {});

    const auto corpus = ReadCorpus(SourcePath("tests/fuzz/corpus") / TestName());
    for (const std::string& input : corpus)
        Try(target, input);
    // The corpus has already been run, so its jumps no longer count as new when exploring.
    if (const char* seconds = std::getenv("VAULTRIX_FUZZ_SECONDS"))
        return Explore(target, corpus, std::stoi(seconds));

    Mutator mutator(corpus, 1);
    for (int i = 0; i < RoutineMutations && !HasFailure(); ++i)
        Try(target, mutator.Next());
}

bool FuzzTest::Try(const Target& target, const std::string& input) {
    const bool failedBefore = HasFailure();
    // The exception is caught inside the measured action, so tracing is switched off again even
    // when the target throws.
    const bool isNew = Coverage::FindsSomethingNew([&] { EXPECT_NO_THROW(target(input)); });
    if (HasFailure() && !failedBefore)
        ADD_FAILURE() << "The input was " << testing::PrintToString(input);
    return isNew;
}

void FuzzTest::Explore(const Target& target, std::vector<std::string> corpus, int seconds) {
    const std::size_t jumpsOfSeeds = Coverage::JumpCount();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    Mutator mutator(corpus, std::random_device()());
    int runs = 0;
    for (; !HasFailure() && std::chrono::steady_clock::now() < end; ++runs) {
        std::string input = mutator.Next();
        // Written and closed before the run, so the input remains on disk if the process dies.
        std::ofstream(TestName() + ".input", std::ios::binary) << input;
        // Each call restarts the countdown. If it runs out, SIGALRM ends the process by default.
        alarm(PatienceSeconds);
        if (Try(target, input))
            corpus.push_back(std::move(input));
    }
    alarm(0);
    fmt::print("{}: {} runs, {} inputs kept, {} jumps covered ({} by the seeds)\n", TestName(),
               runs, corpus.size(), Coverage::JumpCount(), jumpsOfSeeds);
}

} // namespace Testing
