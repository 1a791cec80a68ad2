#pragma once

#include "foundation/Foundation.h"
#include "foundation/RegisterTypes.h"
#include "support/EngineTest.h"

namespace Testing {

using namespace CorvexFramework;

class FoundationTest : public EngineTest {
protected:
    FoundationTest() {
        RegisterFoundationTypes(GetTypes());
        InitializeFoundation();
    }

    /// A callback, for any arguments, that adds `mark` to the trace.
    auto Mark(std::string mark) {
        return [this, mark](const auto&...) { trace += mark; };
    }

    std::string TakeTrace() { return std::exchange(trace, ""); }

    std::string trace;
};

} // namespace Testing
