/*
 * Registers the ads modules together with their settings, after the SDK and UI types.
 */
#include "ads/RegisterTypes.h"

#include "ads/AdmobConfig.h"
#include "ads/AdsMediator.h"
#include "ads/AppLovinMaxManager.h"
#include "ads/DummyAdsManager.h"
#include "platform/sdk/RegisterTypes.h"
#include "ui/RegisterTypes.h"

namespace CorvexFramework {

void RegisterAdsTypes(TypeRegistry& types) {
    RegisterSdkTypes(types);
    RegisterUiTypes(types);
    types.Add<AppLovin::AppLovinMaxManager, AppLovin::AppLovinMaxConfig>();
    types.Add<AdsMediator::AdsMediator, AdsMediator::AdsMediatorConfig>();
    // The two types here are unrelated: DummyAdsManager reads no settings, and AdmobConfig is
    // registered only as data.
    types.Add<AdsManager::DummyAdsManager, AdmobAdsManager::AdmobConfig>();
}

} // namespace CorvexFramework
