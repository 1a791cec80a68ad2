/*
 * Runs the Draw phase of a frame: it opens the device if need be, draws the cameras, then the
 * overlay, and keeps the statistics. For each camera, the renderers on its layers fill a
 * SceneView, which is sorted and handed to the device. The camera, renderer and environment lists
 * are filled by those components themselves.
 */
#include "platform/graphics/Graphics.h"

#include "platform/base/Files.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Environment.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SceneView.h"
#include "platform/graphics/gl/GlDevice.h"

namespace Platform {

Graphics::Graphics() {
    Engine::Current().At(FramePhase::Draw).Add(this, &Graphics::DrawFrame);
}

// Defined here because the header only forward-declares GlDevice, and unique_ptr needs the
// complete type to delete it.
Graphics::~Graphics() = default;

void Graphics::Open() {
    if (device)
        return;
    // Stays set if the constructor throws, so that DrawFrame gives up quietly instead of trying
    // again each frame.
    failedToOpen = true;
    device = std::make_unique<GlDevice>(hasWindow);
    failedToOpen = false;
}

void Graphics::Finish() {
    if (device)
        device->Finish();
}

Bitmap Graphics::ReadPixels() {
    if (!device)
        throw InvalidOperationError("No frame has been drawn");
    return device->ReadPixels();
}

void Graphics::SavePng(const std::filesystem::path& file) {
    Files::Write(file, ReadPixels().EncodePng());
}

void Graphics::DrawFrame() {
    if (failedToOpen)
        return;
    Open();
    const glm::ivec2 size = glm::max(glm::ivec2(GetScreen().Size()), 1);
    device->BeginFrame(size, multisampling.value_or(!device->IsSoftware()));
    // The exchange comes first so that the flag is set in either case.
    if (std::exchange(hasDrawn, true) || !hasWindow)
        DrawCameras();
    DrawOverlay();
    statistics = device->EndFrame();
}

void Graphics::DrawCameras() {
    // Textures come first, so that whatever shows one shows this frame's.
    std::vector<Camera*> ordered = cameras;
    // A texture camera of depth 5 has the key (false, 5) and precedes a screen camera with (true,
    // 0). Equal keys keep the order of enabling.
    std::ranges::stable_sort(
        ordered, {}, [](Camera* camera) { return std::pair(!camera->Output(), camera->Depth()); });
    for (Camera* camera : ordered)
        DrawCamera(*camera);
}

void Graphics::DrawCamera(Camera& camera) {
    SceneView view(camera);
    for (Renderer* renderer : renderers) {
        if (!camera.Sees(renderer->Layer()))
            continue;
        view.SortAt(renderer->GetTransform().Position());
        Log::Guard([&] { renderer->Draw(view); });
    }
    view.Sort();
    device->DrawView(camera, view, environments.empty() ? nullptr : environments.back());
}

void Graphics::DrawOverlay() {
    overlayTriangles.Clear();
    overlay.ForEach([this](const Callback<Painter&>& paint) {
        // A new painter for each callback, so that a clip left pushed cannot reach the next one.
        Painter painter(overlayTriangles);
        Log::Guard([&] { paint(painter); });
    });
    device->DrawOverlay(overlayTriangles);
}

} // namespace Platform
