/*
 * Wraps stb_vorbis to decode a sound held in memory, piece by piece and in order, until Rewind
 * returns to the start.
 */
#include "platform/audio/OggDecoder.h"

#include "platform/base/Errors.h"
#include "platform/base/Math.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace Platform {

// stb_vorbis reads straight from `bytes` without copying, so the string must be set before
// `vorbis` and outlive it. The order of the members ensures both.
OggDecoder::OggDecoder(std::shared_ptr<const std::string> oggBytes)
    : bytes(std::move(oggBytes)),
      vorbis(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes->data()),
                                    Saturate<int>(bytes->size()), nullptr, nullptr),
             stb_vorbis_close) {
    if (!vorbis)
        throw FormatError("Not an Ogg Vorbis sound");
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    channels = std::min(info.channels, 2);
    sampleRate = Saturate<int>(info.sample_rate);
}

float OggDecoder::Length() const {
    return stb_vorbis_stream_length_in_seconds(vorbis.get());
}

std::span<std::int16_t> OggDecoder::Read(std::span<std::int16_t> samples) {
    // The library takes room in samples but returns frames per channel, so 4096 stereo frames mean
    // 8192 samples.
    const int frames = stb_vorbis_get_samples_short_interleaved(
        vorbis.get(), channels, samples.data(), Saturate<int>(samples.size()));
    return samples.first(frames * channels);
}

void OggDecoder::Rewind() {
    stb_vorbis_seek_start(vorbis.get());
}

} // namespace Platform
