/*
 * Implements an event asset that keeps its listeners in a list and calls them one after another
 * with shared arguments. Describe exposes the default arguments and the calls that need no
 * parameters to reflection.
 */
#include "foundation/GlobalEvent.h"

#include "platform/base/Log.h"

namespace CorvexFramework::Core {

void EventArguments::Describe(TypeBuilder<EventArguments>& type) {
    type.Base<Asset>();
}

void GlobalEvent::Describe(TypeBuilder<GlobalEvent>& type) {
    type.Base<Asset>()
        .Field("defaultArguments", &GlobalEvent::defaultArguments)
        .Method("Invoke", static_cast<void (GlobalEvent::*)() const>(&GlobalEvent::Invoke))
        .Method("RemoveAllListeners", &GlobalEvent::RemoveAllListeners);
}

void GlobalEvent::Invoke(const Ref<EventArguments>& arguments) const {
    listeners.ForEach([&arguments, name = Name()](const GlobalEventHandler& listener) {
        // The try is inside the loop body, so a std::exception ends only its own listener's call.
        try {
            listener(arguments);
        } catch (const std::exception& caught) {
            Log::Error("Exeption thrown while trying to invoke {} event on {}:\n {}", name,
                       "CorvexFramework.Core.GlobalEventHandler", caught.what());
        }
    });
}

void GlobalEvent::AddListener(const GlobalEventHandler& eventHandler) {
    // As a listener is held once at most, a single RemoveListener is enough however often it was
    // added.
    if (!listeners.Contains(eventHandler))
        listeners.Add(eventHandler);
}

bool GlobalEvent::RemoveListener(const GlobalEventHandler& eventHandler) {
    return listeners.Remove(eventHandler);
}

} // namespace CorvexFramework::Core
