#include "platform/sdk/RegisterTypes.h"

#include "platform/sdk/referrer/ReferrerSdk.h"

namespace Platform {

void RegisterSdkTypes(TypeRegistry& types) {
    types.Add<ReferrerSettings>();
}

} // namespace Platform
