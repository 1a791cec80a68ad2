#pragma once

#include "foundation/promises/Promise.h"
#include "platform/base/reflection/Reflection.h"

namespace CorvexFramework::Core {

/// What AppSceneBoot shows while the modules start.
class ILoadingScreen : public virtual Object {
public:
    static void Describe(TypeBuilder<ILoadingScreen>&) {}

    virtual IPromise<> Show() = 0;
    virtual IPromise<> Hide() = 0;
    /// From 0 to 1.
    virtual void SetLoadProgress(float progress) = 0;
    virtual void SetVersion(const std::string& version) = 0;
};

} // namespace CorvexFramework::Core
