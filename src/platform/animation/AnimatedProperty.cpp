/*
 * Binds a name or a model joint to a read and a write that carry each value as a Vector4, so that
 * a clip can treat different targets alike. Find picks an object's part, a component's field or a
 * single axis. The helper for it passes a getter and a setter to Access, which adds the packing
 * and ties both to the owner's life. Blend works on the packed numbers and depends on the kind
 * chosen there.
 */
#include "platform/animation/AnimatedProperty.h"

#include "platform/base/Text.h"

namespace Platform {
namespace {

using Kind = AnimatedProperty::Kind;

// A plain number or flag is spread over all four, so 3 becomes (3, 3, 3, 3); shorter vectors are
// padded with 0.
template <class T>
Vector4 Pack(const T& value) {
    if constexpr (std::is_arithmetic_v<T>)
        return Vector4(static_cast<float>(value));
    else if constexpr (std::same_as<T, Color>)
        return {value.r, value.g, value.b, value.a};
    else if constexpr (std::same_as<T, Vector2>)
        return {value, 0, 0};
    else if constexpr (std::same_as<T, Vector3>)
        return {value, 0};
    else
        return {value.x, value.y, value.z, value.w};
}

// The inverse of Pack. A number or flag is read from x alone, and any x but 0 turns a flag on. The
// quaternion's constructor takes w first although Pack puts it last, so the order here must
// differ.
template <class T>
T Unpack(const Vector4& numbers) {
    if constexpr (std::is_arithmetic_v<T>)
        return static_cast<T>(numbers.x);
    else if constexpr (std::same_as<T, Color>)
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    else if constexpr (std::same_as<T, Quaternion>)
        return {numbers.w, numbers.x, numbers.y, numbers.z};
    else
        return T(numbers);
}

/// `get` and `set` are called only while `owner` lives.
template <class Get, class Set>
AnimatedProperty Access(const Ref<Object>& owner, Get get, Set set) {
    using T = decltype(get());
    // The getters are lambdas that return by value, so T is a plain type and these comparisons
    // match; a reference type would fall through to Numbers.
    const Kind kind = std::same_as<T, bool>         ? Kind::Switch
                      : std::same_as<T, Quaternion> ? Kind::Rotation
                                                    : Kind::Numbers;
    return {kind,
            [owner, get] { return owner ? Pack(get()) : Vector4(0); },
            {owner, [set](const Vector4& numbers) { set(Unpack<T>(numbers)); }}};
}

// Owner and target differ for a Transform: the scene object is watched on its behalf. The target
// is captured by bare reference, so it must live as long as the owner.
template <class Target, class T, class Argument>
AnimatedProperty OfAccessors(Object& owner, Target& target, T (Target::*get)() const,
                             void (Target::*set)(Argument)) {
    return Access(
        &owner, [&target, get] { return (target.*get)(); },
        [&target, set](const T& value) { (target.*set)(value); });
}

/// Tries each of the types for the field's.
template <class T, class... Others>
AnimatedProperty OfField(Component& component, const Field& field) {
    if (field.type() == TypeOf<T>()) {
        void* self = AddressOf(component);
        T* value = static_cast<T*>(field.address(self));
        const auto set = [&type = component.GetType(), self, value](const T& newValue) {
            // FinishLoading is told only of a real change, so a track that holds a constant value
            // does not repeat it on every write.
            if (std::exchange(*value, newValue) != newValue)
                type.FinishLoading(self);
        };
        const auto get = [value] { return *value; };
        return Access(&component, get, set);
    }
    if constexpr (sizeof...(Others) > 0)
        return OfField<Others...>(component, field);
    else
        throw NotFoundError(fmt::format("\"{}\" is no number, vector, colour or flag", field.name));
}

AnimatedProperty OfComponent(SceneObject& object, const std::string& className,
                             const std::string& fieldName) {
    const Type* type = GetTypes().Find(className);
    const Ref<Component> component = type ? object.GetComponent(*type) : nullptr;
    if (!component)
        throw NotFoundError(fmt::format("there is no component {}", className));
    // Matched ahead of the described fields, because this flag has to go through its setter.
    if (fieldName == "enabled")
        return OfAccessors(*component, *component, &Component::IsEnabled, &Component::SetEnabled);
    const Field* field = component->GetType().FindField(fieldName);
    if (!field)
        throw NotFoundError(fmt::format("{} has no field \"{}\"", className, fieldName));
    // Only fields of these exact types can be animated; an int field, for one, ends in
    // NotFoundError.
    return OfField<float, bool, Vector2, Vector3, Vector4, Color>(*component, *field);
}

AnimatedProperty OfObject(SceneObject& object, const std::string& name) {
    Transform& place = object.GetTransform();
    if (name == "position")
        return OfAccessors(object, place, &Transform::LocalPosition, &Transform::SetLocalPosition);
    if (name == "rotation")
        return OfAccessors(object, place, &Transform::LocalRotation, &Transform::SetLocalRotation);
    if (name == "scale")
        return OfAccessors(object, place, &Transform::LocalScale, &Transform::SetLocalScale);
    if (name == "active")
        return OfAccessors(object, object, &SceneObject::IsActiveSelf, &SceneObject::SetActive);
    throw NotFoundError(fmt::format("an object has no \"{}\"", name));
}

AnimatedProperty OfAxis(const AnimatedProperty& whole, int axis) {
    if (whole.kind != Kind::Numbers)
        throw NotFoundError("a rotation or a flag has no separate axes");
    // One axis is written by reading the whole, changing one number and writing all of it back.
    // Position (1, 2, 3) with 5 written to axis 1 becomes (1, 5, 3).
    const auto write = [whole, axis](const Vector4& number) {
        Vector4 numbers = whole.read();
        numbers[axis] = number.x;
        whole.write(numbers);
    };
    return {Kind::Numbers, [whole, axis] { return Vector4(whole.read()[axis]); }, write};
}

template <class T>
AnimatedProperty OfPose(ModelRenderer& renderer, int node, T NodePose::*part) {
    // Reading gives the model's rest pose, not the current one, so it does not depend on what was
    // written before. The copy is taken once, at binding.
    const T rest = renderer.GetModel()->nodes.at(node).rest.*part;
    const auto set = [&renderer, node, part](const T& value) {
        // The pose is fetched anew for each write, and a node beyond its end is skipped, as it may
        // be empty or shorter than the model's node list.
        if (const std::span<NodePose> pose = renderer.Pose(); node < std::ssize(pose))
            pose[node].*part = value;
    };
    const auto get = [rest] { return rest; };
    return Access(&renderer, get, set);
}

} // namespace

AnimatedProperty AnimatedProperty::Find(SceneObject& object, const std::string& name) {
    constexpr std::string_view Axes = "xyzwrgba";
    const std::vector<std::string> parts = Text::Split(name, '.');
    // Both spellings share an index modulo 4: "y" is at 1 and "g" at 5, and both mean axis 1.
    const std::size_t axis = parts.back().size() == 1 ? Axes.find(parts.back()) : Axes.npos;
    // "Image.color.a" loses its last two characters, Find runs again on "Image.color", and "a" at
    // 7 gives axis 3. A lone letter without a dot is no axis.
    if (parts.size() > 1 && axis != Axes.npos)
        return OfAxis(Find(object, name.substr(0, name.size() - 2)), static_cast<int>(axis % 4));
    return parts.size() == 2 ? OfComponent(object, parts[0], parts[1]) : OfObject(object, name);
}

AnimatedProperty AnimatedProperty::OfJoint(ModelRenderer& renderer, int node,
                                           Model::Channel channel) {
    if (channel == Model::Channel::Rotation)
        return OfPose(renderer, node, &NodePose::rotation);
    return OfPose(renderer, node,
                  channel == Model::Channel::Position ? &NodePose::position : &NodePose::scale);
}

Vector4 AnimatedProperty::Blend(const Vector4& from, const Vector4& to, float fraction) const {
    // The ends are returned exactly, without rounding. A Switch has no middle: 0.4 gives `from`
    // and 0.5 gives `to`.
    if (fraction == 0 || fraction == 1 || kind == Kind::Switch)
        return fraction < 0.5f ? from : to;
    // Not clamped: from 0 to 10, a fraction of 1.2 gives 12.
    if (kind == Kind::Numbers)
        return from + (to - from) * fraction;
    // Close enough to a spherical blend at a fraction of its cost; the sign picks the short way.
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, fraction));
}

Vector4 AnimatedProperty::FromDegrees(const Vector4& degrees) {
    return Pack(FromEuler(degrees));
}

} // namespace Platform
