#pragma once

#include "platform/graphics/Environment.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/SceneView.h"
#include "platform/graphics/gl/GlObjects.h"
#include "platform/graphics/gl/OffscreenContext.h"

namespace Platform {

/// Turns views and triangle lists into OpenGL calls.
class GlDevice {
public:
    /// With a window it uses the current context; without, it makes one. Throws Error.
    explicit GlDevice(bool hasWindow);

    bool IsSoftware() const { return software; }

    void BeginFrame(glm::ivec2 size, bool multisampled);
    /// `atmosphere` is null for a scene without an environment.
    void DrawView(Camera& camera, const SceneView& view, const Atmosphere* atmosphere);
    void DrawOverlay(const TriangleList& triangles);
    FrameStatistics EndFrame();

    void Finish() { glFinish(); }
    Bitmap ReadPixels();

private:
    enum Feature { Mesh = 1, Skinned = 2, Textured = 4, Blended = 8 };

    /// A state that windows or the world draw with: a kind of texture, or none.
    struct WarmUpDraw {
        std::unique_ptr<Texture> texture;
        bool depthTested;
    };

    /// What stays the same while one camera draws.
    struct Pass {
        const SceneView& view;
        const Atmosphere* atmosphere;
        Matrix4 toClip;
        bool upsideDown;
    };

    /// Where the finished frame lies.
    GLuint Screen() const { return offscreen ? GLuint{*plain} : 0; }
    /// Where it is drawn.
    GLuint Canvas() const { return smooth ? GLuint{*smooth} : Screen(); }

    void BuildPrograms();
    void PlanWarmUp();
    void WarmUp();
    void BeginView(Camera& camera, bool showsSky);
    void SetScissor(const Rect& pixels);
    void DrawMesh(const Pass& pass, const SceneView::MeshDraw& draw, bool blended);
    void DrawSky(const Pass& pass);
    void DrawBlended(const Pass& pass);
    void DrawTriangles(const TriangleList& triangles, const Matrix4& toClip);
    const Gl::Program& UseProgram(int features, const Texture* texture);
    void Count(int vertices);

    /// First, so that it outlives the objects below.
    std::unique_ptr<OffscreenContext> offscreen;
    bool software;

    glm::ivec2 screenSize{0};
    /// `plain` stands in for a window, and is what the multisampled `smooth` is resolved into.
    std::optional<Gl::Framebuffer> plain, smooth;
    std::map<int, Gl::Program> programs;
    Gl::Copies<Texture, Gl::TextureCopy> textures;
    Gl::Copies<Model::Mesh, Gl::MeshCopy> meshes;
    Gl::TriangleStream stream;
    TriangleList scratch;
    FrameStatistics statistics;
    /// What is left to draw, in order.
    std::vector<WarmUpDraw> warmUps;
    /// The first frames, which draw everything for the first time, are left alone.
    int framesToWait = 2;
};

} // namespace Platform
