/*
 * Holds the one shared set of tuning values, which Init overwrites as a whole.
 */
#include "game/common/Constants.h"

#include "platform/scene/Engine.h"

namespace Vaultrix::Scripts::Constants {

TuningValues& Tuning() {
    return Service<TuningValues>();
}

void Init(const TuningValues& tuning) {
    Tuning() = tuning;
}

} // namespace Vaultrix::Scripts::Constants
