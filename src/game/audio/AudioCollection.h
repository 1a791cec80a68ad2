#pragma once

#include "platform/audio/AudioClip.h"

/// Clips that stand in for one another.
struct ClipBank {
    static void Describe(Platform::TypeBuilder<ClipBank>& type);

    std::vector<Platform::Ref<Platform::AudioClip>> Clips;
};

/// A sound of the game: its clips, and how they are played.
class AudioCollection final : public Platform::Asset {
public:
    static void Describe(Platform::TypeBuilder<AudioCollection>& type);

    const std::string& AudioGroup() const { return m_AudioGroup; }
    float Volume() const { return m_Volume; }
    /// From 0, the same everywhere, to 1, heard from its place.
    float SpatialBlend() const { return m_SpatialBlend; }
    /// The higher, the likelier it is to be heard when many sounds play.
    int Priority() const { return m_Priority; }
    int BankCount() const { return static_cast<int>(m_AudioClipBanks.size()); }

    /// A random clip of the first bank.
    Platform::Ref<Platform::AudioClip> GetAudioClip() const { return (*this)[0]; }
    /// A random clip of that bank; empty when there is no such bank or it holds none.
    Platform::Ref<Platform::AudioClip> operator[](int bank) const;

private:
    std::string m_AudioGroup;
    float m_Volume = 1, m_SpatialBlend = 1;
    int m_Priority = 128;
    std::vector<ClipBank> m_AudioClipBanks;
};
