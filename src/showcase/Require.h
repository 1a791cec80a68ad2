#pragma once

#include "kernel/App.h"

#include <fmt/format.h>

namespace Vaultrix::Showcase {

/// The application's module of that interface. Throws NotFoundError when the manifest names none.
template <class T>
Platform::Ref<T> Require() {
    using namespace Platform;
    const Ref<T> module = CorvexFramework::Core::App::Core()->GetModule<T>();
    if (!module)
        throw NotFoundError(fmt::format("The showcase's manifest needs an {}", TypeOf<T>().Name()));
    return module;
}

} // namespace Vaultrix::Showcase
