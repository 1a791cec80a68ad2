/*
 * Routes each sound to the channel of its type, and keeps the mute switches both on the channels
 * and in the saved state. Initialisation creates the channels and then applies the stored
 * switches; until then, looking up a channel throws std::out_of_range. One-shots also pass a list
 * of the clips played in the current frame.
 */
#include "modules/sound/SoundManager.h"

namespace CorvexFramework::Sound {

void SoundManagerConfig::Describe(TypeBuilder<SoundManagerConfig>& type) {
    type.Base<ModuleConfig>()
        .Field("maxActivePlayerCount", &SoundManagerConfig::maxActivePlayerCount)
        .Field("startPlayersAmount", &SoundManagerConfig::startPlayersAmount);
}

void SoundManagerState::SoundTypeState::Describe(TypeBuilder<SoundTypeState>& builder) {
    builder.Field("type", &SoundTypeState::type).Field("muted", &SoundTypeState::muted);
}

void SoundManagerState::Describe(TypeBuilder<SoundManagerState>& type) {
    type.Field("statesByType", &SoundManagerState::statesByType);
}

void SoundManager::Describe(TypeBuilder<SoundManager>& type) {
    type.Base<BehaviourModule>()
        .Base<ISoundManager>()
        .Attribute(DefaultModuleAttribute())
        .Attribute(Configurable<SoundManagerConfig>());
}

void SoundManager::PlayOnce(const Ref<AudioClip>& clip, SoundType type, float volumeScale) {
    // The list is shared by both types and emptied in AfterFrame. If a clip is asked for at volume
    // 0.5 and again at 1.0 in one frame, only the 0.5 call plays.
    if (!clip || std::ranges::count(clipsPlayedCurrentFrame, clip) > 0)
        return;
    channels.at(type).PlayOnce(clip, volumeScale);
    clipsPlayedCurrentFrame.push_back(clip);
}

void SoundManager::PlayLoop(const Ref<AudioClip>& clip, SoundType type, float volumeScale) {
    channels.at(type).PlayLoop(clip, volumeScale);
}

void SoundManager::StopLoop(const Ref<AudioClip>& clip, SoundType type) {
    channels.at(type).StopLoop(clip);
}

void SoundManager::SetMuted(bool muted, SoundType type) {
    channels.at(type).SetMuted(muted);
    auto& entries = State().statesByType;
    const auto entry = std::ranges::find(entries, type, &SoundManagerState::SoundTypeState::type);
    if (entry != entries.end())
        entry->muted = muted;
    SaveState();
}

// Each call saves the state, so this saves twice.
void SoundManager::SetMutedAll(bool muted) {
    SetMuted(muted, SoundType::Music);
    SetMuted(muted, SoundType::SFX);
}

bool SoundManager::IsMuted(SoundType type) const {
    return channels.at(type).IsMuted();
}

IPromise<> SoundManager::GetInitPromise() {
    // The channels must exist first, because SetMuted looks them up.
    CreateChannels();
    // SetMuted writes to the list being walked, but only changes a flag in place, so the iteration
    // stays valid.
    for (const auto& [type, muted] : State().statesByType) {
        // Skips a stored type that has no channel, where the lookup would throw and initialisation
        // would fail.
        if (channels.contains(type))
            SetMuted(muted, type);
    }
    return BehaviourModule::GetInitPromise();
}

SoundManagerState SoundManager::GetDefaultState() const {
    // Only the types are given, so `muted` takes its initial value, false.
    return {{{SoundType::Music}, {SoundType::SFX}}};
}

void SoundManager::CreateChannels() {
    const SoundManagerConfig& config = GetModuleConfigOrDefault<SoundManagerConfig>();
    // For a type that already has a channel, try_emplace builds nothing, so a repeated call adds
    // no audio sources.
    for (const SoundType type : {SoundType::SFX, SoundType::Music})
        channels.try_emplace(type, Owner(), config.startPlayersAmount, config.maxActivePlayerCount);
}

} // namespace CorvexFramework::Sound
