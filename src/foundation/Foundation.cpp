#include "foundation/Foundation.h"

#include "foundation/Dispatcher.h"
#include "foundation/Promise.h"

namespace CorvexFramework {

void InitializeFoundation() {
    Promise<>::Init();
    Dispatcher::Initialize();
}

} // namespace CorvexFramework
