/*
 * Opens and closes OpenAL devices, either the default speakers or a loopback whose sound is mixed
 * on request. Both ways in silence standard error while they run and pass through Handles::Start,
 * which yields a device and context together or null. The constructor makes the context current
 * for the AL calls that follow, and the destructor undoes these steps in reverse.
 */
#include "platform/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {
namespace {

/// Discards standard error while it lives. The system's sound libraries complain there at length
/// about each device that they try in vain, and have no common switch for it.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~Hush() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

private:
    // This initialiser runs before the constructor's body, so it saves the real standard error
    // before dup2 replaces it.
    const int original = dup(STDERR_FILENO);
};

} // namespace

struct AudioDevice::Handles {
    static std::unique_ptr<AudioDevice> Start(ALCdevice* device, const int* attributes) {
        if (!device)
            return nullptr;
        ALCcontext* context = alcCreateContext(device, attributes);
        if (!context) {
            // No AudioDevice owns the device yet, so it has to be closed here.
            alcCloseDevice(device);
            return nullptr;
        }
        return std::unique_ptr<AudioDevice>(
            new AudioDevice(std::make_unique<Handles>(device, context)));
    }

    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    const Hush hush;
    // Pairs of attribute and value, ended by a zero.
    const int attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Handles::Start(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    const Hush hush;
    // clang-format off
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                              ALC_FREQUENCY, sampleRate, 0};
    // clang-format on
    return Handles::Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> opened) : handles(std::move(opened)) {
    alcMakeContextCurrent(handles->context);
    alDistanceModel(AL_NONE); // Sources work out their own, so that they can blend it.
}

AudioDevice::~AudioDevice() {
    // OpenAL does not destroy a context that is still current, so it is released first.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(handles->context);
    alcCloseDevice(handles->device);
}

void AudioDevice::SetSuspended(bool suspended) {
    if (suspended)
        alcDevicePauseSOFT(handles->device);
    else
        alcDeviceResumeSOFT(handles->device);
}

bool AudioDevice::Render(std::span<Vector2> frames) {
    // One Vector2 is one frame, its two floats matching the stereo float format that OpenLoopback
    // asked for.
    alcRenderSamplesSOFT(handles->device, frames.data(), Saturate<int>(frames.size()));
    return alcGetError(handles->device) == ALC_NO_ERROR;
}

} // namespace Platform
