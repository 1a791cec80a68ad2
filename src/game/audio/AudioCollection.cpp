/*
 * Describes sound banks and their playback settings to the type system, and picks a random clip
 * from a bank.
 */
#include "game/audio/AudioCollection.h"

#include "platform/scene/Engine.h"

using namespace Platform;

void ClipBank::Describe(TypeBuilder<ClipBank>& type) {
    type.Field("Clips", &ClipBank::Clips).Shorthand("Clips");
}

void AudioCollection::Describe(TypeBuilder<AudioCollection>& type) {
    type.Base<Asset>()
        .Field("m_AudioGroup", &AudioCollection::m_AudioGroup)
        .Field("m_Volume", &AudioCollection::m_Volume)
        .Field("m_SpatialBlend", &AudioCollection::m_SpatialBlend)
        .Field("m_Priority", &AudioCollection::m_Priority)
        .Field("m_AudioClipBanks", &AudioCollection::m_AudioClipBanks);
}

Ref<AudioClip> AudioCollection::operator[](int bank) const {
    // An unknown bank and an empty one both give an empty Ref. The bounds are tested first, so the
    // index is valid when Clips is read.
    if (bank < 0 || bank >= BankCount() || m_AudioClipBanks[bank].Clips.empty())
        return {};
    const auto& clips = m_AudioClipBanks[bank].Clips;
    // With three clips this asks for Range(0, 3), whose upper end must be exclusive.
    return clips[GetRandom().Range(0, static_cast<int>(clips.size()))];
}
