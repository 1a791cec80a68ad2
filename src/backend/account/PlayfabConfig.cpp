#include "backend/account/PlayfabConfig.h"

namespace CorvexFramework::Playfab {

void PlayfabConfig::Describe(TypeBuilder<PlayfabConfig>& type) {
    type.Base<ModuleConfig>()
        .Field("titleId", &PlayfabConfig::titleId)
        .Field("host", &PlayfabConfig::host)
        .Field("debugEditorDeviceId", &PlayfabConfig::debugEditorDeviceId)
        .Field("useAdvertisementdIdForAuth", &PlayfabConfig::useAdvertisementdIdForAuth)
        .Field("serviceAddress", &PlayfabConfig::serviceAddress);
}

} // namespace CorvexFramework::Playfab
