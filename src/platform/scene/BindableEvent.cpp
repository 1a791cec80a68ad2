/*
 * Looks up a method by name on an object or its components and calls it with a value from data or
 * from the event. Invoke repeats the lookup each time, so it follows components that come and go.
 * OnAfterLoad makes the same lookup and reads the argument only for the errors.
 */
#include "platform/scene/BindableEvent.h"

#include "platform/scene/Component.h"

namespace Platform {
namespace {

struct Call {
    Object* receiver;
    const Method* method;
};

Call FindCall(Object& target, std::string_view qualifiedName) {
    const std::size_t dot = qualifiedName.rfind('.');
    const bool anyClass = dot == qualifiedName.npos;
    const Type* wanted = anyClass ? nullptr : GetTypes().Find(qualifiedName.substr(0, dot));

    std::vector<Object*> receivers{&target};
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (const auto& component : object->Components())
            receivers.push_back(component.get());
    }
    for (Object* receiver : receivers) {
        // For "HUD.OnUpgrade" `dot` is 3 and the method is "OnUpgrade". With no dot, `npos + 1`
        // wraps to 0 and the whole name is used.
        const Method* method = receiver->GetType().FindMethod(qualifiedName.substr(dot + 1));
        // A class name that is not known leaves `wanted` null, so nothing matches and the search
        // ends in the throw.
        if (method && (anyClass || (wanted && wanted->IsInstance(*receiver))))
            return {receiver, method};
    }
    throw FormatError(fmt::format("the target has no method \"{}\"", qualifiedName));
}

Boxed ReadArgument(const Method& method, const Json& argument) {
    if (method.parameters.size() != 1)
        throw FormatError(fmt::format("\"{}\" does not take one argument", method.name));
    Boxed value = method.parameters.front()().Create();
    ReadContext context;
    value.type->Read(value.value.get(), argument, context);
    return value;
}

} // namespace

void Binding::Describe(TypeBuilder<Binding>& type) {
    type.Field("target", &Binding::target)
        .Field("method", &Binding::method)
        .Field("argument", &Binding::argument);
}

void Binding::Invoke(const Boxed& eventValue) const {
    if (!target)
        return;
    const Call call = FindCall(*target, method);
    std::vector<Boxed> arguments;
    // A method without parameters ignores the argument here, though OnAfterLoad refuses one.
    if (!call.method->parameters.empty())
        arguments.push_back(argument.IsNull() ? eventValue : ReadArgument(*call.method, argument));
    call.method->invoke(AddressOf(*call.receiver), arguments);
}

void Binding::OnAfterLoad() const {
    if (!target)
        return;
    const Call call = FindCall(*target, method);
    if (!argument.IsNull())
        ReadArgument(*call.method, argument);
}

} // namespace Platform
