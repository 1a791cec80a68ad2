#include "showcase/RegisterTypes.h"

#include "game/RegisterTypes.h"
#include "showcase/PromoStarter.h"
#include "showcase/ShowcaseManifest.h"
#include "showcase/ShowcaseMenu.h"

namespace Vaultrix {

void RegisterShowcaseTypes(TypeRegistry& types) {
    using namespace Showcase;

    RegisterGameTypes(types);
    types.Add<ShowcaseManifest, ShowcaseMenu>();
    types.Add<PromoStarter>();
}

} // namespace Vaultrix
