#pragma once

#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"

namespace Platform {

class Voice;

/// How a placed sound fades beyond its source's `minDistance`.
enum class AudioRolloff {
    /// Half as loud at twice the distance.
    Logarithmic,
    /// Evenly, to nothing at `maxDistance`.
    Linear
};

/// Plays clips from its object's place. Changes to the fields are heard by the end of the frame.
/// Its sounds wait while the application is paused, and stop when it is switched off.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Starts `clip` from its beginning, in place of what Play started before.
    void Play();
    /// Plays `oneShot` once, over whatever else is playing.
    void PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    /// Follows the engine's clock, not the device, so it is the same in every run.
    bool IsPlaying() const;

    Ref<AudioClip> clip;
    AudioMixerGroup output;
    /// From 0 to 1.
    float volume = 1;
    /// From 0, the same everywhere, to 1, heard from its place.
    float spatialBlend = 0;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    /// Within this distance of the listener it is at its full volume.
    float minDistance = 10;
    float maxDistance = 500;
    bool loop = false;
    bool mute = false;
    bool playWhenEnabled = true;

private:
    struct Sound {
        bool isOneShot;
        float volumeScale;
        float length;
        /// In Audio::Time. For a loop, the end of this pass.
        double endTime;
        /// Null without a device.
        std::shared_ptr<Voice> voice;
    };

    void WhenEnabled() override;
    void WhenDisabled() override { Stop(); }
    void WhenPaused(bool) override { UpdateSounds(); }
    void AfterFrame() override { UpdateSounds(); }

    void Start(const Ref<AudioClip>& started, bool isOneShot, float volumeScale);
    void UpdateSounds();
    void UpdateVoice(const Sound& sound) const;
    bool Loops(const Sound& sound) const { return loop && !sound.isOneShot; }
    bool IsOver(const Sound& sound) const;
    float GainAt(float distance) const;

    std::vector<Sound> sounds;
};

} // namespace Platform
