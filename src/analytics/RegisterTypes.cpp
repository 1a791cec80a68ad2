#include "analytics/RegisterTypes.h"

#include "analytics/AnalyticsHub.h"
#include "analytics/AppMetricaManager.h"
#include "analytics/AppsflyerManager.h"
#include "analytics/TenjinManager.h"
#include "platform/sdk/RegisterTypes.h"
#include "ui/RegisterTypes.h"

namespace CorvexFramework {

void RegisterAnalyticsTypes(TypeRegistry& types) {
    RegisterSdkTypes(types);
    RegisterUiTypes(types);
    types.Add<AnalyticsHub::AnalyticsHub, Appsflyer::AppsflyerManager, TenjinManager::TenjinManager,
              AppMetricaManager::AppMetricaManager>();
}

} // namespace CorvexFramework
