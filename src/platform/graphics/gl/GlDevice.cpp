/*
 * Draws camera views and overlays with OpenGL ES. Between BeginFrame and EndFrame, DrawView
 * renders a camera's opaque meshes, then the sky, then blended things from far to near, and
 * DrawOverlay puts triangles in screen pixels on top. Meshes and loose triangles both pass through
 * UseProgram, which picks a program by feature bits and binds the texture. Depth, blend and
 * scissor settings are shared GL state that one step leaves to the next, so the order of calls
 * matters. EndFrame resolves smoothed samples and returns the frame's counts.
 */
#include "platform/graphics/gl/GlDevice.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/gl/Shaders.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/color_space.hpp>

namespace Platform {
namespace {

/// Every OpenGL ES 3 device has at least this many.
constexpr int SmoothSamples = 4;

Vector3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// Light is summed in linear values, so SetLight converts its colours. Fog and tint are passed on
// unconverted.
Vector3 Linear(const Color& color) {
    return glm::convertSRGBToLinear(Rgb(color));
}

bool IsSoftwareRenderer() {
    // This is null when no context is current.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name)
        throw Error("There is no OpenGL context");
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return std::strstr(name, known); });
}

void SetLight(const Gl::Program& program, const Atmosphere& light, bool unlit) {
    // Unlit materials get no sun and full white fill from above and below, so they need no program
    // of their own.
    program.Set("sunDirection", Normalized(light.sunDirection));
    program.Set("sunColor", unlit ? Vector3(0) : Linear(light.sunColor));
    program.Set("skyFill", unlit ? Vector3(1) : Linear(light.skyFill));
    program.Set("groundFill", unlit ? Vector3(1) : Linear(light.groundFill));
}

void SetFog(const Gl::Program& program, const Atmosphere* fog) {
    // The fog is a line with a slope and an offset. From 50 to 250 these are 0.005 and -0.25,
    // which gives 0 at a distance of 50 and 1 at 250. Without fog both are 0. The lower bound
    // avoids a division by zero when start and end coincide.
    const float density = fog ? 1 / std::max(fog->fogEnd - fog->fogStart, 0.01f) : 0;
    program.Set("fogLine", Vector2(density, fog ? -fog->fogStart * density : 0));
    program.Set("fogColor", fog ? Rgb(fog->horizonColor) : Vector3(0));
}

/// A globe around the eye: the horizon's colour up to the horizon, then deepening.
void AddSky(TriangleList& triangles, const Atmosphere& sky) {
    constexpr int Sectors = 16;
    // The rings crowd together near the horizon, where the colour changes fastest: half of the
    // change is done at 12 degrees.
    constexpr struct {
        float elevation, depth;
    } Rings[] = {{-90, 0}, {0, 0}, {5, 0.2f}, {12, 0.5f}, {22, 0.78f}, {40, 0.97f}, {90, 1}};
    const auto corner = [&](std::size_t ring, int sector) {
        const Vector3 angles(-Rings[ring].elevation, 360.f * (sector % Sectors) / Sectors, 0);
        // A plain direction serves as a position, because the matrix used for the sky takes places
        // relative to the eye.
        return Vertex{FromEuler(angles) * Axis::Forward,
                      {},
                      Lerp(sky.horizonColor, sky.zenithColor, Rings[ring].depth)};
    };
    for (std::size_t ring = 1; ring < std::size(Rings); ++ring) {
        for (int sector = 0; sector < Sectors; ++sector) {
            triangles.Add(Triangulate({corner(ring, sector), corner(ring, sector + 1),
                                       corner(ring - 1, sector + 1), corner(ring - 1, sector)}),
                          nullptr, BlendMode::Opaque);
        }
    }
}

