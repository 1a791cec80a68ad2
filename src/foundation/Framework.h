#pragma once

namespace Platform {}

/// Every part of the framework sees the platform and the core without naming them.
namespace CorvexFramework {

using namespace Platform;

namespace Core {}
using namespace Core;

} // namespace CorvexFramework
