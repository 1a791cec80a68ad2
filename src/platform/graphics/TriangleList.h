#pragma once

#include "platform/graphics/Material.h"

#include <array>

namespace Platform {

/// A corner of an unlit, blended triangle.
struct Vertex {
    Vector3 position{0};
    Vector2 uv{0};
    Color color;
};

/// Blended triangles in drawing order. Neighbours with one texture and clip share a draw call.
class TriangleList {
public:
    struct PackedVertex {
        Vector3 position;
        Vector2 uv;
        /// Multiplied by alpha. An additive vertex then has its alpha set to 0.
        std::array<std::uint8_t, 4> color;
    };

    struct Batch {
        /// Null for plain colour. It must outlive the frame.
        const Texture* texture;
        std::optional<Rect> clip;
        int first, count;
    };

    /// Adds three vertices for each triangle.
    void Add(std::span<const Vertex> corners, const Texture* texture, BlendMode blend,
             const std::optional<Rect>& clip = {});
    void Clear();

    std::span<const PackedVertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<PackedVertex> vertices;
    std::vector<Batch> batches;
};

/// The two triangles of a quad whose corners go round it.
inline std::array<Vertex, 6> Triangulate(const std::array<Vertex, 4>& quad) {
    return {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
}

/// A quad of one colour that shows `uv`. Its corners go clockwise from the picture's top left.
std::array<Vertex, 4> MakeQuad(const std::array<Vector3, 4>& corners, const Rect& uv, Color color);

} // namespace Platform
