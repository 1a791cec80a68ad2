/*
 * Provides a canvas with two containers, one for showing and one for hiding, made on demand under
 * the safe area or else the canvas's own rectangle. Each is a filling rectangle with a CanvasGroup
 * and a transparent shield beside it. Open raises both and sets the pivot, SetLook scales about
 * that pivot and fades, and Close restores the look and switches the shield off.
 */
#include "ui/windows/RootCanvas.h"

#include "platform/widgets/Image.h"

namespace CorvexFramework::Windows {

namespace {

/// In canvas units: far enough to reach the screen's edges from inside any safe area.
constexpr float ShieldOverhang = 20'000;

Ref<RectTransform> CreateFilling(std::string name, const Ref<SceneObject>& parent) {
    const auto rectangle =
        SceneObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
    rectangle->SetAnchors(AnchorPreset::Fill);
    return rectangle;
}

Ref<SceneObject> CreateShield(std::string name, const Ref<SceneObject>& parent) {
    const Ref<RectTransform> rectangle = CreateFilling(std::move(name), parent);
    // With filling anchors the size delta is added to the parent's size: a parent 1000 wide gives
    // a shield 21000 wide, 10000 over on either side if the pivot is central.
    rectangle->SetSizeDelta(Vector2(ShieldOverhang));
    SceneObject& shield = rectangle->Owner();
    shield.AddComponent<Image>()->SetColor({0, 0, 0, 0});
    shield.SetActive(false);
    return &shield;
}

/// As fractions of the rectangle of `area`, from its bottom left.
Vector2 PivotWithin(const SceneObject& object, const SceneObject& area) {
    const Placement outer = Placement::Of(area);
    const Vector2 point = outer.ToLocal(Placement::Of(object).ToScreen(Vector2(0)));
    // For a rectangle from (-400, -300) of size (800, 600), the point (200, 0) gives (600 / 800,
    // 300 / 600) = (0.75, 0.5).
    return (point - outer.rect.min) / outer.rect.Size();
}

} // namespace

void BringToFront(SceneObject& object) {
    // The largest index there is, so the number of siblings need not be known.
    object.SetSiblingIndex(std::numeric_limits<int>::max());
}

RootCanvas::Container::Container(const std::string& name, const Ref<SceneObject>& parent)
    : shield(CreateShield(name + "Shield", parent)),
      rectTransform(CreateFilling(name, parent)),
      canvasGroup(Owner().AddComponent<CanvasGroup>()) {}

void RootCanvas::Container::Open(const Ref<RectTransform>& focus) {
    shield->SetActive(true);
    // The order matters: the shield goes above the other siblings, and then the container goes
    // above its shield.
    BringToFront(*shield);
    BringToFront(Owner());
    // Scaling works about the pivot, so the container grows out of the focus, or out of its middle
    // without one. It fills its parent, so fractions of the parent hold for it too, and the parent
    // is not affected by the container's own scale.
    rectTransform->SetPivot(focus ? PivotWithin(focus->Owner(), *Owner().Parent()) : Vector2(0.5f));
}

void RootCanvas::Container::SetLook(float scale, float alpha) {
    Owner().GetTransform().SetLocalScale(Vector3(scale));
    canvasGroup->SetAlpha(alpha);
}

void RootCanvas::Container::Close() {
    // Undoes the last step of an animation, so that the contents are not left scaled or faded.
    SetLook(1, 1);
    shield->SetActive(false);
}

void RootCanvas::Describe(TypeBuilder<RootCanvas>& builder) {
    builder.Base<Component>()
        .Base<IRootCanvas>()
        .Field("type", &RootCanvas::type)
        .Field("safeAreaRect", &RootCanvas::safeAreaRect);
}

Ref<RectTransform> RootCanvas::GetRectTransform() const {
    return safeAreaRect ? safeAreaRect : GetComponent<RectTransform>();
}

RootCanvas::Container& RootCanvas::ShowContainer() {
    if (!showContainer)
        showContainer.emplace("showContainer", &GetRectTransform()->Owner());
    return *showContainer;
}

RootCanvas::Container& RootCanvas::HideContainer() {
    // Set once, as the container is made: what is put in it does not respond to input while it is
    // there.
    if (!hideContainer)
        hideContainer.emplace("hideContainer", &GetRectTransform()->Owner()).SetInteractable(false);
    return *hideContainer;
}

void RootCanvas::ApplySafeArea() {
    if (!safeAreaRect)
        return;
    const Rect safe = SafeArea::Fractions();
    // Anchors are fractions of the parent, so the safe area's fractions can be used without
    // converting them to units.
    safeAreaRect->SetAnchorMin(safe.min);
    safeAreaRect->SetAnchorMax(safe.max);
}

void RootCanvas::WhenCreated() {
    // GetRectTransform falls back on this component when there is no safeAreaRect, so one is added
    // if the object lacks it.
    if (!GetComponent<RectTransform>())
        Owner().AddComponent<RectTransform>()->SetAnchors(AnchorPreset::Fill);
}

} // namespace CorvexFramework::Windows
