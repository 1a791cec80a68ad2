#pragma once

#include "kernel/module/IModule.h"

namespace Platform {
class AudioClip;
} // namespace Platform

namespace CorvexFramework::Core {

enum class SoundType { SFX, Music };

/// Plays clips on two channels, each with a mute switch that is kept on the device.
class ISoundManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<ISoundManager>& type) { type.Base<IModule>(); }

    /// A clip is heard once a frame, however many ask for it.
    virtual void PlayOnce(const Ref<AudioClip>& clip, SoundType type = SoundType::SFX,
                          float volumeScale = 1) = 0;
    virtual void PlayLoop(const Ref<AudioClip>& clip, SoundType type, float volumeScale = 1) = 0;
    virtual void StopLoop(const Ref<AudioClip>& clip, SoundType type) = 0;
    virtual void SetMuted(bool muted, SoundType type) = 0;
    virtual void SetMutedAll(bool muted) = 0;
    virtual bool IsMuted(SoundType type) const = 0;
};

} // namespace CorvexFramework::Core
