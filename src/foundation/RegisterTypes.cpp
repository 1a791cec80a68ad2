#include "foundation/RegisterTypes.h"

#include "foundation/Dispatcher.h"
#include "foundation/GlobalEvent.h"
#include "foundation/GlobalPromise.h"

namespace CorvexFramework {

void RegisterFoundationTypes(TypeRegistry& types) {
    types.Add<Dispatcher, EventArguments, GlobalEvent, GlobalPromise>();
}

} // namespace CorvexFramework