// Resolves the samples when `from` is multisampled, which ES allows only between equal rectangles.
// Both framebuffer bindings are changed.
void Blit(GLuint from, GLuint to, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

// `offscreen` must be declared before `software`, whose initializer already needs a current
// context.
GlDevice::GlDevice(bool hasWindow)
    : offscreen(hasWindow ? nullptr : std::make_unique<OffscreenContext>()),
      software(IsSoftwareRenderer()) {
    // Colours come multiplied by alpha, so one function serves both kinds of blending. Half opaque
    // red, (0.5, 0, 0, 0.5), keeps half of what is behind it; additive red, (0.5, 0, 0, 0), keeps
    // all of it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    BuildPrograms();
    if (software)
        PlanWarmUp();
}

// All at once, so that none holds up a frame and the compiler's megabytes can be given back.
void GlDevice::BuildPrograms() {
    for (int features = 0; features <= (Mesh | Skinned | Textured | Blended); ++features) {
        // Each define holds the value of its bit and not 1, so shaders may only test it against
        // zero.
        const std::string defines = fmt::format(
            "#define SKINNED {}\n#define TEXTURED {}\n#define BLENDED {}\n#define MAX_JOINTS {}\n",
            features & Skinned, features & Textured, features & Blended, Model::MaxJoints);
        if (features & Mesh)
            programs.try_emplace(features, defines, Gl::MeshVertexShader, Gl::MeshFragmentShader);
        else if (!(features & (Skinned | Blended)))
            programs.try_emplace(features, defines, Gl::FlatVertexShader, Gl::FlatFragmentShader);
    }
    glReleaseShaderCompiler();
}

// The software renderer compiles each state at its first draw, so those in use are drawn early.
void GlDevice::PlanWarmUp() {
    const auto add = [&](bool depthTested, std::unique_ptr<Texture> texture) {
        warmUps.push_back({std::move(texture), depthTested});
    };
    const auto glyphs = [] { return std::make_unique<Texture>(Bitmap(4, 4, PixelFormat::Alpha)); };
    add(false, nullptr);
    // Pictures of four pixels and more have mipmaps. Each side may be a power of two or not.
    for (const auto& [power, other] : {std::pair(4, 6), std::pair(2, 3)}) {
        for (const int width : {power, other}) {
            for (const int height : {power, other})
                add(false, std::make_unique<Texture>(glm::ivec2(width, height)));
        }
    }
    add(false, glyphs());
    // Sprites and text in the world.
    add(true, nullptr);
    add(true, std::make_unique<Texture>(glm::ivec2(4)));
    add(true, glyphs());
}

void GlDevice::WarmUp() {
    // One planned draw is made per call, so that the compiling is spread over frames.
    if (warmUps.empty() || framesToWait-- > 0)
        return;
    // The frame's pixels are filled meanwhile. The triangle covers none.
    glFlush();
    const WarmUpDraw& draw = warmUps.front();
    // Matches the state in which DrawBlended draws. Blending is already on, from DrawOverlay.
    if (draw.depthTested) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    }
    UseProgram(0, draw.texture.get()).Set("toClip", Matrix4(1));
    stream.Fill(std::array<TriangleList::PackedVertex, 3>{});
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_DEPTH_TEST);
    // Must come last, as `draw` refers to this element.
    warmUps.erase(warmUps.begin());
}

