#pragma once

#include "platform/graphics/TriangleList.h"
#include "platform/graphics/models/Model.h"

#include <GLES3/gl3.h>

/// Owners of OpenGL objects. Only this folder includes this file.
namespace Platform::Gl {

/// The name of one object, which it makes and deletes.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name); }
    ~Name() { Delete(1, &name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A linked pair of shaders. The setters need it to be in use.
class Program {
public:
    /// The sources come without a version line. Throws Error.
    Program(const std::string& defines, const char* vertexSource, const char* fragmentSource);
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const;
    void Set(const char* uniform, Vector4 value) const;
    void Set(const char* uniform, const Matrix4& value) const {
        Set(uniform, std::span(&value, 1));
    }
    void Set(const char* uniform, std::span<const Matrix4> values) const;

private:
    GLuint name;
};

/// Something to draw into.
class Framebuffer {
public:
    /// With a depth buffer, and with colour in `texture` or else in a buffer of its own.
    Framebuffer(glm::ivec2 size, int samples, GLuint texture = 0);

    operator GLuint() const { return name; }

private:
    Name<glGenFramebuffers, glDeleteFramebuffers> name;
    Renderbuffer color, depth;
};

/// The GPU's copy of a texture, with its colours multiplied by alpha.
class TextureCopy {
public:
    explicit TextureCopy(const Texture& source);

    /// Also brings it up to date.
    void Bind(const Texture& source);
    /// For a render target.
    const Framebuffer& Target() const { return *target; }

private:
    Name<glGenTextures, glDeleteTextures> name;
    std::optional<Framebuffer> target;
};

/// The GPU's copy of a mesh, which takes over its vertices.
class MeshCopy {
public:
    explicit MeshCopy(const Model::Mesh& source);

    void Bind() const { glBindVertexArray(layout); }

private:
    VertexArray layout;
    Buffer vertices, indices;
};

/// A buffer for vertices that change from draw to draw.
class TriangleStream {
public:
    TriangleStream();

    /// Also binds it.
    void Fill(std::span<const TriangleList::PackedVertex> source);

private:
    VertexArray layout;
    Buffer vertices;
};

/// The copies of sources, each made at first use and kept while the source's owner lives.
template <class Source, class Copy>
class Copies {
public:
    Copy& Of(const Source& source, const Object& owner) {
        return entries.try_emplace(&source, source, owner).first->second.copy;
    }

    /// Call it before each frame: a new source may have the address of one that has gone.
    void DropOrphans() {
        std::erase_if(entries, [](const auto& entry) { return !entry.second.owner; });
    }

private:
    struct Entry {
        Entry(const Source& source, const Object& owner) : owner(&owner), copy(source) {}

        Ref<const Object> owner;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> entries;
};

} // namespace Platform::Gl
