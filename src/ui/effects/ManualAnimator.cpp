#include "ui/effects/ManualAnimator.h"

namespace CorvexFramework::Utils {

namespace {

bool IsAtEnd(float time) {
    return std::abs(time - 1) < 1e-6f;
}

} // namespace

void ManualAnimator::Describe(TypeBuilder<ManualAnimator>& type) {
    type.Base<Component>()
        .Field("anim", &ManualAnimator::anim)
        .Field("stateNames", &ManualAnimator::stateNames)
        .Field("stateHashes", &ManualAnimator::stateHashes);
}

float ManualAnimator::Normalize(float time) {
    return IsAtEnd(time) ? 0.999f : std::max(time, 0.f);
}

Ref<Animator> ManualAnimator::GetAnimator() const {
    if (!anim)
        anim = GetComponent<Animator>();
    return anim;
}

void ManualAnimator::Evaluate(float time, const std::string& stateName) {
    GetAnimator()->Play(stateName, 0, Normalize(time));
}

void ManualAnimator::Evaluate(float time, int stateIndex) {
    if (stateIndex < 0 || stateIndex >= std::ssize(stateHashes))
        throw ArgumentOutOfRangeError(
            fmt::format("{} has no state {}", Owner().Path(), stateIndex));
    GetAnimator()->Play(stateHashes[stateIndex], 0, IsAtEnd(time) ? 0.99f : Normalize(time));
}

void ManualAnimator::OnAfterLoad() {
    if (stateNames.empty())
        return;
    stateHashes.clear();
    for (const std::string& name : stateNames)
        stateHashes.push_back(AnimatorId(name).Hash());
}

} // namespace CorvexFramework::Utils
