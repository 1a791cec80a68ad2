#pragma once

#include "platform/graphics/pictures/Texture.h"

#include <array>

namespace Platform {

/// Where a node of a model is, relative to its parent.
struct NodePose {
    Vector3 position{0};
    Quaternion rotation = NoRotation;
    Vector3 scale{1};

    Matrix4 ToMatrix() const;
};

/// A box along the axes; empty until it includes a point.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

    void Include(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) / 2.f; }
    /// The box around this one once it has been moved.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// Meshes, a skeleton and its clips, from a binary glTF file. Everything is in our own space: x is
/// mirrored on import, so the model looks as it did in the modelling tool.
class Model final : public Asset {
public:
    static constexpr int MaxJoints = 48;

    struct Node {
        std::string name;
        /// Always an earlier node; -1 at the top.
        int parent = -1;
        NodePose rest;
    };

    struct MeshVertex {
        Vector3 position{0}, normal{0, 1, 0};
        /// Linear.
        Vector4 color{1};
        Vector2 uv{0};
        /// Indices into the mesh's joints.
        std::array<std::uint8_t, 4> joints{};
        Vector4 weights{1, 0, 0, 0};
    };

    struct Joint {
        int node = 0;
        Matrix4 inverseBind{1};
    };

    struct Mesh {
        int node = 0;
        /// They move to the GPU when the mesh is first drawn.
        mutable std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> indices;
        /// None for a rigid mesh, which moves with its node.
        std::vector<Joint> joints;
        std::shared_ptr<const Texture> texture;
        Bounds bounds;
    };

    enum class Channel { Position, Rotation, Scale };

    struct Track {
        int node = 0;
        Channel channel = Channel::Position;
        /// Holds each value until the next instead of blending.
        bool stepped = false;
        /// Seconds, never falling; at least one.
        std::vector<float> times;
        /// One for each time: (x, y, z, 0), or a rotation's (x, y, z, w).
        std::vector<Vector4> values;
    };

    struct Clip {
        std::string name;
        float duration = 0;
        std::vector<Track> tracks;
    };

    static void Describe(TypeBuilder<Model>& type);

    /// Throws FormatError.
    static std::unique_ptr<Model> FromBytes(std::string_view file);

    std::optional<int> FindNode(std::string_view name) const;
    /// Null when there is none.
    const Clip* FindClip(std::string_view name) const;

    std::vector<Node> nodes;
    /// They must not change once the model has been drawn.
    std::vector<Mesh> meshes;
    std::vector<Clip> clips;
};

} // namespace Platform
