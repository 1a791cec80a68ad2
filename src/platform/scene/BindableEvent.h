#pragma once

#include "platform/base/Event.h"
#include "platform/base/reflection/Reflection.h"

namespace Platform {

/// A call of a described method, set up in data:
///
///     {"target": "#HUD", "method": "HUD.OnUpgrade", "argument": "Jump"}
///
/// The target is an asset or a scene object; of the latter, the object itself or its first
/// component that has the method is called. The class name before the dot is optional.
struct Binding {
    static void Describe(TypeBuilder<Binding>& type);

    Ref<Object> target;
    std::string method;
    /// For a method with one parameter. When absent, the method gets the event's own value.
    Json argument;

    /// Does nothing once the target is gone.
    void Invoke(const Boxed& eventValue) const;

    /// Throws FormatError when the target has no such method, or the argument does not suit it.
    void OnAfterLoad() const;
};

/// An event that data can listen to as well, as a list of bindings. They run before the listeners.
template <class... Args>
class BindableEvent : public Event<Args...> {
public:
    static void Describe(TypeBuilder<BindableEvent>& type) {
        type.Field("bindings", &BindableEvent::bindings).Shorthand("bindings");
    }

    void Invoke(Args... args) const {
        for (const Binding& binding : bindings)
            binding.Invoke(Boxed{Boxed::Of(args)...});
        Event<Args...>::Invoke(args...);
    }

private:
    std::vector<Binding> bindings;
};

} // namespace Platform
