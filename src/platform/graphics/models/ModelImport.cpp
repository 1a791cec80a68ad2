/*
 * Turns the bytes of a binary glTF file into a Model, throwing FormatError where a check fails.
 * Parse only splits the file up; GltfReader then reads the nodes first, because meshes, joints and
 * clips refer to them through the new numbering that this makes. Numbers stored in buffers reach
 * the model through Elements, which turns them into floats and checks that they lie inside their
 * view. Positions, normals, rotations and matrices are mirrored along x on the way.
 */
#include "platform/graphics/models/Model.h"

#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>

#include <numeric>

namespace Platform {
namespace {

const Vector3 MirrorPoint{-1, 1, 1};
// Mirroring x reverses turns about y and z but not about x, so a quaternion's y and z change sign:
// 90 degrees about y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
const Vector4 MirrorRotation{1, -1, -1, 1};

void Require(bool condition, const char* fault) {
    if (!condition)
        throw FormatError(fault);
}

template <class T>
const T& Item(const std::vector<T>& list, int index) {
    // The loader's -1 for an absent reference fails here too, so callers test for it first where
    // it is allowed.
    Require(index >= 0 && index < std::ssize(list), "An index is out of range");
    return list[index];
}

Matrix4 Mirrored(const Matrix4& matrix) {
    const Matrix4 mirror = NodePose{.scale = MirrorPoint}.ToMatrix();
    // The mirror is its own inverse, so the product of two mirrored matrices is the mirrored
    // product, and chains of nodes and joints still fit together.
    return mirror * matrix * mirror;
}

/// A node's or a material's list of numbers, or `absent` when it has none.
template <class Value>
Value Numbers(const std::vector<double>& list, Value absent) {
    // The list must fill the whole value: a Vector3 takes 12 bytes, so it needs exactly 3 numbers.
    // This also keeps the copy below within `absent`.
    Require(list.empty() || list.size() * sizeof(float) == sizeof(Value), "A list is malformed");
    std::ranges::copy(list, glm::value_ptr(absent));
    return absent;
}

NodePose RestPose(const tinygltf::Node& node) {
    if (node.matrix.empty()) {
        // The file's order is x, y, z, w, while this Quaternion takes w first. The scale is not
        // mirrored, as flipping x before and after it cancels out.
        const Vector4 turn = Numbers(node.rotation, Vector4(0, 0, 0, 1)) * MirrorRotation;
        return {Numbers(node.translation, Vector3(0)) * MirrorPoint,
                glm::normalize(Quaternion(turn.w, turn.x, turn.y, turn.z)),
                Numbers(node.scale, Vector3(1))};
    }
    const Matrix4 matrix = Mirrored(Numbers(node.matrix, Matrix4(1)));
    // The columns of the upper 3x3 part are the turned and scaled axes, so their lengths give the
    // scale and their directions the rotation.
    const glm::mat3 axes(matrix);
    const glm::mat3 turn(Normalized(axes[0]), Normalized(axes[1]), Normalized(axes[2]));
    return {Vector3(matrix[3]), glm::quat_cast(turn),
            Vector3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]))};
}

template <class Number>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    const float value = static_cast<float>(number);
    Require(std::isfinite(value), "A number is not finite");
    // A normalized unsigned byte of 51 becomes 51 / 255, which is 0.2.
    return normalized ? value / static_cast<float>(std::numeric_limits<Number>::max()) : value;
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return ReadNumber<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return ReadNumber<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadNumber<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadNumber<float>(bytes, false);
        default:
            throw FormatError("An accessor has an unknown number type");
    }
}

/// Pictures stay encoded here, so that Bitmap decodes them within its limits.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                    const unsigned char*, int, void*) {
    // An image stored in a buffer view is left there for ReadSurface to fetch; any other is
    // refused.
    return image->bufferView >= 0;
}

