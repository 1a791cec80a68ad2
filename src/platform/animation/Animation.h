#pragma once

#include "platform/animation/Animated.h"

namespace Platform {

class AnimationClip;
class ClipMixer;

/// Plays one AnimationClip on its object, for effects that need no controller.
class Animation final : public Animated {
public:
    static void Describe(TypeBuilder<Animation>& type);

    Animation();
    ~Animation() override;

    /// Shows the clip's start at once. Does nothing while it plays.
    void Play();
    /// From the start, even while it plays.
    void Replay();
    /// Leaves everything as it stands.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Animate(float seconds) override;
    void Show();

    Ref<AnimationClip> clip;
    /// Whenever the component is enabled.
    bool playAutomatically = false;
    bool loop = false;

    std::unique_ptr<ClipMixer> mixer;
    int motion = 0;
    /// In lengths of the clip.
    double progress = 0;
    bool playing = false;
};

} // namespace Platform
