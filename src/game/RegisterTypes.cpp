#include "game/RegisterTypes.h"

#include "foundation/RegisterTypes.h"
#include "game/balance/MyConstantsBalanceManager.h"
#include "game/common/GameEvent.h"
#include "game/common/Utils.h"
#include "platform/audio/RegisterTypes.h"
#include "platform/widgets/RegisterTypes.h"

namespace Vaultrix {

void RegisterGameTypes(TypeRegistry& types) {
    using namespace Scripts;

    CorvexFramework::RegisterFoundationTypes(types);
    RegisterAudioTypes(types);
    RegisterWidgetTypes(types);

    types.Add<Balance::Constants::MyConstantsBalanceManager>();
    types.Add<Experemental::GameEvent, Experemental::GameEventListener, Tag, Loader>();
}

} // namespace Vaultrix
