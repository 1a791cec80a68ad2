#pragma once

#include <random>
#include <string>
#include <vector>

namespace Testing {

/// Makes new texts by damaging and crossing those of a corpus. A seed always gives the same ones.
class Mutator {
public:
    /// The corpus must not be empty, and may grow.
    Mutator(const std::vector<std::string>& corpus, unsigned seed) : corpus(corpus), random(seed) {}

    std::string Next();

private:
    struct Piece {
        std::size_t start, size;
    };

    std::size_t Below(std::size_t limit) { return random() % limit; }
    /// Nothing, a few bytes, a word, a quoted text or a line.
    Piece ChoosePiece(std::string_view text);
    std::string ChooseReplacement(const std::string& replaced);

    const std::vector<std::string>& corpus;
    std::mt19937 random;
};

} // namespace Testing
