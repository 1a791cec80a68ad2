#pragma once

#include "kernel/services/ICoroutineManager.h"
#include "support/WindowTest.h"
#include "ui/lists/Element.h"

namespace Testing {

using namespace Utils;
using namespace Utils::UI;

/// For the pieces that windows are made of, shown by themselves.
class PiecesTest : public WindowTest {
protected:
    template <class Interface>
    static ModuleLink Named(const char* implementation) {
        return ModuleLink::Create<Interface>(*GetTypes().Find(implementation));
    }

    void Start(std::vector<ModuleLink> modules = {}) {
        modules.push_back(Named<ICoroutineManager>("CoroutineManager"));
        BootWindows({}, modules);
    }

    /// Puts the objects on a canvas, and gives the first `T` among them.
    template <class T>
    Ref<T> Show(std::string_view objects) {
        LoadObjects(
            fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": [{}]}})", objects));
        return GetWorld().Root().Children().back()->GetComponentInChildren<T>();
    }
};

} // namespace Testing
