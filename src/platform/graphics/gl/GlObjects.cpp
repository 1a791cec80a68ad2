/*
 * Makes the GPU's copies of textures and meshes, and builds the shaders and framebuffers that draw
 * them. A texture copy allocates its storage once and gets its pixels later, when Bind takes the
 * source's patches and uploads each with its colours multiplied by alpha and its smaller mipmaps.
 * A mesh copy takes its vertices at once and for good. The calls act on whatever OpenGL has bound,
 * so an object is bound before it is set up.
 */
#include "platform/graphics/gl/GlObjects.h"

namespace Platform::Gl {
namespace {

/// Down to a quarter of the size, which the margins between sprites allow for.
constexpr int SmallestMipmap = 2;

/// It lasts until it is detached.
GLuint AttachShader(GLuint program, GLenum stage, const std::string& defines, const char* source) {
    // The version line must come first in a shader, so it leads the parts and the defines follow.
    // Compilation is not checked here: a shader that fails makes the link fail, and Program
    // reports that.
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", defines.c_str(), source};
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, as it is still attached; the detaching in Program then frees it.
    glDeleteShader(shader);
    return shader;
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

void MultiplyByAlpha(Bitmap& picture) {
    for (std::size_t at = 0; at < picture.bytes.size(); at += 4) {
        std::uint8_t* pixel = &picture.bytes[at];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
}

/// The next mipmap. OpenGL would redo a whole page for each sprite, and compile a shader to do it.
Bitmap Halved(const Bitmap& source) {
    Bitmap half(std::max(source.width / 2, 1), std::max(source.height / 2, 1));
    // On a side of one pixel the step to the neighbour is zero, so the same pixel counts twice
    // instead of reading past the picture. An odd side loses its last row or column: a width of 5
    // becomes 2, made from columns 0 to 3.
    const int right = source.width > 1 ? 4 : 0, below = source.height > 1 ? source.width * 4 : 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* from = source.Address(2 * x, 2 * y);
            std::uint8_t* to = half.Address(x, y);
            for (int channel = 0; channel < 4; ++channel, ++from)
                to[channel] = (from[0] + from[right] + from[below] + from[below + right] + 2) / 4;
        }
    }
    return half;
}

int CountLevels(const Texture& texture) {
    // An ordinary Rgba texture has three levels once its longer side reaches 4 pixels, since 4 >>
    // 2 is 1; a longer side of 3 leaves it with one.
    const bool mipmapped = texture.Format() == PixelFormat::Rgba && !texture.IsRenderTarget() &&
                           std::max(texture.Width(), texture.Height()) >> SmallestMipmap > 0;
    return mipmapped ? SmallestMipmap + 1 : 1;
}

/// To the bound texture.
void Upload(const Texture& texture, Texture::Patch patch) {
    Bitmap& pixels = patch.pixels;
    const bool coverage = pixels.format == PixelFormat::Alpha;
    // This comes before the halving, so that the colour of transparent pixels does not bleed into
    // the smaller levels.
    if (!coverage)
        MultiplyByAlpha(pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0; level < CountLevels(texture); ++level) {
        if (level > 0)
            pixels = Halved(pixels);
        const glm::ivec2 room = glm::max(glm::ivec2(texture.Size()) >> level, 1);
        // A halved patch keeps at least one pixel, which could fall outside: a one-pixel patch at
        // x 4 of a texture 5 wide would go to x 2 of a level 2 wide, so it is moved to x 1.
        const glm::ivec2 corner =
            glm::min(patch.corner >> level, room - glm::ivec2(pixels.width, pixels.height));
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, pixels.width, pixels.height,
                        coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    }
}

} // namespace

Program::Program(const std::string& defines, const char* vertexSource, const char* fragmentSource)
    : name(glCreateProgram()) {
    const GLuint shaders[] = {AttachShader(name, GL_VERTEX_SHADER, defines, vertexSource),
                              AttachShader(name, GL_FRAGMENT_SHADER, defines, fragmentSource)};
    glLinkProgram(name);
    for (const GLuint shader : shaders)
        glDetachShader(name, shader);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = "";
        glGetProgramInfoLog(name, sizeof log, nullptr, log);
        // The destructor does not run when a constructor throws.
        glDeleteProgram(name);
        throw Error(fmt::format("Cannot build a shader: {}", log));
    }
}

// A uniform that the program lacks has location -1, which OpenGL ignores, so a variant without it
// needs no special case.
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

Framebuffer::Framebuffer(glm::ivec2 size, int samples, GLuint texture) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // The binding is put back at the end, so that making a framebuffer does not redirect drawing
    // that is under way.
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
    const bool coverage = source.Format() == PixelFormat::Alpha;
    const int levels = CountLevels(source);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, coverage ? GL_R8 : GL_RGBA8, source.Width(),
                   source.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    if (coverage) {
        // The one stored channel is read as all four, so coverage c samples as (c, c, c, c), which
        // is white multiplied by alpha.
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    if (source.IsRenderTarget())
        target.emplace(glm::ivec2(source.Size()), 0, name);
}

void TextureCopy::Bind(const Texture& source) {
    glBindTexture(GL_TEXTURE_2D, name);
    for (Texture::Patch& patch : source.TakePatches())
        Upload(source, std::move(patch));
}

MeshCopy::MeshCopy(const Model::Mesh& source) {
    using Corner = Model::MeshVertex;
    // The layout is bound first because it records the index buffer and the attributes that are
    // set after it.
    Bind();
    // Taking the vertices frees their memory once this constructor ends. A second copy of the same
    // mesh would find none.
    const std::vector<Corner> corners = std::exchange(source.vertices, {});
    FillBuffer(GL_ARRAY_BUFFER, vertices, std::span(corners), GL_STATIC_DRAW);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(source.indices), GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, color));
    SetAttribute(3, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, normal));
    // Not normalized, so joint 7 arrives in the shader as 7.0. The stream's colours are
    // normalized, so their 255 arrives as 1.0.
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, false, sizeof(Corner), offsetof(Corner, joints));
    SetAttribute(5, 4, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, weights));
}

TriangleStream::TriangleStream() {
    using Corner = TriangleList::PackedVertex;
    // An attribute remembers the buffer bound when it is set, so Fill binds the layout and the
    // buffer first, with nothing in it yet.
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
