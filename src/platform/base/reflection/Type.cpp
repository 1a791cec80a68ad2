#include "platform/base/reflection/Type.h"

#include "platform/base/Text.h"
#include "platform/base/reflection/Variant.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace Platform {
namespace {

/// Every description made so far, so that an object can find that of its most derived class.
struct TypeIndex {
    std::mutex lock;
    std::unordered_map<std::type_index, const Type*> types;

    static TypeIndex& Get() {
        static TypeIndex index;
        return index;
    }
};

std::string DottedName(const std::type_info& id) {
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = spelled ? spelled.get() : id.name();
    return Text::Replace(Text::Replace(name, "(anonymous namespace)::", ""), "::", ".");
}

/// The last of that name, so that a class's own member hides an inherited one.
template <class Member>
const Member* FindByName(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::find_if(members.rbegin(), members.rend(),
                                    [&](const Member& member) { return member.name == name; });
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

const Type& Object::GetType() const {
    TypeIndex& index = TypeIndex::Get();
    const std::scoped_lock lock(index.lock);
    if (const auto found = index.types.find(typeid(*this)); found != index.types.end())
        return *found->second;
    throw InvalidOperationError(
        fmt::format("{} is not described: add it to RegisterTypes", DottedName(typeid(*this))));
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    const std::string name = Text::Replace(DottedName(pointerType), "*", "");
    throw EmptyRefError(fmt::format("A reference to {} is empty, or its target is gone", name));
}

void* Boxed::Checked(const Type& expected) const {
    if (type == &expected)
        return value.get();
    throw InvalidCastError(
        fmt::format("Expected {}, found {}", expected.Name(), type ? type->Name() : "nothing"));
}

void Attributes::Inherit(const Attributes& base) {
    values.insert(values.begin(), base.values.begin(), base.values.end());
}

const std::any* Attributes::Find(const std::type_info& kind) const {
    const auto found = std::find_if(values.rbegin(), values.rend(),
                                    [&](const std::any& value) { return value.type() == kind; });
    return found == values.rend() ? nullptr : &*found;
}

Object& ReadContext::Resolve(const std::string& reference, const Type&) {
    throw FormatError(fmt::format("only an asset can refer to \"{}\"", reference));
}

Type::Type(const std::type_info& id, void (*describe)(Type&)) : fullName(DottedName(id)) {
    name = fullName.substr(fullName.rfind('.', fullName.find('<')) + 1);
    describe(*this);

    TypeIndex& index = TypeIndex::Get();
    const std::scoped_lock lock(index.lock);
    index.types.emplace(id, this);
}

void Type::AddBase(const Type& base, void* (*upcast)(void*)) {
    BaseCasts own = bases.empty() ? BaseCasts() : *attributes.Find<BaseCasts>();
    own.casts.push_back(upcast);
    bases.push_back(&base);
    attributes.Inherit(base.attributes);
    attributes.Add(std::move(own));
    if (shorthandField.empty())
        shorthandField = base.shorthandField;
    for (const Field& field : base.fields) {
        fields.emplace_back(field).address = [&field, upcast](void* self) {
            return field.address(upcast(self));
        };
    }
    for (const Method& method : base.methods) {
        methods.emplace_back(method).invoke = [&method, upcast](void* self, auto arguments) {
            return method.invoke(upcast(self), arguments);
        };
    }
}

bool Type::Is(const Type& other) const {
    return this == &other ||
           std::ranges::any_of(bases, [&](const Type* base) { return base->Is(other); });
}

const Field* Type::FindField(std::string_view fieldName) const {
    return FindByName(fields, fieldName);
}

const Method* Type::FindMethod(std::string_view methodName) const {
    return FindByName(methods, methodName);
}

Boxed Type::Create() const {
    if (!create)
        throw InvalidOperationError(fmt::format("{} cannot be created", name));
    return {this, create()};
}

std::unique_ptr<Object> Type::CreateObject() const {
    if (!createObject)
        throw InvalidOperationError(fmt::format("{} cannot be created", name));
    return std::unique_ptr<Object>(createObject());
}

void Type::Read(void* address, const Json& json, ReadContext& context) const {
    if (read)
        return read(address, json, context);
    if (kind != TypeKind::Class)
        throw FormatError(fmt::format("{} cannot be read from JSON", name));
    if (json.IsNull())
        return;

    if (!json.IsObject() && !shorthandField.empty()) {
        ReadMember(address, shorthandField, json, context);
    } else {
        for (const auto& [member, value] : json.AsObject())
            ReadMember(address, member, value, context);
    }
    FinishLoading(address);
}

void Type::ReadMember(void* address, std::string_view member, const Json& json,
                      ReadContext& context) const {
    const Field* field = FindField(member);
    if (!field && context.RejectsUnknownMembers())
        throw FormatError(fmt::format("{} has no field \"{}\"", name, member));
    if (!field)
        return;
    try {
        field->type().Read(field->address(address), json, context);
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{} field \"{}\": {}", name, member, error.what()));
    }
}

void Type::FinishLoading(void* address) const {
    if (afterLoad)
        afterLoad(address);
}

Json Type::Write(const void* address) const {
    if (write)
        return write(address);
    if (kind != TypeKind::Class)
        throw FormatError(fmt::format("{} cannot be written as JSON", name));

    if (beforeSave)
        beforeSave(address);
    Json::Members json;
    for (const Field& field : fields)
        json.emplace_back(field.name,
                          field.type().Write(field.address(const_cast<void*>(address))));
    return json;
}

void Type::Copy(void* to, const void* from, const CloneMap& copies) const {
    if (copy)
        return copy(to, from, copies);
    if (beforeSave)
        beforeSave(from);
    for (const Field& field : fields)
        field.type().Copy(field.address(to), field.address(const_cast<void*>(from)), copies);
    FinishLoading(to);
}

} // namespace Platform
