#pragma once

#include "foundation/Framework.h"

namespace CorvexFramework {

/// Readies promises and the dispatcher. Call it with each engine, before its first scene loads.
void InitializeFoundation();

} // namespace CorvexFramework
