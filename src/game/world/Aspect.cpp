/*
 * Fits cameras to the shape of the screen in two independent ways. AspectHelper picks a field of
 * view from the screen's proportions. AspectUtilityEnhanced instead narrows the view rectangle and
 * puts a black camera behind it; its static methods share one Letterbox, filled in WhenCreated, so
 * they need an instance to have been created with a camera found.
 */
#include "game/world/Aspect.h"

#include "platform/graphics/Camera.h"

using namespace Platform;

namespace {

struct Letterbox {
    float _wantedAspectRatio = 0;
    bool _landscapeModeOnly = true;
    Ref<Camera> cam, backgroundCam;
};

Ref<Camera> FindCamera(const Component& user) {
    Ref<Camera> camera = user.GetComponent<Camera>();
    if (!camera)
        camera = Camera::Main();
    if (!camera)
        Log::Error("No camera available");
    return camera;
}

Ref<Camera> CreateBackgroundCamera() {
    const auto camera = SceneObject::Create("BackgroundCam")->AddComponent<Camera>();
    // Lowest depth and no layers: it draws no objects, only the black that shows where the main
    // view does not reach.
    camera->SetDepth(std::numeric_limits<int>::min());
    camera->SetClear(CameraClear::Color);
    camera->SetBackground({0, 0, 0, 1});
    camera->SetLayers({});
    return camera;
}

} // namespace

void AspectHelper::Describe(TypeBuilder<AspectHelper>& type) {
    type.Base<Component>()
        .Field("m_MinAspect", &AspectHelper::m_MinAspect)
        .Field("m_MaxAspect", &AspectHelper::m_MaxAspect)
        .Field("m_MinFov", &AspectHelper::m_MinFov)
        .Field("m_MaxFov", &AspectHelper::m_MaxFov);
}

void AspectHelper::WhenCreated() {
    m_Camera = FindCamera(*this);
    if (m_Camera)
        SetCamera();
}

void AspectHelper::SetCamera() {
    const float aspect = GetScreen().Aspect();
    // Taking the larger of the ratio and its inverse makes portrait and landscape alike. With the
    // default fields, a ratio of 2 lies about 0.575 of the way from 1.77778 to 2.16425, which
    // gives 76.3 degrees, rounded to 76.
    const float share = InverseLerp(m_MinAspect, m_MaxAspect, std::max(aspect, 1 / aspect));
    const float degrees = Lerp(static_cast<float>(m_MinFov), static_cast<float>(m_MaxFov), share);
    m_Camera->SetFieldOfView(std::nearbyint(degrees));
}

void AspectUtilityEnhanced::Describe(TypeBuilder<AspectUtilityEnhanced>& type) {
    type.Base<Component>()
        .Field("landscapeModeOnly", &AspectUtilityEnhanced::landscapeModeOnly)
        .Field("wantedAspectRatio", &AspectUtilityEnhanced::wantedAspectRatio);
}

void AspectUtilityEnhanced::WhenCreated() {
    Letterbox& box = Service<Letterbox>();
    box._landscapeModeOnly = landscapeModeOnly;
    box.cam = FindCamera(*this);
    if (!box.cam)
        return;
    Log::Info("Setting the main camera {}", box.cam->Owner().Name());
    box._wantedAspectRatio = wantedAspectRatio;
    SetCamera();
}

void AspectUtilityEnhanced::SetCamera() {
    Letterbox& box = Service<Letterbox>();
    Log::Info(GetScreen().IsLandscape() ? "Landscape detected..." : "Portrait detected...?");
    Vector2 size = GetScreen().Size();
    // In a landscape-only game a size of 1080 by 1920 is read as 1920 by 1080, or the bars would
    // be worked out for an upright screen.
    if (size.y > size.x && box._landscapeModeOnly)
        std::swap(size.x, size.y);
    const float current = size.x / size.y, wanted = box._wantedAspectRatio;
    Log::Info("currentAspectRatio = {}, wantedAspectRatio = {}", current, wanted);

    // Ratios are compared to two decimals, cut and not rounded, so 1.509 passes for 1.5 and gets
    // the full screen. Bars left from an earlier fit are removed.
    if (std::trunc(current * 100) == std::trunc(wanted * 100)) {
        box.cam->SetViewRect({{0, 0}, {1, 1}});
        if (box.backgroundCam)
            std::exchange(box.backgroundCam, nullptr)->Owner().Destroy();
        return;
    }
    // Only one side falls below 1. For 1.5 on 1920 by 1080 the view is 0.84375 wide and 1 high,
    // which centred leaves 150 pixels at the left and right.
    const Vector2 view = glm::min(Vector2(wanted / current, current / wanted), 1.f);
    box.cam->SetViewRect({(1.f - view) / 2.f, (1.f + view) / 2.f});
    if (!box.backgroundCam)
        box.backgroundCam = CreateBackgroundCamera();
}

Rect AspectUtilityEnhanced::screenRect() {
    const Rect& view = Service<Letterbox>().cam->ViewRect();
    return {view.min * GetScreen().Size(), view.max * GetScreen().Size()};
}

Vector2 AspectUtilityEnhanced::mousePosition() {
    return GetInput().PointerPosition() - Vector2(xOffset(), yOffset());
}

Vector2 AspectUtilityEnhanced::guiMousePosition() {
    const Rect rect = screenRect();
    return glm::clamp(GetInput().PointerPosition(), rect.min, rect.max);
}
