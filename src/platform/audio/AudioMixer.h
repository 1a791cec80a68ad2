#pragma once

#include "platform/scene/assets/Asset.h"

#include <optional>

namespace Platform {

class AudioMixer;

/// One group of a mixer, as the place where a source's sound goes.
struct AudioMixerGroup {
    static void Describe(TypeBuilder<AudioMixerGroup>& type);

    Ref<AudioMixer> mixer;
    std::string name;

    /// The factor on every sound that goes here; 1 when there is no such group.
    float Gain() const;

    bool operator==(const AudioMixerGroup&) const = default;
};

/// A settings asset that names groups of sounds. Each group exposes its volume, in decibels, as a
/// parameter of the group's own name.
class AudioMixer final : public Asset {
public:
    /// At this volume and below, a group is not heard at all.
    static constexpr float Silence = -80;

    static void Describe(TypeBuilder<AudioMixer>& type);

    std::vector<AudioMixerGroup> Groups();

    /// None for a parameter that the mixer does not have.
    std::optional<float> Volume(std::string_view parameter) const;
    /// False for a parameter that the mixer does not have.
    bool SetVolume(std::string_view parameter, float decibels);

private:
    struct Fader {
        static void Describe(TypeBuilder<Fader>& type);

        std::string name;
        float volume = 0;
    };

    std::vector<Fader> faders;
};

} // namespace Platform
