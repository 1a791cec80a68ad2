#pragma once

#include "kernel/module/StatefullBehaviourModule.h"
#include "kernel/services/ISoundManager.h"
#include "modules/sound/SoundChannel.h"

#include <map>

namespace CorvexFramework::Sound {

class SoundManagerConfig final : public ModuleConfig {
public:
    static void Describe(TypeBuilder<SoundManagerConfig>& type);

    /// The most loops that one channel plays at a time.
    int maxActivePlayerCount = 10;
    /// The loop players that a channel is made with.
    int startPlayersAmount = 3;
};

/// The mute switches, as they are stored.
struct SoundManagerState {
    struct SoundTypeState {
        static void Describe(TypeBuilder<SoundTypeState>& builder);

        SoundType type = SoundType::SFX;
        bool muted = false;
    };

    static void Describe(TypeBuilder<SoundManagerState>& type);

    std::vector<SoundTypeState> statesByType;
};

/// Plays effects and music through audio sources on the module's own object.
class SoundManager final : public StatefullBehaviourModule<SoundManagerState>,
                           public virtual ISoundManager {
public:
    static void Describe(TypeBuilder<SoundManager>& type);

    void PlayOnce(const Ref<AudioClip>& clip, SoundType type, float volumeScale) override;
    void PlayLoop(const Ref<AudioClip>& clip, SoundType type, float volumeScale) override;
    void StopLoop(const Ref<AudioClip>& clip, SoundType type) override;
    void SetMuted(bool muted, SoundType type) override;
    void SetMutedAll(bool muted) override;
    bool IsMuted(SoundType type) const override;

private:
    IPromise<> GetInitPromise() override;
    SoundManagerState GetDefaultState() const override;
    void AfterFrame() override { clipsPlayedCurrentFrame.clear(); }

    void CreateChannels();

    std::vector<Ref<AudioClip>> clipsPlayedCurrentFrame;
    std::map<SoundType, SoundChannel> channels;
};

} // namespace CorvexFramework::Sound
