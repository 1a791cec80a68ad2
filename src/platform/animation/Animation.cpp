/*
 * Drives one clip through a ClipMixer. Play resets the progress and shows the start; each Animate
 * adds the elapsed time, shows the result and ends a clip that does not loop once it reaches 1.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/ClipMixer.h"

namespace Platform {

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Base<Animated>()
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("loop", &Animation::loop)
        .Method("Play", &Animation::Play)
        .Method("Stop", &Animation::Stop);
}

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::Play() {
    if (playing || !clip)
        return;
    // Built at the first Play and kept after Stop, so later plays reuse the motion.
    if (!mixer) {
        mixer = std::make_unique<ClipMixer>(Owner());
        motion = mixer->AddMotion(clip, "");
    }
    playing = true;
    progress = 0;
    Show();
}

void Animation::Replay() {
    // Play ignores a clip that is playing, so the flag must drop first.
    Stop();
    Play();
}

void Animation::WhenEnabled() {
    Animated::WhenEnabled();
    if (playAutomatically)
        Play();
}

void Animation::WhenDisabled() {
    Animated::WhenDisabled();
    Stop();
}

void Animation::Animate(float seconds) {
    if (!playing)
        return;
    // Half a second of a two-second clip adds 0.25.
    progress += seconds / mixer->Length(motion);
    // Show still runs after the flag drops, so the frame that reaches the end is displayed too.
    playing = loop || progress < 1;
    Show();
}

void Animation::Show() {
    mixer->Mix({{{motion, ClipMixer::Phase(progress, loop)}}}, 1);
    mixer->Apply();
}

} // namespace Platform
