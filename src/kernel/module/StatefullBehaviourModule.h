#pragma once

#include "kernel/module/BehaviourModule.h"
#include "kernel/services/ISerializator.h"

namespace CorvexFramework::Core {

/// A component module that keeps one described record in the application's serializer.
/// Subclasses name BehaviourModule as their base in Describe.
template <class T>
class StatefullBehaviourModule : public BehaviourModule {
public:
    /// Loaded at the first call. When none is stored, or it is unreadable, the default is stored.
    T& State() {
        if (state)
            return *state;
        if (const Ref<ISerializator> serializator = GetApp().Serializator())
            state = serializator->Deserialize<T>();
        if (!state) {
            state = GetDefaultState();
            SaveState();
        }
        return *state;
    }

    void SaveState() {
        if (const Ref<ISerializator> serializator = GetApp().Serializator())
            serializator->Serialize(State(), true);
    }

protected:
    virtual T GetDefaultState() const { return T(); }

private:
    std::optional<T> state;
};

} // namespace CorvexFramework::Core
