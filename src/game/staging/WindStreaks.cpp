/*
 * Draws thin quads that sweep through a tube around the object, aligned with its smoothed
 * velocity. Each frame advances one shared counter of passes, and drawing derives every streak
 * from that counter, so no streak has stored state.
 */
#include "game/staging/WindStreaks.h"

#include "platform/graphics/SceneView.h"

namespace Vaultrix::Scripts {

void WindStreaks::Describe(TypeBuilder<WindStreaks>& type) {
    type.Base<Renderer>()
        .Field("count", &WindStreaks::count)
        .Field("tubeLength", &WindStreaks::tubeLength)
        .Field("radius", &WindStreaks::radius)
        .Field("width", &WindStreaks::width)
        .Field("opacity", &WindStreaks::opacity)
        .Field("length", &WindStreaks::length)
        .Field("rate", &WindStreaks::rate);
}

void WindStreaks::AfterFrame() {
    constexpr float SettlingRate = 12;
    const float seconds = GetClock().DeltaTime();
    velocity = Lerp(velocity, GetComponent<Rigidbody>()->Velocity(), seconds * SettlingRate);
    // Adding up the passes lets a change of rate alter the pace without making the streaks jump.
    passes += rate.Evaluate(glm::length(velocity)) * seconds;
}

void WindStreaks::Draw(SceneView& view) {
    const float speed = glm::length(velocity), alpha = opacity.Evaluate(speed);
    if (alpha <= 0)
        return;
    const Quaternion heading = LookRotation(velocity);
    const Vector3 along = heading * Axis::Forward * length.Evaluate(speed) / 2.f;
    for (int streak = 0; streak < count; ++streak) {
        // Each pass of each streak has a place of its own in the tube.
        const double progress = passes + static_cast<double>(streak) / count;
        // The seed holds for a whole pass, so a streak keeps its angle and radius until the next.
        // With 24 streaks, streak 5 in pass 2 gets seed 53.
        RandomSource chance(static_cast<std::uint64_t>(progress) * count + streak);
        const auto passed = static_cast<float>(progress - std::floor(progress));
        const Quaternion around = AngleAxis(chance.Range(0.f, 360.f), Axis::Forward);
        // With a tube of 30, a streak runs from 22.5 ahead of the body to 7.5 behind.
        const Vector3 place(chance.Range(radius.x, radius.y), 0, (0.75f - passed) * tubeLength);
        const Vector3 center = GetTransform().Position() + heading * around * place;

        // Square to both the streak and the line of sight, so the quad faces the viewer.
        const Vector3 across = Normalized(glm::cross(along, center - view.Eye())) * width / 2.f;
        // Fades in over the first quarter of the pass.
        view.AddQuad({center + along, center + across, center - along, center - across},
                     {1, 1, 1, alpha * Clamp01(passed * 4)});
    }
}

} // namespace Vaultrix::Scripts
