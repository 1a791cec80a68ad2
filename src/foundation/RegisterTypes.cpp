#include "foundation/RegisterTypes.h"

#include "foundation/Dispatcher.h"
#include "foundation/GlobalEvent.h"
#include "foundation/GlobalPromise.h"
#include "foundation/SecurityUtil.h"

namespace CorvexFramework {

void RegisterFoundationTypes(TypeRegistry& types) {
    types.Add<Dispatcher, EventArguments, GlobalEvent, GlobalPromise, SecurityConfig>();
}

} // namespace CorvexFramework
