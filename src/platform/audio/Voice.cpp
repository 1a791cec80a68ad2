/*
 * Streams one clip through an OpenAL source in small decoded pieces. Buffers circulate: Update
 * takes back those that have been played, refills idle ones from the decoder, queues them, and
 * then pauses or starts the source. Nothing is heard before the first Update, and later calls must
 * come before the queue runs dry.
 */
#include "platform/audio/Voice.h"

#include "platform/audio/AudioClip.h"

#include <AL/al.h>

#include <cmath>

namespace Platform {
namespace {

/// All of a voice's buffers together bridge a stall of about 0.7 s.
constexpr int FramesPerBuffer = 4096;

int Ask(unsigned source, ALenum property) {
    int value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

Voice::Voice(const AudioClip& clip) : decoder(clip.Bytes()) {
    alGenSources(1, &source);
    alGenBuffers(std::ssize(buffers), buffers.data());
    idleBuffers.assign(buffers.begin(), buffers.end());
}

Voice::~Voice() {
    alDeleteSources(1, &source);
    alDeleteBuffers(std::ssize(buffers), buffers.data());
}

void Voice::Update(const Settings& settings) {
    if (!source) // The device had no voice to spare.
        return;
    // The source sits on a half circle of radius 1 before the listener, so only its direction
    // changes: a pan of 0.6 puts it 0.8 ahead.
    const float ahead = std::sqrt(std::max(1 - settings.pan * settings.pan, 0.f));
    alSource3f(source, AL_POSITION, settings.pan, 0, -ahead);
    alSourcef(source, AL_GAIN, settings.gain);

    // Asked first: one that ran dry after the reclaiming would be started over its old buffers.
    const bool playing = Ask(source, AL_SOURCE_STATE) == AL_PLAYING;
    ReclaimBuffers();
    while (!idleBuffers.empty() && QueueBuffer(settings.loop))
        idleBuffers.pop_back();

    // After the refill, IsFinished means that nothing is queued. A source that ran dry in a stall
    // is therefore started again, but one at its end is not.
    if (settings.paused)
        alSourcePause(source);
    else if (!playing && !IsFinished())
        alSourcePlay(source);
}

void Voice::ReclaimBuffers() {
    // The new element is a slot into which OpenAL writes the name of the buffer it releases.
    for (int played = Ask(source, AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
}

// Fills the last idle buffer but leaves it in the list; Update removes it only on success.
bool Voice::QueueBuffer(bool loop) {
    std::array<std::int16_t, 2 * FramesPerBuffer> storage;
    const std::span room = std::span(storage).first(decoder.Channels() * FramesPerBuffer);
    std::span samples = decoder.Read(room);
    // Rewinds once at most, so a clip that yields nothing cannot hold this in a loop.
    if (samples.empty() && loop) {
        decoder.Rewind();
        samples = decoder.Read(room);
    }
    if (samples.empty())
        return false;

    const ALenum format = decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(idleBuffers.back(), format, samples.data(), samples.size_bytes(),
                 decoder.SampleRate());
    alSourceQueueBuffers(source, 1, &idleBuffers.back());
    return true;
}

} // namespace Platform