void GlDevice::BeginFrame(glm::ivec2 size, bool multisampled) {
    statistics = {};
    textures.DropOrphans();
    meshes.DropOrphans();
    // Framebuffers are rebuilt only on a change. Whether `smooth` exists tells how the last frame
    // was drawn.
    if (size != screenSize || multisampled != smooth.has_value()) {
        screenSize = size;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        plain.reset();
        smooth.reset();
        // Without a window there must be something to draw into, and smoothed samples need a place
        // to resolve. A plain window needs neither.
        if (offscreen || multisampled)
            plain.emplace(size, 0);
        if (multisampled)
            smooth.emplace(size, SmoothSamples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, Canvas());
    // The scissor would limit the clear as well.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

FrameStatistics GlDevice::EndFrame() {
    // A blit is cut by the scissor too.
    glDisable(GL_SCISSOR_TEST);
    if (smooth) {
        // Samples resolve only into their own format, which a window's need not be.
        Blit(*smooth, *plain, screenSize);
        if (!offscreen)
            Blit(*plain, Screen(), screenSize);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, Screen());
    return statistics;
}

// Call it after EndFrame, which leaves a framebuffer bound that can be read; glReadPixels fails on
// a multisampled one. GL counts rows from the bottom, so each is fetched by itself: in a picture
// of 480 rows, the top one is GL's row 479.
Bitmap GlDevice::ReadPixels() {
    Bitmap picture(screenSize.x, screenSize.y);
    for (int y = 0; y < picture.height; ++y) {
        glReadPixels(0, picture.height - 1 - y, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.Address(0, y));
    }
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4)
        picture.bytes[alpha] = 255;
    return picture;
}

void GlDevice::DrawView(Camera& camera, const SceneView& view, const Atmosphere* atmosphere) {
    const bool showsSky = atmosphere && camera.Clear() == CameraClear::Sky;
    BeginView(camera, showsSky);

    // A texture's first row is its top, and a framebuffer's its bottom.
    const bool upsideDown = static_cast<bool>(camera.Output());
    const Matrix4 flip = NodePose{.scale = {1, upsideDown ? -1 : 1, 1}}.ToMatrix();
    const Pass pass{view, atmosphere, flip * view.EyeToClip(), upsideDown};

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (const SceneView::MeshDraw& draw : view.OpaqueMeshes())
        DrawMesh(pass, draw, false);
    // From here on depth is tested but not written, so blended things are hidden by opaque ones
    // and not by each other.
    glDepthMask(GL_FALSE);
    if (showsSky)
        DrawSky(pass);
    glEnable(GL_BLEND);
    DrawBlended(pass);
}

void GlDevice::BeginView(Camera& camera, bool showsSky) {
    const Rect area = camera.PixelRect();
    const glm::ivec2 size(area.Size());
    const Ref<Texture> output = camera.Output();
    glDisable(GL_SCISSOR_TEST);
    if (output) {
        glBindFramebuffer(GL_FRAMEBUFFER, textures.Of(*output, *output).Target());
        glViewport(0, 0, size.x, size.y);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, Canvas());
        // GL measures from the bottom: on a screen 1080 high, an area from 0 to 270 starts at 810.
        glViewport(RoundToInt(area.min.x), screenSize.y - RoundToInt(area.max.y), size.x, size.y);
        // The viewport does not limit glClear, so without this a camera for part of the screen
        // would wipe the rest.
        if (size != screenSize)
            SetScissor(area);
    }

    const Color background = camera.Background();
    const Vector3 rgb = Rgb(background) * background.a;
    // A camera that asks for the sky but has no atmosphere gets its background colour.
    const bool clearsColor = !showsSky && camera.Clear() != CameraClear::Nothing;
    // An output texture keeps the background's alpha, with the colour multiplied to match; the
    // screen stays opaque.
    glClearColor(rgb.r, rgb.g, rgb.b, output ? background.a : 1);
    // Clearing depth obeys the mask, which the view before has left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (clearsColor ? GL_COLOR_BUFFER_BIT : 0));
}

void GlDevice::SetScissor(const Rect& pixels) {
    const auto onScreen = [&](Vector2 corner) {
        // Clamping keeps the size from going negative, which glScissor rejects: a span from -20 to
        // 50 becomes 0 to 50, and one wholly outside becomes empty.
        return glm::ivec2(glm::round(glm::clamp(corner, Vector2(0), Vector2(screenSize))));
    };
    const glm::ivec2 min = onScreen(pixels.min), max = onScreen(pixels.max);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, screenSize.y - max.y, max.x - min.x, max.y - min.y);
}

