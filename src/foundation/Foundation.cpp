/*
 * Runs the two static set-up calls, promises first and then the dispatcher.
 */
#include "foundation/Foundation.h"

#include "foundation/promises/Dispatcher.h"
#include "foundation/promises/Promise.h"

namespace CorvexFramework {

void InitializeFoundation() {
    Promise<>::Init();
    Dispatcher::Initialize();
}

} // namespace CorvexFramework
