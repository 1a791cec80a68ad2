#pragma once

#include "platform/audio/OggDecoder.h"

#include <array>
#include <vector>

namespace Platform {

class AudioClip;

/// One sound on the open device, decoded a little ahead of what is heard.
class Voice {
public:
    struct Settings {
        float gain = 1;
        /// From -1, left, to 1, right. A stereo clip keeps its own sides.
        float pan = 0;
        bool loop = false;
        bool paused = false;
    };

    explicit Voice(const AudioClip& clip);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Starts the sound and keeps it going; call it every frame.
    void Update(const Settings& settings);
    /// Whether the device has played all that it was given.
    bool IsFinished() const { return idleBuffers.size() == buffers.size(); }

private:
    void ReclaimBuffers();
    /// False when the sound has no more to give.
    bool QueueBuffer(bool loop);

    OggDecoder decoder;
    unsigned source = 0;
    std::array<unsigned, 8> buffers{};
    std::vector<unsigned> idleBuffers;
};

} // namespace Platform
