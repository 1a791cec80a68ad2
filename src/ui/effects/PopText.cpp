#include "ui/effects/PopText.h"

namespace CorvexFramework::Utils {

void PopText::Describe(TypeBuilder<PopText>& type) {
    type.Base<Component>()
        .Base<IView>()
        .Field("text", &PopText::text)
        .Field("gradient", &PopText::gradient)
        .Field("flyUpCurve", &PopText::flyUpCurve)
        .Field("scaleCurve", &PopText::scaleCurve)
        .Field("duration", &PopText::duration)
        .Field("speed", &PopText::speed);
}

void PopText::Show(std::string message, Vector3 point, const Quaternion& rotation) {
    Owner().SetActive(true);
    text->SetText(std::move(message));
    GetTransform().SetPosition(point);
    GetTransform().SetRotation(rotation);
    time = 0;
    pos = point;
    ShowLook(0);
}

void PopText::Process(float deltaTime) {
    if (time > duration)
        return;
    time += deltaTime;
    const float progress = duration > 0 ? time / duration : 1;
    ShowLook(progress);
    GetTransform().SetPosition(Lerp(pos, pos + Axis::Up * speed, flyUpCurve.Evaluate(progress)));
}

void PopText::ReturnToPool() {
    if (pool->IsIdle(this))
        return;
    Owner().SetActive(false);
    pool->Return(this);
}

void PopText::ShowLook(float progress) {
    text->SetColor(gradient.Evaluate(progress));
    GetTransform().SetLocalScale(Vector3(scaleCurve.Evaluate(progress)));
}

} // namespace CorvexFramework::Utils
