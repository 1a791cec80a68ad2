#pragma once

#include <cstddef>
#include <functional>

/// Which jumps between blocks of code the calling thread has taken. Only the `fuzz` preset reports
/// them; in any other build nothing is ever new.
namespace Testing::Coverage {

/// Whether `action` took some jump for the first time, or notably more or less often than before.
bool FindsSomethingNew(const std::function<void()>& action);

/// The different jumps taken so far.
std::size_t JumpCount();

} // namespace Testing::Coverage
