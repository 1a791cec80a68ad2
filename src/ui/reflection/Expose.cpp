/*
 * Finds described members by name and arguments, invokes them on the wrapped value and wraps what
 * comes back. Named lookups filter the member list of the type by Flag through Visible, while
 * constructors and indexers are searched in the whole list. Argument checks run through Accepts,
 * which compares types only, and Fits, which also wants equal counts. A lookup that finds nothing
 * usable ends in MissingMemberError.
 */
#include "ui/reflection/Expose.h"

#include "platform/base/Text.h"
#include "ui/reflection/Attempt.h"

namespace CorvexFramework::Utils {

namespace {

MissingMemberError Missing(std::string_view type, std::string_view member) {
    return MissingMemberError(fmt::format("Member '{}.{}' not found.", type, member));
}

Expose::Types Resolve(std::span<const LazyType> lazyTypes) {
    Expose::Types types;
    for (const LazyType type : lazyTypes)
        types.push_back(&type());
    return types;
}

// Says nothing about the number of arguments: the lists are compared only as far as the shorter
// one goes, so an empty list accepts whatever it is paired with.
bool Accepts(std::span<const LazyType> parameters, const Expose::Arguments& args) {
    Expose::Types actual;
    for (const Variant& argument : args)
        actual.push_back(&argument.GetType());
    return Expose::IsAssignableFrom(Resolve(parameters), actual);
}

bool Fits(const Member& member, const Expose::Arguments& args) {
    return member.Parameters().size() == args.size() && Expose::IsInvokable(member, args);
}

} // namespace

Expose Expose::FromObject(const Variant& value) {
    return Expose(&value.GetType(), value, k_InstanceMemberFlags);
}

std::optional<Expose> Expose::FromType(const Platform::Type* type, const Types& genericTypes) {
    if (!type)
        return std::nullopt;
    // Only a definition that comes with arguments is closed, and GetType throws when that
    // instantiation is not registered. A definition without arguments is wrapped as it is.
    if (type->FindAttribute<GenericDefinitionAttribute>() && !genericTypes.empty()) {
        Types closing = genericTypes;
        closing.insert(closing.begin(), type);
        type = GetType(closing);
    }
    return Expose(type, {}, k_StaticMemberFlags);
}

Expose Expose::New(const Arguments& args) const {
    // Reads the full member list rather than Visible, so constructors are found whatever Flag
    // holds. The first one that fits is used, and what it throws reaches the caller.
    for (const Member& member : MembersOf(*Type)) {
        if (member.kind == MemberKind::Constructor && Fits(member, args))
            return FromObject(member.Invoke({}, args));
    }
    std::vector<std::string> names;
    for (const Variant& argument : args)
        names.push_back(argument.GetType().FullName());
    throw Missing(Type->FullName(), fmt::format(".ctor({})", Text::Join(names, ", ")));
}

Expose Expose::Get(const Variant& key) const {
    if (!key.GetType().Is<std::string>())
        return Get(Arguments{key});
    const std::string& name = key.As<std::string>();
    if (const std::optional<Member> member = FindVariable(name))
        return FromObject(member->Invoke(Value));
    // Text that names no member is tried as an index, as for a map with text keys. Any standard
    // exception on that path, including one from the indexer itself, turns into the missing-member
    // error below. An exception from a property or field read above is passed on instead.
    if (const std::optional<Expose> item = Attempt([&] { return Get(Arguments{key}); }))
        return *item;
    throw Missing(Type->Name(), name);
}

Expose Expose::Get(const Arguments& indices) const {
    return FromObject(Indexer(indices).Invoke(Value, indices));
}

void Expose::Set(const Variant& key, const Variant& value) const {
    if (!key.GetType().Is<std::string>())
        return Set(Arguments{key}, value);
    const std::string& name = key.As<std::string>();
    if (const std::optional<Member> member = FindVariable(name))
        return member->Set(Value, {}, value);
    // As in Get, a failure of the indexed write is reported as a missing member, since the name
    // was looked for as a variable first.
    try {
        Set(Arguments{key}, value);
    } catch (const std::exception&) {
        throw Missing(Type->Name(), name);
    }
}

void Expose::Set(const Arguments& indices, const Variant& value) const {
    Indexer(indices).Set(Value, indices, value);
}

// Reads nothing yet: the slot keeps a copy of this wrapper and the key, and the lookup happens
// when it is dereferenced or assigned to. A missing member therefore shows up there and not here.
Expose::Slot Expose::operator[](const Variant& key) const {
    return {*this, Slot::Key(std::in_place_type<Variant>, key)};
}

Expose::Slot Expose::operator[](const Arguments& indices) const {
    return {*this, Slot::Key(std::in_place_type<Arguments>, indices)};
}

Expose Expose::Slot::operator*() const {
    // The alternative held by the key picks the overload: a Variant goes to the Get that tries
    // names, Arguments to the one that goes straight to the indexer.
    return std::visit([&](const auto& which) { return owner.Get(which); }, key);
}

void Expose::Slot::operator=(const Variant& value) const {
    std::visit([&](const auto& which) { owner.Set(which, value); }, key);
}

// Call("Turn", {90}) looks for a method Turn(90), then for a field Turn holding functions, then
// for a method Turn(value, 90) invoked without an instance. Only finding nothing moves it to the
// next step; an exception from a method or function that was called is passed on.
Expose Expose::Call(std::string_view methodName, const Arguments& args) const {
    const std::vector<Member> methods = Visible(MemberKind::Method);
    if (const std::optional<Expose> result = TryInvoke(methodName, Value, methods, args))
        return *result;
    if (const std::optional<Expose> result = CallField(methodName, args))
        return *result;

    Arguments withValue = args;
    withValue.insert(withValue.begin(), Value);
    if (const std::optional<Expose> result = TryInvoke(methodName, {}, methods, withValue))
        return *result;
    throw Missing(Type->Name(), methodName);
}

Expose Expose::Call(const Types& genericTypes, std::string_view methodName,
                    const Arguments& args) const {
    // Here there is no fallback to a field or to a method taking the value first. Since TryInvoke
    // skips methods that throw, the error below can also mean that every match failed.
    if (const auto result =
            TryInvoke(methodName, Value, Visible(MemberKind::Method), genericTypes, args))
        return *result;
    throw Missing(Type->Name(), methodName);
}

std::optional<Expose> Expose::CallField(std::string_view name, const Arguments& args) const {
    const std::optional<Member> field = Find(MemberKind::Field, name);
    if (!field || !field->invocationList)
        return std::nullopt;
    std::optional<Expose> last;
    // Functions run in list order, and those whose parameters do not accept the arguments are
    // passed over. The last result wins; when none ran, the answer is none and Call goes on. An
    // exception stops the remaining functions.
    for (const Callable& function : field->invocationList(field->Invoke(Value))) {
        if (Accepts(function.parameters, args))
            last = FromObject(function(args));
    }
    return last;
}

std::vector<Expose> Expose::GetEnumerator() const {
    std::vector<Expose> items;
    for (const Variant& item : Value.Items())
        items.push_back(FromObject(item));
    return items;
}

bool Expose::IsInvokable(const Member& method, const Arguments& args) {
    return Accepts(method.Parameters(), args);
}

std::optional<Expose> Expose::TryInvoke(std::string_view methodName, const Variant& instance,
                                        std::span<const Member> methodInfos,
                                        const Arguments& args) {
    // The whole list is searched for an equal parameter count before a looser match is allowed.
    // With one argument, f(int) is chosen even if f(int, int) is listed earlier; the latter is
    // taken only when no exact count suits. Generic instantiations are left out, as they are
    // reached through the overload with type arguments.
    for (const auto suits : {&Fits, &IsInvokable}) {
        for (const Member& method : methodInfos) {
            if (method.name == methodName && method.typeArguments.empty() && suits(method, args))
                return FromObject(method.Invoke(instance, args));
        }
    }
    return std::nullopt;
}

std::optional<Expose> Expose::TryInvoke(std::string_view methodName, const Variant& instance,
                                        std::span<const Member> methodInfos,
                                        const Types& genericTypes, const Arguments& args) {
    for (const Member& method : methodInfos) {
        // Type arguments must be the same types in the same order and number, and the parameter
        // count must match too; there is no looser second pass here.
        if (method.name != methodName || Resolve(method.typeArguments) != genericTypes ||
            !Fits(method, args))
            continue;
        if (const auto result = Attempt([&] { return FromObject(method.Invoke(instance, args)); }))
            return result;
    }
    return std::nullopt;
}

std::vector<Member> Expose::Visible(MemberKind kind) const {
    std::vector<Member> members = MembersOf(*Type);
    // A member stays only if Flag has every bit it needs. An inherited public static needs 8 + 16
    // + 64 = 88: the static flags, 120, contain all of it, but the instance flags, 116, lack the
    // 8. Inherited instance members do not need FlattenHierarchy.
    std::erase_if(members, [&](const Member& member) {
        const int needed = (member.isStatic ? Static : Instance) |
                           (member.isPublic ? Public : NonPublic) |
                           (member.isStatic && member.isInherited ? FlattenHierarchy : 0);
        return member.kind != kind || (Flag & needed) != needed;
    });
    return members;
}

std::optional<Member> Expose::Find(MemberKind kind, std::string_view name) const {
    for (Member& member : Visible(kind)) {
        // Members with parameters are skipped, so an indexer is not mistaken for a plain property
        // of the same name. Moving the member out is fine because Visible returned a list of its
        // own.
        if (member.name == name && member.Parameters().empty())
            return std::move(member);
    }
    return std::nullopt;
}

std::optional<Member> Expose::FindVariable(std::string_view name) const {
    const std::optional<Member> property = Find(MemberKind::Property, name);
    return property ? property : Find(MemberKind::Field, name);
}

Member Expose::Indexer(const Arguments& indices) const {
    // The attribute on the type gives the name its indexers go by. Among public properties of that
    // name, the number and types of the indices choose the overload; Flag is not consulted.
    if (const auto* marker = Type->FindAttribute<DefaultMemberAttribute>()) {
        for (const Member& member : MembersOf(*Type)) {
            if (member.kind == MemberKind::Property && member.isPublic &&
                member.name == marker->name && Fits(member, indices))
                return member;
        }
    }
    throw Missing(Type->Name(), "Indexer");
}

} // namespace CorvexFramework::Utils
