#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct stb_vorbis;

namespace Platform {

/// Reads Ogg Vorbis from memory as interleaved 16-bit samples.
class OggDecoder {
public:
    /// Throws FormatError for anything else.
    explicit OggDecoder(std::shared_ptr<const std::string> oggBytes);

    /// One or two; more are mixed down.
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// In seconds, from the file's last page.
    float Length() const;

    /// Fills `samples` and returns the part that it filled, which is shorter only at the end.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples);
    void Rewind();

private:
    std::shared_ptr<const std::string> bytes;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis;
    int channels = 0, sampleRate = 0;
};

} // namespace Platform