tinygltf::Model Parse(std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepImageBytes, nullptr);
    loader.SetFsCallbacks({}); // A model may not name other files.
    tinygltf::Model file;
    std::string error, warning;
    if (!loader.LoadBinaryFromMemory(&file, &error, &warning,
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     Saturate<unsigned>(bytes.size())))
        throw FormatError("Not a sound binary glTF file: " + error.substr(0, error.find('\n')));
    return file;
}

/// Turns a parsed file into a Model, trusting none of its indices and sizes.
class GltfReader {
public:
    explicit GltfReader(const tinygltf::Model& file) : file(file) {}

    // Good for one call, as it gives the model away. A mesh that two nodes use is read twice, once
    // for each node.
    std::unique_ptr<Model> Read() {
        ReadNodes();
        for (std::size_t i = 0; i < file.nodes.size(); ++i) {
            if (file.nodes[i].mesh >= 0)
                ReadMeshes(file.nodes[i], nodeIndices[i]);
        }
        for (const tinygltf::Animation& animation : file.animations)
            ReadClip(animation);
        return std::move(model);
    }

private:
    std::span<const unsigned char> ViewBytes(int index) const {
        const tinygltf::BufferView& view = Item(file.bufferViews, index);
        const std::span<const unsigned char> buffer = Item(file.buffers, view.buffer).data;
        // The length is compared with what is left after the offset, as a sum of both could wrap
        // round. In a buffer of 100 bytes, offset 60 allows a length of 40 at most.
        Require(
            view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "A view lies outside its buffer");
        return buffer.subspan(view.byteOffset, view.byteLength);
    }

