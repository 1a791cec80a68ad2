#pragma once

#include "foundation/Framework.h"
#include "platform/base/reflection/Reflection.h"

namespace CorvexFramework::SharedData {

/// As the backend answers it and as the device stores it.
struct Wallet {
    static void Describe(TypeBuilder<Wallet>& type) {
        type.Field("rubyCredits", &Wallet::rubyCredits).Field("country", &Wallet::country);
    }

    int rubyCredits = 0;
    std::string country;
};

} // namespace CorvexFramework::SharedData
