/*
 * Enters the foundation's reflected types in the given registry with one call, among them the
 * global event and its arguments.
 */
#include "foundation/RegisterTypes.h"

#include "foundation/GlobalEvent.h"
#include "foundation/promises/Dispatcher.h"
#include "foundation/promises/GlobalPromise.h"
#include "foundation/utilities/SecurityUtil.h"

namespace CorvexFramework {

void RegisterFoundationTypes(TypeRegistry& types) {
    types.Add<Dispatcher, EventArguments, GlobalEvent, GlobalPromise, SecurityConfig>();
}

} // namespace CorvexFramework
