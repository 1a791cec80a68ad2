/*
 * Hashes a name's bytes with 32-bit FNV-1a, so that equal names give equal ids in every run.
 */
#include "platform/animation/AnimatorId.h"

#include <cstdint>

namespace Platform {

AnimatorId::AnimatorId(std::string text) : name(std::move(text)) {
    std::uint32_t fnv = 2166136261;
    for (const unsigned char byte : name)
        fnv = (fnv ^ byte) * 16777619;
    hash = static_cast<int>(fnv);
}

} // namespace Platform
