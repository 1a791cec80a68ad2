#include "promo/RegisterTypes.h"

#include "promo/RobloxOfferWindow.h"
#include "promo/RobloxPromoManager.h"
#include "promo/RobloxRewardWindow.h"
#include "ui/RegisterTypes.h"

namespace CorvexFramework {

void RegisterPromoTypes(TypeRegistry& types) {
    RegisterUiTypes(types);
    types.Add<IRobloxPromoManager, Roblox::RobloxPromoManager>();
    types.Add<Roblox::UI::RobloxOfferWindow, Roblox::UI::RobloxRewardWindow>();
}

} // namespace CorvexFramework
