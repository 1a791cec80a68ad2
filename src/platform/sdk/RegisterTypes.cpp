/*
 * Adds the SDK's components and settings to a registry together with the widget types, so that a
 * caller needs one call for both.
 */
#include "platform/sdk/RegisterTypes.h"

#include "platform/sdk/ads/TestAdCard.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "platform/sdk/referrer/ReferrerSdk.h"
#include "platform/sdk/social/SocialSdk.h"
#include "platform/widgets/RegisterTypes.h"

namespace Platform {

void RegisterSdkTypes(TypeRegistry& types) {
    RegisterWidgetTypes(types);
    types.Add<TestAdCard, DeviceLanguageText, AppMetricaActivator, ReferrerSettings,
              SocialSettings>();
}

} // namespace Platform
