/*
 * Lists the members of a type in one uniform form, so that fields, methods and constructors are
 * all used by passing Variants to a Callable. The instance is argument 0 of a non-static member;
 * WithTarget puts it there for Invoke and Set, and Parameters leaves it out again. MembersOf joins
 * the type's MemberTable with members built from its description, then adds those from its bases'
 * tables. The built members refer to the Type and its fields and methods, which must outlive them.
 */
#include "platform/base/reflection/Members.h"

namespace Platform {
namespace {

std::vector<Variant> WithTarget(const Member& member, const Variant& target,
                                std::span<const Variant> arguments) {
    std::vector<Variant> all(arguments.begin(), arguments.end());
    if (member.isStatic)
        return all;
    if (!target.HasValue())
        throw InvalidOperationError(fmt::format("{} needs an instance", member.name));
    all.insert(all.begin(), target);
    return all;
}

Member DescribedField(const Type& owner, const Field& field) {
    return Member::ForField(field.name, field.type, &TypeOf<Object>, [&](const Variant& self) {
        return field.address(self.Address(owner));
    });
}

Member DescribedMethod(const Type& owner, const Method& method) {
    Member member{MemberKind::Method, method.name};
    member.invoke.parameters = {&TypeOf<Object>};
    for (const LazyType parameter : method.parameters) {
        const ValueTraits* traits = ValueTraits::Of(parameter());
        // Where the traits name a target type, callers see that type; the call below still
        // converts to the declared one.
        member.invoke.parameters.push_back(traits && traits->targetType ? traits->targetType
                                                                        : parameter);
    }
    // The count check in Callable keeps the indexing in range. A box is pushed before its argument
    // is read, so boxes.size() is 1 for the first parameter, which skips the instance. The boxes
    // hold the converted values until the method returns.
    member.invoke.call = [&](std::span<const Variant> arguments) -> Variant {
        std::vector<Boxed> boxes;
        for (const LazyType parameter : method.parameters) {
            boxes.push_back(parameter().Create());
            arguments[boxes.size()].AssignTo(parameter(), boxes.back().value.get());
        }
        return method.invoke(arguments.front().Address(owner), boxes);
    };
    return member;
}

Member DefaultConstructor(const Type& type) {
    Member member{MemberKind::Constructor, "", true};
    member.invoke.call = [&type](std::span<const Variant>) -> Variant {
        try {
            return std::shared_ptr<Object>(type.CreateObject());
        } catch (const InvalidOperationError&) {
            return type.Create(); // It is no Object.
        }
    };
    return member;
}

// Goes depth first through the bases. Members are copied before being marked as inherited, so the
// base's own table stays unmarked.
void AddInherited(const Type& type, std::vector<Member>& members) {
    for (const Type* base : type.Bases()) {
        if (const MemberTable* table = MemberTable::Of(*base)) {
            for (const Member& member : table->members) {
                if (member.kind != MemberKind::Constructor)
                    members.emplace_back(member).isInherited = true;
            }
        }
        AddInherited(*base, members);
    }
}

} // namespace

Variant Callable::operator()(std::span<const Variant> arguments) const {
    if (arguments.size() != parameters.size())
        throw ArgumentError("Wrong number of arguments");
    return call(arguments);
}

// A null owner makes the field static, and `locate` then gets an empty Variant. The getter takes
// {owner} and the setter {owner, type}, or {} and {type} when static.
Member Member::ForField(std::string name, LazyType type, LazyType owner,
                        std::function<void*(const Variant&)> locate) {
    const auto instance = [owner](std::span<const Variant> arguments) {
        return owner ? arguments.front() : Variant();
    };
    Member field{MemberKind::Field, std::move(name), !owner};
    if (owner)
        field.invoke.parameters = {owner};
    field.invoke.call = [=](std::span<const Variant> arguments) {
        return instance(arguments).Part(type(), locate(instance(arguments)));
    };

    // Copying the getter first gives the setter the same instance parameter; the value then
    // follows as the last one.
    field.set = field.invoke;
    field.set->parameters.push_back(type);
    field.set->call = [=](std::span<const Variant> arguments) {
        arguments.back().AssignTo(type(), locate(instance(arguments)));
        return Variant();
    };
    return field;
}

std::span<const LazyType> Member::Parameters() const {
    return std::span(invoke.parameters).subspan(isStatic ? 0 : 1);
}

Variant Member::Invoke(const Variant& target, std::span<const Variant> arguments) const {
    return invoke(WithTarget(*this, target, arguments));
}

// The setter receives the instance, the indices and then the value. One made by ForField has no
// room for indices, so passing any fails the count check.
void Member::Set(const Variant& target, std::span<const Variant> indices,
                 const Variant& value) const {
    if (!set)
        throw InvalidOperationError(fmt::format("{} cannot be written", name));
    std::vector<Variant> arguments = WithTarget(*this, target, indices);
    arguments.push_back(value);
    (*set)(arguments);
}

// A table found through the type but owned by another counts as none, so one type's members are
// not listed as another's own.
const MemberTable* MemberTable::Of(const Type& type) {
    const auto* table = type.FindAttribute<std::shared_ptr<MemberTable>>();
    return table && (*table)->owner() == type ? table->get() : nullptr;
}

std::vector<Member> MembersOf(const Type& type) {
    std::vector<Member> members;
    if (const MemberTable* table = MemberTable::Of(type))
        members = table->members;
    if (type.CanCreate())
        members.push_back(DefaultConstructor(type));
    // Backwards, so that a class's own come before those that they hide.
    for (const Field& field : type.Fields() | std::views::reverse)
        members.push_back(DescribedField(type, field));
    for (const Method& method : type.Methods() | std::views::reverse)
        members.push_back(DescribedMethod(type, method));
    AddInherited(type, members);
    return members;
}

} // namespace Platform
