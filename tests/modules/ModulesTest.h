#pragma once

#include "modules/RegisterTypes.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "support/AppTest.h"

namespace Testing {

/// An application with the packaged assets, on an English device.
class ModulesTest : public AppTest {
protected:
    ModulesTest() {
        RegisterModulesTypes(GetTypes());
        UsePackagedAssets();
        Service<Device>().language = SystemLanguage::English;
    }

    /// A link by names, as a manifest gives it.
    static ModuleLink Named(const char* interface, const char* implementation,
                            std::string config = Link::NullPath) {
        return ModuleLink(*GetTypes().Find(implementation), *GetTypes().Find(interface), {},
                          ModuleConfigLink(std::move(config)));
    }

    /// Boots `modules`, with the standard ones for the interfaces that they leave out.
    Ref<IBoot> BootWith(std::vector<ModuleLink> modules = {}) {
        for (const ModuleLink& standard :
             {Named("ITimer", "CoroutineTimer"), Named("ISerializator", "JsonSerializator"),
              Named("IServerTime", "ServerTimeManager"), Named("INetworkManager", "NetworkManager"),
              Named("ILocalizationManager", "LocalizationManager", "Configs/LocalizationConfig")}) {
            if (!std::ranges::count(modules, standard.InterfaceType(), &ModuleLink::InterfaceType))
                modules.push_back(standard);
        }
        return Boot(modules);
    }

    static std::string Stored(const char* key) {
        return Service<Preferences>().GetString(key, "nothing");
    }
};

} // namespace Testing