    /// An accessor's elements as floats, vectors or matrices. `fill` gives what they lack.
    template <class Value>
    std::vector<Value> Elements(int index, Value fill = Value(0)) const {
        const tinygltf::Accessor& accessor = Item(file.accessors, index);
        Require(!accessor.sparse.isSparse, "Sparse accessors are not supported");
        const std::span<const unsigned char> bytes = ViewBytes(accessor.bufferView);
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(file.bufferViews[accessor.bufferView]);
        // An element may be narrower than Value but not wider: a colour of three numbers read into
        // a Vector4 keeps the alpha of `fill`.
        Require(width > 0 && size > 0 && stride > 0 && width * sizeof(float) <= sizeof(Value),
                "An accessor has the wrong type");
        // The last element needs only its own bytes, not a whole stride: 3 elements of 12 bytes at
        // offset 4 with stride 16 end at 4 + 32 + 12 = 48. Count and offset are bounded first,
        // which keeps huge values out of that sum.
        Require(
            accessor.count > 0 && std::max(accessor.count, accessor.byteOffset) <= bytes.size() &&
                accessor.byteOffset + (accessor.count - 1) * stride + width * size <= bytes.size(),
            "An accessor lies outside its view");

        std::vector<Value> elements(accessor.count, fill);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const unsigned char* source = &bytes[accessor.byteOffset + i * stride];
            for (int part = 0; part < width; ++part)
                reinterpret_cast<float*>(&elements[i])[part] =
                    ReadComponent(source + part * size, accessor);
        }
        return elements;
    }

    /// One value for each of `count` vertices; `fill` where the primitive has none.
    template <class Value>
    std::vector<Value> Attribute(const tinygltf::Primitive& primitive, const char* name,
                                 std::size_t count, Value fill) const {
        const auto found = primitive.attributes.find(name);
        std::vector<Value> values = found == primitive.attributes.end()
                                        ? std::vector<Value>(count, fill)
                                        : Elements(found->second, fill);
        Require(values.size() == count, "A mesh's attributes differ in length");
        return values;
    }

    /// Breadth first, which puts parents before their children.
    void ReadNodes() {
        std::vector<int> parents(file.nodes.size(), -1), order;
        for (int i = 0; i < std::ssize(file.nodes); ++i) {
            for (const int child : file.nodes[i].children) {
                // With one parent at most, a node enters `order` once at most, so the walk below
                // ends even when nodes form a ring.
                Require(Item(parents, child) < 0, "A node has two parents");
                parents[child] = i;
            }
        }
        for (int i = 0; i < std::ssize(parents); ++i) {
            if (parents[i] < 0)
                order.push_back(i);
        }
        nodeIndices.resize(file.nodes.size());
        // `order` grows while it is walked, so this goes by index, and a parent has its new number
        // before its children come up. If file node 1 is the parent of node 0, `order` is 1, 0 and
        // `nodeIndices` becomes {1, 0}.
        for (int next = 0; next < std::ssize(order); ++next) {
            const tinygltf::Node& node = file.nodes[order[next]];
            const int parent = parents[order[next]];
            nodeIndices[order[next]] = next;
            model->nodes.push_back(
                {node.name, parent < 0 ? -1 : nodeIndices[parent], RestPose(node)});
            order.insert(order.end(), node.children.begin(), node.children.end());
        }
        // A node on a cycle has a parent but no root above it, so it never enters `order`: two
        // nodes that are each other's child leave it empty.
        Require(order.size() == file.nodes.size(), "The nodes form a cycle");
    }

    void ReadMeshes(const tinygltf::Node& node, int nodeIndex) {
        for (const tinygltf::Primitive& primitive : Item(file.meshes, node.mesh).primitives) {
            Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "Only triangles are supported");
            Model::Mesh& mesh = model->meshes.emplace_back();
            mesh.node = nodeIndex;
            // The order of these steps matters: indices and weights are checked against the
            // vertices, weights also against the joints, and the surface multiplies its colour
            // into vertices that must exist.
            ReadVertices(primitive, mesh);
            ReadIndices(primitive, mesh);
            if (node.skin >= 0) {
                ReadJoints(Item(file.skins, node.skin), mesh);
                ReadWeights(primitive, mesh);
            }
            if (primitive.material >= 0)
                ReadSurface(Item(file.materials, primitive.material).pbrMetallicRoughness, mesh);
        }
    }

    void ReadVertices(const tinygltf::Primitive& primitive, Model::Mesh& mesh) const {
        Require(primitive.attributes.contains("POSITION"), "A mesh has no positions");
        const auto positions = Elements<Vector3>(primitive.attributes.at("POSITION"));
        const std::size_t count = positions.size();
        const auto normals = Attribute(primitive, "NORMAL", count, Axis::Up);
        const auto colors = Attribute(primitive, "COLOR_0", count, Vector4(1));
        const auto uvs = Attribute(primitive, "TEXCOORD_0", count, Vector2(0));
        mesh.vertices.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            mesh.vertices.push_back(
                {positions[i] * MirrorPoint, normals[i] * MirrorPoint, colors[i], uvs[i]});
            mesh.bounds.Include(mesh.vertices.back().position);
        }
    }

    /// The order stays: the mirror and our left-handed view cancel out on the screen.
    void ReadIndices(const tinygltf::Primitive& primitive, Model::Mesh& mesh) const {
        if (primitive.indices < 0) {
            mesh.indices.resize(mesh.vertices.size());
            std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
        } else {
            for (const float index : Elements<float>(primitive.indices)) {
                mesh.indices.push_back(Saturate<std::uint32_t>(index));
                Require(mesh.indices.back() < mesh.vertices.size(), "A triangle names no vertex");
            }
        }
        Require(mesh.indices.size() % 3 == 0, "A triangle is incomplete");
    }

    void ReadJoints(const tinygltf::Skin& skin, Model::Mesh& mesh) const {
        Require(skin.joints.size() <= Model::MaxJoints, "A skin has too many joints");
        const auto binds = skin.inverseBindMatrices < 0
                               ? std::vector(skin.joints.size(), Matrix4(1))
                               : Elements<Matrix4>(skin.inverseBindMatrices);
        // With fewer matrices than joints, Item throws. The vertices are mirrored, so the matrices
        // that undo the bind pose must be too.
        for (int i = 0; i < std::ssize(skin.joints); ++i)
            mesh.joints.push_back({Item(nodeIndices, skin.joints[i]), Mirrored(Item(binds, i))});
    }

    void ReadWeights(const tinygltf::Primitive& primitive, Model::Mesh& mesh) const {
        const std::size_t count = mesh.vertices.size();
        const auto joints = Attribute(primitive, "JOINTS_0", count, Vector4(0));
        const auto weights = Attribute(primitive, "WEIGHTS_0", count, Vector4(1, 0, 0, 0));
        for (std::size_t i = 0; i < count; ++i) {
            mesh.vertices[i].weights = weights[i];
            for (int slot = 0; slot < 4; ++slot) {
                // An unused slot must name a joint too, even at weight 0, because the shader reads
                // all four.
                const auto joint = Saturate<std::uint8_t>(joints[i][slot]);
                Require(joint < mesh.joints.size(), "A vertex names no joint");
                mesh.vertices[i].joints[slot] = joint;
            }
        }
    }

    void ReadSurface(const tinygltf::PbrMetallicRoughness& surface, Model::Mesh& mesh) {
        // The factor goes into the vertex colours, so the mesh has no factor of its own to keep:
        // 0.5 in both gives 0.25.
        const Vector4 factor = Numbers(surface.baseColorFactor, Vector4(1));
        for (Model::MeshVertex& vertex : mesh.vertices)
            vertex.color *= factor;
        if (surface.baseColorTexture.index < 0)
            return;
        const int image = Item(file.textures, surface.baseColorTexture.index).source;
        // Textures are shared by image, so materials that use the same picture do not load it
        // twice.
        if (!textures.contains(image)) {
            const auto bytes = ViewBytes(Item(file.images, image).bufferView);
            textures[image] = Texture::FromBytes(std::string(bytes.begin(), bytes.end()));
        }
        mesh.texture = textures[image];
    }

    void ReadClip(const tinygltf::Animation& animation) {
        static const std::map<std::string, Model::Channel> channels{
            {"translation", Model::Channel::Position},
            {"rotation", Model::Channel::Rotation},
            {"scale", Model::Channel::Scale}};
        Model::Clip& clip = model->clips.emplace_back(Model::Clip{animation.name});
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            // Other targets, such as glTF's morph weights, are left out, and the rest of the clip
            // still loads.
            if (!channels.contains(source.target_path))
                continue;
            Model::Track& track = clip.tracks.emplace_back(Model::Track{
                Item(nodeIndices, source.target_node), channels.at(source.target_path)});
            ReadKeys(Item(animation.samplers, source.sampler), track);
            // The times are sorted and never empty, so the last is the track's end; the clip lasts
            // as long as its longest track.
            clip.duration = std::max(clip.duration, track.times.back());
        }
    }

    void ReadKeys(const tinygltf::AnimationSampler& sampler, Model::Track& track) const {
        track.stepped = sampler.interpolation == "STEP";
        track.times = Elements<float>(sampler.input);
        const auto values = Elements<Vector4>(sampler.output);
        // A spline's values lie between their tangents, which are dropped.
        const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        Require(values.size() == track.times.size() * perKey && std::ranges::is_sorted(track.times),
                "A clip's keys are malformed");
        // In the order of Channel, which indexes it. The zeros clear w for positions and scales.
        const Vector4 mirrors[] = {Vector4(MirrorPoint, 0), MirrorRotation, Vector4(1, 1, 1, 0)};
        // A spline stores an in-tangent, a value and an out-tangent for each key, so this takes
        // items 1, 4, 7 and so on; otherwise it starts at 0 and takes each one.
        for (std::size_t i = perKey / 2; i < values.size(); i += perKey)
            track.values.push_back(values[i] * mirrors[static_cast<int>(track.channel)]);
    }

    const tinygltf::Model& file;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    /// From the file's numbering to the model's.
    std::vector<int> nodeIndices;
    std::map<int, std::shared_ptr<const Texture>> textures;
};

} // namespace

std::unique_ptr<Model> Model::FromBytes(std::string_view file) {
    // The parsed file is a temporary that lasts to the end of this statement, long enough for the
    // reader, which holds only a reference to it.
    return GltfReader(Parse(file)).Read();
}

} // namespace Platform
