/*
 * Builds sound assets from the bytes of .ogg files. Construction opens a temporary decoder over
 * the shared bytes to measure the length, so a malformed file fails on import, not when played.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/OggDecoder.h"

namespace Platform {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    const auto import = [](const AssetFile& file) -> std::unique_ptr<Asset> {
        return std::make_unique<AudioClip>(file.bytes);
    };
    type.Base<Asset>().Attribute(Importer{{".ogg"}, import});
}

AudioClip::AudioClip(std::string oggBytes)
    : bytes(std::make_shared<std::string>(std::move(oggBytes))),
      length(OggDecoder(bytes).Length()) {
    if (length <= 0)
        throw FormatError("The sound is empty");
}

} // namespace Platform
