#include "showcase/ShowcaseManifest.h"

#include "kernel/services/IRobloxPromoManager.h"

namespace Vaultrix::Showcase {

using namespace CorvexFramework::Core;

void ShowcaseManifest::Describe(TypeBuilder<ShowcaseManifest>& type) {
    type.Base<ModuleManifest>();
    type.Field("promo", &ShowcaseManifest::promo, Accepts<IRobloxPromoManager>());
}

} // namespace Vaultrix::Showcase
