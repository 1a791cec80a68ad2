/*
 * Registers the game's types and then the showcase's own components, assets and windows, so that a
 * caller needs only this one function for both sets.
 */
#include "showcase/RegisterTypes.h"

#include "game/RegisterTypes.h"
#include "showcase/Playground.h"
#include "showcase/PromoStarter.h"
#include "showcase/ShowcaseManifest.h"
#include "showcase/ShowcaseMenu.h"
#include "showcase/ShowcaseSave.h"
#include "showcase/ShowcaseWindows.h"

namespace Vaultrix {

void RegisterShowcaseTypes(TypeRegistry& types) {
    using namespace Showcase;

    RegisterGameTypes(types);
    types.Add<ShowcaseManifest, ShowcaseMenu, ShowcaseSave, PromoStarter>();
    types.Add<ConnectionWindow, PostcardWindow, Playground, PlaygroundConfig>();
}

} // namespace Vaultrix
