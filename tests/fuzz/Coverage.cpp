#include "fuzz/Coverage.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Testing::Coverage {
namespace {

/// A jump is known by a hash of its two ends.
constexpr std::size_t Slots = 1 << 20;

// Plain arrays: the hook below may call no function, since each would call it in turn.
std::uint32_t hits[Slots];
std::uint32_t slotsHit[Slots];
std::size_t slotsHitCount = 0;
std::uintptr_t lastBlock = 0;
thread_local bool tracing = false;

/// For each jump, one bit for each power of two that its hits have come to in some run.
std::uint8_t magnitudesSeen[Slots];

} // namespace

/// The compiler calls this at the start of every block.
extern "C" [[gnu::no_sanitize_coverage, gnu::no_sanitize("address", "undefined")]] void
__sanitizer_cov_trace_pc() {
    if (!tracing)
        return;
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    const std::uint32_t slot = (block ^ lastBlock * 31) % Slots;
    lastBlock = block;
    if (hits[slot]++ == 0)
        slotsHit[slotsHitCount++] = slot;
}

bool FindsSomethingNew(const std::function<void()>& action) {
    tracing = true;
    action();
    tracing = false;

    bool isNew = false;
    for (; slotsHitCount > 0; --slotsHitCount) {
        const std::uint32_t slot = slotsHit[slotsHitCount - 1];
        const std::uint32_t magnitude = std::bit_floor(std::min(hits[slot], 128u));
        isNew |= !(magnitudesSeen[slot] & magnitude);
        magnitudesSeen[slot] |= magnitude;
        hits[slot] = 0;
    }
    return isNew;
}

std::size_t JumpCount() {
    return Slots - std::ranges::count(magnitudesSeen, 0);
}

} // namespace Testing::Coverage
