#pragma once

#include "kernel/module/IModule.h"
#include "kernel/services/Unbox.h"
#include "platform/scene/assets/Asset.h"

namespace CorvexFramework::Core {

/// Packaged configuration, by class. What is not found is logged and empty.
class IConfigManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IConfigManager>& type) { type.Base<IModule>(); }

    /// The record inside the first LocalConfig asset that holds a `recordType`, or a default one.
    virtual Boxed GetPureConfig(const Type& recordType) = 0;
    /// The first settings asset that is an `assetType`.
    virtual Ref<Asset> GetConfig(const Type& assetType) = 0;

    template <class T>
    std::optional<T> GetPureConfig() {
        return Unbox<T>(GetPureConfig(TypeOf<T>()));
    }

    template <class T>
    Ref<T> GetConfig() {
        return GetConfig(TypeOf<T>()).template As<T>();
    }
};

} // namespace CorvexFramework::Core
