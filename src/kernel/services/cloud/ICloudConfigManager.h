#pragma once

#include "foundation/promises/MapResult.h"
#include "kernel/module/IModule.h"
#include "kernel/services/Unbox.h"
#include "platform/scene/assets/Asset.h"

namespace CorvexFramework::Core {

/// Remote configuration: one record for each described class, known by the class's short name.
class ICloudConfigManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<ICloudConfigManager>& type) { type.Base<IModule>(); }

    /// The remote record, else the one fetched last, else an empty box.
    virtual IPromise<Boxed> LoadConfig(const Type& type) = 0;
    /// Reads the record of the asset's class over the asset.
    virtual IPromise<> LoadConfig(const Ref<Asset>& configToOverride) = 0;

    template <class T>
    IPromise<std::optional<T>> LoadConfig() {
        return MapResult<std::optional<T>>(LoadConfig(TypeOf<T>()), &Unbox<T>);
    }
};

} // namespace CorvexFramework::Core
