#include "platform/base/reflection/Variant.h"

#include <mutex>

namespace Platform {
namespace {

/// Like the descriptions that it goes with, it outlives any engine and an entry never changes.
struct TraitsIndex {
    std::mutex lock;
    std::unordered_map<const Type*, ValueTraits> traits;

    static TraitsIndex& Get() {
        static TraitsIndex index;
        return index;
    }
};

const ValueTraits& TraitsOrNone(const Type& type) {
    static const ValueTraits none;
    const ValueTraits* traits = ValueTraits::Of(type);
    return traits ? *traits : none;
}

/// Null when `wanted` is no base of `type`.
void* Upcast(void* address, const Type& type, const Type& wanted) {
    if (type == wanted)
        return address;
    for (std::size_t i = 0; i < type.Bases().size(); ++i) {
        if (const Type& base = *type.Bases()[i]; base.Is(wanted))
            return Upcast(type.FindAttribute<BaseCasts>()->casts[i](address), base, wanted);
    }
    return nullptr;
}

} // namespace

std::span<const Type* const> BuiltInTypes() {
    static const Type* const types[] = {
        &Reflect<bool>(),          &Reflect<std::string>(),       &Reflect<float>(),
        &Reflect<double>(),        &Reflect<std::int8_t>(),       &Reflect<std::uint8_t>(),
        &Reflect<std::int16_t>(),  &Reflect<std::uint16_t>(),     &Reflect<std::int32_t>(),
        &Reflect<std::uint32_t>(), &Reflect<std::int64_t>(),      &Reflect<std::uint64_t>(),
        &Reflect<long long>(),     &Reflect<unsigned long long>()};
    return types;
}

const ValueTraits* ValueTraits::Of(const Type& type) {
    BuiltInTypes();
    TraitsIndex& index = TraitsIndex::Get();
    const std::scoped_lock lock(index.lock);
    const auto found = index.traits.find(&type);
    return found == index.traits.end() ? nullptr : &found->second;
}

void ValueTraits::Register(const Type& type, const ValueTraits& traits) {
    TraitsIndex& index = TraitsIndex::Get();
    const std::scoped_lock lock(index.lock);
    index.traits.emplace(&type, traits);
}

Variant::Variant(const char* text) : Variant(std::string(text)) {}

Variant::Variant(Boxed boxed) : box(std::move(boxed)) {
    if (const ValueTraits& traits = TraitsOrNone(GetType()); traits.targetType)
        *this = traits.load(box.value.get());
}

void Variant::Borrow(Object* target) {
    if (!target)
        return;
    box = {&target->GetType(), {std::shared_ptr<void>(), AddressOf(*target)}};
    object = target;
    lifetime = target->Lifetime();
}

Variant Variant::Part(const Type& type, void* address) const {
    const bool shared = type.Kind() == TypeKind::Class || type.Kind() == TypeKind::List;
    if (const auto load = TraitsOrNone(type).load; load && !shared)
        return load(address);

    Variant part;
    if (shared || !type.CanCreate()) {
        part.box = {&type, {box.value, address}};
        part.lifetime = lifetime;
    } else {
        part.box = type.Create();
        type.Copy(part.box.value.get(), address, {});
    }
    return part;
}

const Type& Variant::GetType() const {
    return box.type ? *box.type : TypeOf<Object>();
}

void* Variant::Address() const {
    if (lifetime && lifetime->expired())
        throw EmptyRefError(fmt::format("The {} is gone", GetType().Name()));
    return box.value.get();
}

void* Variant::Address(const Type& type) const {
    void* address = Upcast(Address(), GetType(), type);
    if (!address)
        ThrowNotA(type);
    return address;
}

void Variant::ThrowNotA(const Type& type) const {
    throw InvalidCastError(fmt::format("Expected {}, found {}", type.Name(),
                                       HasValue() ? GetType().Name() : "nothing"));
}

void Variant::AssignTo(const Type& type, void* address) const {
    if (const auto assign = TraitsOrNone(type).assign)
        assign(address, *this);
    else if (Address(type) != address)
        type.Copy(address, Address(type), {});
}

std::string Variant::ToString() const {
    if (!HasValue())
        return "";
    const Type& type = GetType();
    if (const EnumNames* names = type.Members())
        return names->NameOf(static_cast<int>(type.Write(Address()).AsInteger()));
    const auto toString = TraitsOrNone(type).toString;
    return toString ? toString(Address()) : type.FullName();
}

std::size_t Variant::GetHashCode() const {
    const ValueTraits& traits = TraitsOrNone(GetType());
    if (!HasValue())
        return 0;
    if (traits.hash)
        return traits.hash(Address());
    // Equal values must agree, wherever they lie.
    if (traits.equals || GetType().Members())
        return std::hash<std::string>()(GetType().FullName());
    return std::hash<void*>()(box.value.get());
}

bool Variant::Equals(const Variant& other) const {
    if (box.type != other.box.type)
        return false;
    if (GetType().Members())
        return ToString() == other.ToString();
    const auto equals = TraitsOrNone(GetType()).equals;
    return equals ? equals(Address(), other.Address()) : box.value == other.box.value;
}

std::optional<int> Variant::CompareTo(const Variant& other) const {
    const auto less = TraitsOrNone(GetType()).less;
    if (!less)
        return std::nullopt;
    if (!other.GetType().Is(GetType())) {
        throw ArgumentError(
            fmt::format("{} cannot be compared with {}", GetType().Name(), other.GetType().Name()));
    }
    const void *mine = Address(), *theirs = other.Address(GetType());
    return less(theirs, mine) - less(mine, theirs);
}

std::vector<Variant> Variant::Items() const {
    const auto items = TraitsOrNone(GetType()).items;
    return items ? items(Address()) : std::vector<Variant>();
}

} // namespace Platform