void GlDevice::DrawMesh(const Pass& pass, const SceneView::MeshDraw& draw, bool blended) {
    static const Material standard;
    const Material& material = draw.material ? *draw.material : standard;
    // The material's texture takes precedence over the mesh's own.
    const Texture* texture = material.texture ? material.texture.Get() : draw.mesh->texture.get();
    const Gl::Program& program =
        UseProgram(Mesh | (draw.joints.empty() ? 0 : Skinned) | (blended ? Blended : 0), texture);

    Matrix4 toEye = draw.toWorld;
    // The eye is subtracted here, so the shader works with small numbers even far from the world's
    // origin.
    toEye[3] -= Vector4(pass.view.Eye(), 0);
    program.Set("toEye", toEye);
    program.Set("toClip", pass.toClip);
    if (!draw.joints.empty())
        program.Set("joints", draw.joints);
    const float alpha = Clamp01(draw.tint.a);
    // Multiplied by alpha, as the blend function expects. A tint of (1, 0.5, 0) at alpha 0.5
    // becomes (0.5, 0.25, 0, 0.5), or with 0 at the end when additive.
    program.Set("tint",
                Vector4(Rgb(draw.tint), material.blend == BlendMode::Additive ? 0 : 1) * alpha);
    SetLight(program, pass.atmosphere ? *pass.atmosphere : Atmosphere(), material.unlit);
    SetFog(program, material.fog ? pass.atmosphere : nullptr);

    // A negative scale reverses the winding of the triangles, and so does the flip for a texture.
    // Together they cancel out, so the front face changes only when exactly one applies.
    const bool mirrored = glm::determinant(glm::mat3(toEye)) < 0;
    glEnable(GL_CULL_FACE);
    glFrontFace(mirrored == pass.upsideDown ? GL_CCW : GL_CW);
    meshes.Of(*draw.mesh, *draw.model).Bind();
    const int count = static_cast<int>(draw.mesh->indices.size());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    Count(count);
}

void GlDevice::DrawSky(const Pass& pass) {
    // Its depth is made that of the far plane, so it costs only where nothing else was drawn.
    Matrix4 toClip = pass.toClip;
    for (int column = 0; column < 4; ++column)
        toClip[column].z = toClip[column].w * 0.999999f;
    scratch.Clear();
    AddSky(scratch, *pass.atmosphere);
    DrawTriangles(scratch, toClip);
}

void GlDevice::DrawBlended(const Pass& pass) {
    std::span<const SceneView::Patch> patches = pass.view.Patches();
    // Merges two lists that must both be sorted from far to near. With patches at 9, 5 and 2 and a
    // mesh at 4, it draws 9 and 5, the mesh, then 2. The captured `patches` shrinks as they are
    // used up.
    const auto drawPatchesBeyond = [&](float distance) {
        scratch.Clear();
        for (; !patches.empty() && patches[0].distance >= distance; patches = patches.subspan(1))
            scratch.Add(pass.view.VerticesOf(patches[0]), patches[0].texture, patches[0].blend);
        DrawTriangles(scratch, pass.toClip);
    };
    for (const SceneView::MeshDraw& draw : pass.view.BlendedMeshes()) {
        drawPatchesBeyond(draw.distance);
        DrawMesh(pass, draw, true);
    }
    drawPatchesBeyond(0);
}

void GlDevice::DrawOverlay(const TriangleList& triangles) {
    glBindFramebuffer(GL_FRAMEBUFFER, Canvas());
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Top and bottom are swapped so that y runs down from the top left, in pixels.
    DrawTriangles(triangles, glm::ortho<float>(0, screenSize.x, screenSize.y, 0));
    // Comes last, since it relies on the blending set above and switches the depth mask off.
    WarmUp();
}

void GlDevice::DrawTriangles(const TriangleList& triangles, const Matrix4& toClip) {
    if (triangles.Vertices().empty())
        return;
    // Loose triangles may face either way, and DrawMesh leaves culling on.
    glDisable(GL_CULL_FACE);
    // The whole list is uploaded once; each batch then draws its range of it.
    stream.Fill(triangles.Vertices());
    for (const TriangleList::Batch& batch : triangles.Batches()) {
        UseProgram(0, batch.texture).Set("toClip", toClip);
        if (batch.clip)
            SetScissor(*batch.clip);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        // Keeps the clip from cutting the next batch.
        if (batch.clip)
            glDisable(GL_SCISSOR_TEST);
        Count(batch.count);
    }
}

// The program is in use on return, so that the caller can set its uniforms. A texture adds its own
// feature bit, which callers therefore leave out.
const Gl::Program& GlDevice::UseProgram(int features, const Texture* texture) {
    if (texture) {
        features |= Textured;
        textures.Of(*texture, *texture).Bind(*texture);
    }
    const Gl::Program& program = programs.at(features);
    program.Use();
    return program;
}

void GlDevice::Count(int vertices) {
    statistics.triangles += vertices / 3;
    ++statistics.drawCalls;
}

} // namespace Platform
