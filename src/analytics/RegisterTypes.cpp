/*
 * Makes the analytics modules, the consent classes and the referrer provider known to a type
 * registry, together with the SDK and UI types. A new type of these modules has to be added to a
 * list here.
 */
#include "analytics/RegisterTypes.h"

#include "analytics/AnalyticsHub.h"
#include "analytics/AppMetricaManager.h"
#include "analytics/AppsflyerManager.h"
#include "analytics/TenjinManager.h"
#include "analytics/consent/PrivacyPolicyProvider.h"
#include "analytics/consent/PrivacyPolicyWindow.h"
#include "analytics/referrer/AndroidReferrerProvider.h"
#include "platform/sdk/RegisterTypes.h"
#include "ui/RegisterTypes.h"

namespace CorvexFramework {

void RegisterAnalyticsTypes(TypeRegistry& types) {
    RegisterSdkTypes(types);
    RegisterUiTypes(types);
    types.Add<AnalyticsHub::AnalyticsHub, Appsflyer::AppsflyerManager, TenjinManager::TenjinManager,
              AppMetricaManager::AppMetricaManager>();
    // The provider reads the config and shows the window, so the three are registered together.
    types.Add<Privacy::PrivacyPolicyProvider, Privacy::PrivacyPolicyConfig,
              Privacy::UI::PrivacyPolicyWindow>();
    types.Add<AndroidReferrerProvider::AndroidReferrerProvider>();
}

} // namespace CorvexFramework
