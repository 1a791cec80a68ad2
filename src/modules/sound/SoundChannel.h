#pragma once

#include "foundation/Framework.h"
#include "platform/audio/AudioSource.h"

namespace CorvexFramework::Sound {

/// The audio sources that share one mute switch: one for all one-shots, and one for each loop.
class SoundChannel {
public:
    /// Its sources are added to `channelObject`.
    SoundChannel(SceneObject& channelObject, int startPlayersAmount, int maxActivePlayerCount);

    void PlayOnce(const Ref<AudioClip>& clip, float volumeScale);
    void PlayLoop(const Ref<AudioClip>& clip, float volumeScale);
    void StopLoop(const Ref<AudioClip>& clip);

    bool IsMuted() const { return isMuted; }
    void SetMuted(bool muted);

private:
    Ref<AudioSource> AddSource();
    /// Empty, with a warning, when all are busy and no more are allowed.
    Ref<AudioSource> TakeFreePlayer();
    /// The player that is looping `clip`, if any.
    Ref<AudioSource> FindLoop(const Ref<AudioClip>& clip) const;
    void WarnOfNoFreePlayer() const;

    std::vector<Ref<AudioSource>> players;
    Ref<AudioSource> oneShotPlayer;
    Ref<SceneObject> channelObject;
    int maxActivePlayerCount;
    bool isMuted = false;
};

} // namespace CorvexFramework::Sound
