#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Platform {

class AudioDevice;

/// The ears of the scene, usually on the camera. The one enabled last hears.
class AudioListener final : public Component {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// The engine's sound, reached as `Service<Audio>()`. Until a device is opened nothing is decoded
/// or heard; everything else behaves the same with and without one.
class Audio final : public virtual Object {
public:
    static constexpr int LoopbackRate = 44'100;

    Audio();
    ~Audio() override;

    /// Sends the sounds that start from now on to the speakers. False, with nothing printed, on a
    /// machine that has none. Of this and OpenLoopback, only the first to succeed counts.
    bool OpenSpeakers();
    /// Suspended speakers are silent and cost no processor time.
    void SuspendSpeakers(bool suspended);
    /// Keeps the sounds that start from now on for ReadLoopback.
    bool OpenLoopback();
    /// Mixes the next `seconds` as pairs of left and right samples. Read a frame's worth after each
    /// frame. Throws InvalidOperationError unless the loopback is open.
    std::vector<Vector2> ReadLoopback(double seconds);
    bool IsOpen() const { return device != nullptr; }

    /// Empty when the scene has none; sounds then have no place.
    Ref<AudioListener> Listener() const { return listeners.empty() ? nullptr : listeners.back(); }

    /// Seconds of sound so far: the frames' unscaled time, less pauses.
    double Time() const { return time; }

    /// For each sound that starts, heard or not.
    Event<const AudioClip&> soundStarted;

private:
    friend class AudioListener;

    std::unique_ptr<AudioDevice> device;
    std::vector<Ref<AudioListener>> listeners;
    double time = 0;
};

} // namespace Platform
