/*
 * Keeps the enabled listeners, a running time and one output device, either speakers or loopback.
 * The device opened first stays, and later calls to open one leave it in place.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioDevice.h"

namespace Platform {

void AudioListener::Describe(TypeBuilder<AudioListener>& type) {
    type.Base<Component>();
}

void AudioListener::WhenEnabled() {
    Service<Audio>().listeners.push_back(this);
}

void AudioListener::WhenDisabled() {
    std::erase(Service<Audio>().listeners, Ref<AudioListener>(this));
}

Audio::Audio() {
    // Counts unscaled time, so a change of the time scale does not affect it.
    Engine::Current().At(FramePhase::Requests).Add(this, [this] {
        time += GetClock().UnscaledDeltaTime();
    });
}

Audio::~Audio() = default;

bool Audio::OpenSpeakers() {
    if (!device)
        device = AudioDevice::OpenSpeakers();
    return IsOpen();
}

void Audio::SuspendSpeakers(bool suspended) {
    if (device)
        device->SetSuspended(suspended);
}

bool Audio::OpenLoopback() {
    if (!device)
        device = AudioDevice::OpenLoopback(LoopbackRate);
    return IsOpen();
}

std::vector<Vector2> Audio::ReadLoopback(double seconds) {
    // A negative length gives no frames, but still throws without a device that can render.
    std::vector<Vector2> frames(std::max(RoundToInt(seconds * LoopbackRate), 0));
    if (!device || !device->Render(frames))
        throw InvalidOperationError("The loopback device is not open");
    return frames;
}

} // namespace Platform
