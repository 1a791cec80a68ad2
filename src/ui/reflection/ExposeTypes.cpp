/*
 * Resolves names and generic arguments to registered types, and decides whether one type can stand
 * for another. Name lookup walks the list built by AllTypes; a generic instantiation is not
 * created but searched for among the registered types by definition and arguments, both read from
 * MemberTable. Is carries the matching rules, and IsAssignableFrom applies them pair by pair to
 * check arguments for invocation.
 */
#include "platform/scene/Engine.h"
#include "ui/reflection/Expose.h"

namespace CorvexFramework::Utils {

namespace {

bool IsDefinition(const Type& type) {
    return type.FindAttribute<GenericDefinitionAttribute>() != nullptr;
}

/// Null for a type that is no instantiation.
const Type* DefinitionOf(const Type& type) {
    // A type may have no table, and a table may name no definition. A non-null answer therefore
    // also proves that the table exists, which GetType and ToBaseClass rely on when they read
    // genericArguments.
    const MemberTable* table = MemberTable::Of(type);
    return table && table->genericDefinition ? &table->genericDefinition() : nullptr;
}

/// The full name and the short one. A definition goes by those of its template.
std::pair<std::string_view, std::string_view> NamesOf(const Type& type) {
    std::string_view full = type.FullName();
    if (!IsDefinition(type))
        return {full, type.Name()};
    // Keeps what is between the first '<' and the closing '>': "Holder<App.List>" gives "App.List"
    // and the short name "List". Without a dot, rfind gives npos, and adding 1 wraps to 0, so the
    // short name is the whole.
    full.remove_prefix(full.find('<') + 1);
    full.remove_suffix(1);
    return {full, full.substr(full.rfind('.') + 1)};
}

Expose::Types AllTypes() {
    Expose::Types types(BuiltInTypes().begin(), BuiltInTypes().end());
    const auto add = [&](const Type* type) {
        // Several instantiations share one definition, so without this check it would be listed
        // repeatedly and its short name would look ambiguous. The null test covers types that have
        // no definition.
        if (type && std::ranges::find(types, type) == types.end())
            types.push_back(type);
    };
    add(&Reflect<Decimal>());
    add(&TypeOf<Object>());
    for (const Type* type : GetTypes().All()) {
        add(type);
        add(DefinitionOf(*type));
    }
    return types;
}

ArgumentError BadGenericTypes(std::string_view reason) {
    return ArgumentError(fmt::format("{} (parameter \"genericTypes\")", reason));
}

} // namespace

const Type* Expose::GetType(std::string_view name) {
    Types namesakes;
    for (const Platform::Type* type : AllTypes()) {
        const auto [fullName, shortName] = NamesOf(*type);
        // A full name wins at once, even after short names have matched. Those are only collected,
        // since a later type may still match in full, and they count as ambiguous only once the
        // list is exhausted.
        if (fullName == name)
            return type;
        if (shortName == name)
            namesakes.push_back(type);
    }
    if (namesakes.size() > 1) {
        throw AmbiguousMatchError(
            fmt::format("Type '{}' is ambigous. Use full name or assembly qualified name.", name));
    }
    return namesakes.empty() ? nullptr : namesakes.front();
}

const Type* Expose::GetType(const std::vector<std::string>& names) {
    Types types;
    for (const std::string& name : names)
        types.push_back(GetType(name));
    return GetType(types);
}

const Type* Expose::GetType(const Types& genericTypes) {
    if (genericTypes.empty())
        throw BadGenericTypes("Requires one or more Type objects");
    const Platform::Type* first = genericTypes.front();
    const std::span arguments = std::span(genericTypes).subspan(1);
    const bool isDefinition = first && IsDefinition(*first);
    if (arguments.empty() && isDefinition)
        throw BadGenericTypes("Missing generic type parameter");
    if (arguments.empty())
        return first;
    if (!isDefinition)
        throw BadGenericTypes("Missing generic type definition");

    const auto resolve = [](LazyType type) { return &type(); };
    for (const Platform::Type* type : GetTypes().All()) {
        // The definition is tested first, which makes the table safe to read. Arguments must agree
        // in number, order and identity, so too few or too many find nothing and end in the error
        // below.
        if (DefinitionOf(*type) == first &&
            std::ranges::equal(MemberTable::Of(*type)->genericArguments, arguments, {}, resolve))
            return type;
    }
    throw BadGenericTypes(
        fmt::format("{} is not registered for these types", NamesOf(*first).second));
}

const Type& Expose::ToBaseClass(const Platform::Type& type) {
    const Platform::Type* definition = DefinitionOf(type);
    if (!definition)
        return type;
    const std::vector<LazyType>& arguments = MemberTable::Of(type)->genericArguments;
    return !arguments.empty() && arguments.front()().Is<OpenParameter>() ? *definition : type;
}

bool Expose::Is(const Platform::Type& actual, const Platform::Type& expected) {
    // Bases go through the same test, so a class derived from an instantiation also matches its
    // generic definition. The relation runs one way: a base does not pass for a class derived from
    // it.
    return actual == expected || expected == TypeOf<Object>() ||
           DefinitionOf(actual) == &expected ||
           std::ranges::any_of(actual.Bases(),
                               [&](const auto* base) { return Is(*base, expected); });
}

bool Expose::IsAssignableFrom(const Types& expectedTypes, const Types& actualTypes) {
    // Both lists must hold no null, as their entries are dereferenced. Expected {int} accepts
    // actual {int, string}, because the second is not looked at; callers that care about the count
    // compare it themselves.
    for (std::size_t i = 0; i < std::min(expectedTypes.size(), actualTypes.size()); ++i) {
        if (!Is(*actualTypes[i], *expectedTypes[i]))
            return false;
    }
    return true;
}

} // namespace CorvexFramework::Utils
