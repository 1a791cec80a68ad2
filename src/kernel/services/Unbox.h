#pragma once

#include "foundation/Framework.h"
#include "platform/base/reflection/Reflection.h"

namespace CorvexFramework::Core {

/// A copy of the `T` in a box; none for an empty box.
template <class T>
std::optional<T> Unbox(const Boxed& boxed) {
    return boxed.value ? std::optional<T>(boxed.As<T>()) : std::nullopt;
}

} // namespace CorvexFramework::Core
