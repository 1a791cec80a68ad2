#pragma once

#include "platform/scene/assets/Asset.h"

namespace Platform {

/// A sound from an Ogg Vorbis file. It stays compressed, and is decoded piece by piece as it plays.
class AudioClip final : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// Throws FormatError for bytes that hold no sound.
    explicit AudioClip(std::string oggBytes);

    /// In seconds.
    float Length() const { return length; }

    /// Shared, so that a sound can play to its end after its clip is unloaded.
    const std::shared_ptr<const std::string>& Bytes() const { return bytes; }

private:
    std::shared_ptr<const std::string> bytes;
    float length;
};

} // namespace Platform
