/*
 * Stores a named volume in decibels per group and turns it into the linear factor that sources
 * multiply into their gain. A group holds only its mixer and a name, and looks the volume up on
 * every call, so SetVolume affects sounds already playing.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type) {
    type.Field("mixer", &AudioMixerGroup::mixer).Field("name", &AudioMixerGroup::name);
}

float AudioMixerGroup::Gain() const {
    // Without a mixer or a matching fader this is 0 dB, which leaves the sound unchanged.
    const float decibels = mixer ? mixer->Volume(name).value_or(0) : 0;
    // 0 dB gives 1 and -20 dB gives 0.1; -80 dB or less gives exactly 0.
    return decibels > AudioMixer::Silence ? std::pow(10.f, decibels / 20) : 0;
}

void AudioMixer::Fader::Describe(TypeBuilder<Fader>& type) {
    type.Field("name", &Fader::name).Field("volume", &Fader::volume).Shorthand("name");
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Base<Asset>().Field("groups", &AudioMixer::faders);
}

std::vector<AudioMixerGroup> AudioMixer::Groups() {
    std::vector<AudioMixerGroup> groups;
    for (const Fader& fader : faders)
        groups.push_back({this, fader.name});
    return groups;
}

std::optional<float> AudioMixer::Volume(std::string_view parameter) const {
    const auto fader = std::ranges::find(faders, parameter, &Fader::name);
    return fader == faders.end() ? std::nullopt : std::optional(fader->volume);
}

bool AudioMixer::SetVolume(std::string_view parameter, float decibels) {
    const auto fader = std::ranges::find(faders, parameter, &Fader::name);
    if (fader == faders.end())
        return false;
    fader->volume = decibels;
    return true;
}

} // namespace Platform
