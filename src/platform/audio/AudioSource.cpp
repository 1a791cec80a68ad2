/*
 * Keeps a source's list of sounds, timed by the engine's audio clock and heard through voices when
 * a device is open. Start adds an entry; UpdateSounds, run after a frame and on pause changes,
 * moves loop ends forward, passes the current settings to the voices and drops what is over. End
 * times come from the clock alone, so IsPlaying needs no device.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Voice.h"

namespace Platform {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Base<Component>()
        .Field("clip", &AudioSource::clip)
        .Field("output", &AudioSource::output)
        .Field("volume", &AudioSource::volume)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("rolloff", &AudioSource::rolloff)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playWhenEnabled", &AudioSource::playWhenEnabled)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // This comes before Start's checks, so Play with a null clip still ends the previous sound.
    // One-shots carry on.
    std::erase_if(sounds, [](const Sound& sound) { return !sound.isOneShot; });
    Start(clip, false, 1);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale) {
    Start(oneShot, true, volumeScale);
}

void AudioSource::Stop() {
    sounds.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(sounds, [this](const Sound& sound) { return !IsOver(sound); });
}

void AudioSource::WhenEnabled() {
    if (playWhenEnabled)
        Play();
}

void AudioSource::Start(const Ref<AudioClip>& started, bool isOneShot, float volumeScale) {
    if (!started || !IsRunning())
        return;
    Audio& audio = Service<Audio>();
    sounds.push_back({isOneShot, volumeScale, started->Length(), audio.Time() + started->Length(),
                      audio.IsOpen() ? std::make_shared<Voice>(*started) : nullptr});
    // The voice starts here with its proper gain and pan, without waiting for the end of the
    // frame.
    UpdateVoice(sounds.back());
    audio.soundStarted.Invoke(*started);
}

void AudioSource::UpdateSounds() {
    for (Sound& sound : sounds) {
        // A 2 s loop started at 10 s ends its passes at 12, 14 and so on. If `loop` is cleared at
        // 13, the sound is over at 14.
        if (Loops(sound) && HasReached(Service<Audio>().Time(), sound.endTime))
            sound.endTime += sound.length;
        UpdateVoice(sound);
    }
    // The device runs a little behind the engine's clock, and is left to finish.
    std::erase_if(sounds, [this](const Sound& sound) {
        return IsOver(sound) && (!sound.voice || sound.voice->IsFinished());
    });
}

void AudioSource::UpdateVoice(const Sound& sound) const {
    if (!sound.voice)
        return;
    Voice::Settings settings{.gain = mute ? 0 : Clamp01(volume) * sound.volumeScale * output.Gain(),
                             .loop = Loops(sound),
                             .paused = Engine::Current().IsPaused()};
    // Without a listener the gain is not reduced by distance and the pan stays in the centre.
    if (const Ref<AudioListener> listener = Service<Audio>().Listener()) {
        const Transform& ears = listener->GetTransform();
        const Vector3 offset = GetTransform().Position() - ears.Position();
        // With a distance gain of 0.5 and a blend of 0.5, the factor is 0.75.
        settings.gain *= Lerp(1, GainAt(glm::length(offset)), spatialBlend);
        settings.pan = Lerp(0, glm::dot(Normalized(offset), ears.Right()), spatialBlend);
    }
    sound.voice->Update(settings);
}

bool AudioSource::IsOver(const Sound& sound) const {
    return !Loops(sound) && HasReached(Service<Audio>().Time(), sound.endTime);
}

float AudioSource::GainAt(float distance) const {
    if (distance <= minDistance)
        return 1;
    // The arguments run from far to near, so the result falls with distance: between 10 and 500, a
    // distance of 255 gives 0.5.
    if (rolloff == AudioRolloff::Linear)
        return InverseLerp(maxDistance, minDistance, distance);
    // Here `distance` exceeds `minDistance`: 40 against 10 gives 0.25.
    return minDistance / distance;
}

} // namespace Platform
