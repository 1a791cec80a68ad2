#pragma once

#include "platform/base/Event.h"
#include "platform/graphics/Painter.h"

#include <filesystem>

namespace Platform {

class Camera;
class Environment;
class GlDevice;
class Renderer;

struct FrameStatistics {
    int triangles = 0, drawCalls = 0;
};

/// The service that draws a frame in FramePhase::Draw: the cameras, and then the overlay. It
/// touches OpenGL only once a frame is drawn. Without a window it draws off screen, at
/// the size of GetScreen().
class Graphics final : public virtual Object {
public:
    Graphics();
    ~Graphics() override;

    /// Raised in each drawn frame, for whatever lies over the cameras' pictures.
    Event<Painter&> overlay;

    /// The host's promise, before the first frame, that an OpenGL ES 3 context with a depth buffer
    /// is current and stays so until the engine has ended. Frames go to its default framebuffer.
    /// The first shows only the overlay, so that a splash screen need not wait for the scene's
    /// shaders to compile.
    void UseWindow() { hasWindow = true; }
    /// Starts OpenGL now instead of at the first frame. Throws Error when it cannot.
    void Open();

    /// By default edges are smoothed on a real GPU and not on a software renderer.
    void SetMultisampling(bool on) { multisampling = on; }

    /// Of the last drawn frame.
    const FrameStatistics& Statistics() const { return statistics; }
    /// Waits until that frame has really been drawn.
    void Finish();
    /// That frame, opaque; throws when there is none. In a window, call it before the swap.
    Bitmap ReadPixels();
    /// Throws FileError.
    void SavePng(const std::filesystem::path& file);

private:
    friend class Camera;
    friend class Environment;
    friend class Renderer;

    void DrawFrame();
    void DrawCameras();
    void DrawCamera(Camera& camera);
    void DrawOverlay();

    /// Plain pointers are safe here: each takes itself out when it is disabled.
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<const Environment*> environments;

    bool hasWindow = false, failedToOpen = false;
    std::optional<bool> multisampling;
    bool hasDrawn = false;
    std::unique_ptr<GlDevice> device;
    TriangleList overlayTriangles;
    FrameStatistics statistics;
};

} // namespace Platform
