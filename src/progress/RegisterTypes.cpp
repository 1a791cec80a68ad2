#include "progress/RegisterTypes.h"

#include "kernel/RegisterTypes.h"
#include "progress/ProgressTracker.h"

namespace CorvexFramework {

void RegisterProgressTypes(TypeRegistry& types) {
    RegisterKernelTypes(types);
    types.Add<ProgressTracker::ProgressTracker, ProgressTracker::ProgressTrackerConfig>();
}

} // namespace CorvexFramework
