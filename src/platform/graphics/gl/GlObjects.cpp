#include "platform/graphics/gl/GlObjects.h"

namespace Platform::Gl {
namespace {

/// Down to a quarter of the size, which the margins between sprites allow for.
constexpr int SmallestMipmap = 2;

void AttachShader(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// The numbers are the shaders' attribute locations.
void SetAttribute(GLuint location, int width, GLenum type, bool normalized, int stride,
                  std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, width, type, normalized, stride,
                          reinterpret_cast<void*>(offset));
}

template <class T>
void FillBuffer(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

Bitmap Premultiplied(const Bitmap& source, glm::ivec2 corner, glm::ivec2 size) {
    Bitmap result(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* from = source.Address(corner.x, corner.y + y);
        std::uint8_t* to = result.Address(0, y);
        for (int x = 0; x < size.x; ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
            to[3] = from[3];
        }
    }
    return result;
}

} // namespace

Program::Program(const std::string& defines, const char* vertexSource, const char* fragmentSource)
    : name(glCreateProgram()) {
    AttachShader(name, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = "";
        glGetProgramInfoLog(name, sizeof log, nullptr, log);
        glDeleteProgram(name);
        throw Error(fmt::format("Cannot build a shader: {}", log));
    }
}

void Program::Set(const char* uniform, Vector2 value) const {
    glUniform2fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vector3 value) const {
    glUniform3fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vector4 value) const {
    glUniform4fv(glGetUniformLocation(name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, std::span<const Matrix4> values) const {
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), static_cast<GLsizei>(values.size()),
                       GL_FALSE, &values[0][0].x);
}

Framebuffer::Framebuffer(glm::ivec2 size, int samples, GLuint texture) : size(size) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    GLint earlier = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &earlier);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (texture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    else
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    glBindFramebuffer(GL_FRAMEBUFFER, earlier);
}

TextureCopy::TextureCopy(const Texture& source) {
    const bool coverage = source.Pixels().format == PixelFormat::Alpha;
    const bool mipmapped = !coverage && !source.IsRenderTarget() &&
                           std::max(source.Width(), source.Height()) >> SmallestMipmap > 0;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, mipmapped ? SmallestMipmap + 1 : 1, coverage ? GL_R8 : GL_RGBA8,
                   source.Width(), source.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    if (coverage) {
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }

    source.TakeChanges();
    if (source.IsRenderTarget())
        target.emplace(glm::ivec2(source.Size()), 0, name);
    else
        Upload(source.Pixels(), {{0, 0}, source.Size()});
}

void TextureCopy::Bind(const Texture& source) {
    glBindTexture(GL_TEXTURE_2D, name);
    if (const std::optional<Rect> changed = source.TakeChanges())
        Upload(source.Pixels(), *changed);
}

void TextureCopy::Upload(const Bitmap& pixels, const Rect& area) {
    const glm::ivec2 corner(area.min), size(area.Size());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (pixels.format == PixelFormat::Alpha) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, corner.y, pixels.width, size.y, GL_RED,
                        GL_UNSIGNED_BYTE, pixels.Address(0, corner.y));
        return;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied(pixels, corner, size).bytes.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

MeshCopy::MeshCopy(const Model::Mesh& source) {
    using Corner = Model::MeshVertex;
    Bind();
    FillBuffer(GL_ARRAY_BUFFER, vertices, std::span(source.vertices), GL_STATIC_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(source.indices), GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, color));
    SetAttribute(3, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, normal));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, false, sizeof(Corner), offsetof(Corner, joints));
    SetAttribute(5, 4, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, weights));
}

TriangleStream::TriangleStream() {
    using Corner = TriangleList::PackedVertex;
    Fill({});
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner), offsetof(Corner, color));
}

void TriangleStream::Fill(std::span<const TriangleList::PackedVertex> source) {
    glBindVertexArray(layout);
    FillBuffer(GL_ARRAY_BUFFER, vertices, source, GL_STREAM_DRAW);
}

} // namespace Platform::Gl
