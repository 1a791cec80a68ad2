#pragma once

#include "platform/base/Math.h"

#include <memory>
#include <span>

namespace Platform {

/// An open OpenAL device with its context. Voices may exist only while one does.
class AudioDevice {
public:
    /// These give null when there is no such device.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Stops or restarts the mixing thread, which otherwise runs even in silence.
    void SetSuspended(bool suspended);

    /// Mixes the next stereo frames. False for any device but a loopback.
    bool Render(std::span<Vector2> frames);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
};

} // namespace Platform
