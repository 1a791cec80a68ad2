#pragma once

#include "platform/graphics/models/ModelRenderer.h"

namespace Platform {

/// Something that a clip can change, seen as four numbers. Writing to one whose target has been
/// destroyed does nothing.
struct AnimatedProperty {
    enum class Kind {
        Numbers,
        /// A quaternion's (x, y, z, w).
        Rotation,
        /// 0 or 1, and never in between.
        Switch
    };

    /// `name` is "position", "rotation", "scale", "active" or "Class.field" for a component's
    /// described field. Numbers can be narrowed to one: "position.y", "Image.color.a". Throws
    /// NotFoundError.
    static AnimatedProperty Find(SceneObject& object, const std::string& name);
    static AnimatedProperty OfJoint(ModelRenderer& renderer, int node, Model::Channel channel);

    Vector4 Blend(const Vector4& from, const Vector4& to, float fraction) const;
    /// From degrees about the three axes to a Rotation's numbers.
    static Vector4 FromDegrees(const Vector4& degrees);

    Kind kind = Kind::Numbers;
    std::function<Vector4()> read;
    Callback<const Vector4&> write;
};

} // namespace Platform
