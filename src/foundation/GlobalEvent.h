#pragma once

#include "foundation/links/Link.h"

namespace CorvexFramework::Core {

/// The base of the assets that travel with a global event.
class EventArguments : public Asset {
public:
    static void Describe(TypeBuilder<EventArguments>& type);
};

struct EventArgumentsLink : LinkTo<EventArguments> {
    using LinkTo::LinkTo;
};

/// The arguments may be empty.
using GlobalEventHandler = Callback<Ref<EventArguments>>;

/// An event that is an asset, so that objects which do not know each other can meet through it.
class GlobalEvent final : public Asset {
public:
    static void Describe(TypeBuilder<GlobalEvent>& type);

    Ref<EventArguments> DefaultArguments() const { return defaultArguments.Value(); }

    /// Calls those who listen at this moment. One that throws is logged, and the next one runs.
    void Invoke(const Ref<EventArguments>& arguments) const;
    void Invoke() const { Invoke(DefaultArguments()); }

    /// Ignores a listener that is there already.
    void AddListener(const GlobalEventHandler& eventHandler);
    /// False when it was not there.
    bool RemoveListener(const GlobalEventHandler& eventHandler);
    void RemoveAllListeners() { listeners.Clear(); }

private:
    EventArgumentsLink defaultArguments;
    Event<Ref<EventArguments>> listeners;
};

/// Stands in for its event. Its calls throw EmptyRefError when there is none.
struct GlobalEventLink : LinkTo<GlobalEvent> {
    using LinkTo::LinkTo;

    void Invoke() const { Value()->Invoke(); }
    void Invoke(const Ref<EventArguments>& arguments) const { Value()->Invoke(arguments); }
    void AddListener(const GlobalEventHandler& handler) const { Value()->AddListener(handler); }
    bool RemoveListener(const GlobalEventHandler& handler) const {
        return Value()->RemoveListener(handler);
    }
    void RemoveAllListeners() const { Value()->RemoveAllListeners(); }
};

} // namespace CorvexFramework::Core
