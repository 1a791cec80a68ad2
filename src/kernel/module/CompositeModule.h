#pragma once

#include "kernel/module/BehaviourModule.h"

namespace CorvexFramework::Core {

/// A module that brings up the module components on and below its object, one after another. The
/// container knows only the composite, and a child's failure is skipped.
class CompositeModule : public BehaviourModule {
public:
    static void Describe(TypeBuilder<CompositeModule>& type);

    /// In the order of the hierarchy, whether they initialised or not.
    template <class T>
    std::vector<Ref<T>> GetSubmodules() const {
        std::vector<Ref<T>> found;
        for (const Ref<IModule>& child : subModules) {
            if (const Ref<T> match = child.As<T>())
                found.push_back(match);
        }
        return found;
    }

    template <class T>
    Ref<T> GetSubmodule() const {
        const std::vector<Ref<T>> found = GetSubmodules<T>();
        return found.empty() ? Ref<T>() : found.front();
    }

protected:
    void OnSetUp(IApp& container) override;
    IPromise<> GetInitPromise() override;
    virtual void OnSubModuleInitialized(IModule& /*child*/) {}

private:
    void InitFrom(std::size_t index, Promise<> allDone);

    std::vector<Ref<IModule>> subModules;
};

} // namespace CorvexFramework::Core
