#pragma once

#include "game/audio/AudioCollection.h"
#include "game/common/Namespace.h"
#include "platform/audio/AudioSource.h"

#include <map>

namespace Vaultrix::Scripts {

/// Names a sound that was played. None is used twice, and 0 means that nothing played.
using SoundId = std::uint64_t;

/// Plays every sound of the game from a fixed pool of sources, on the tracks of a mixer. When all
/// the sources are busy, the least important sound gives way; the music never does.
class AudioManager final : public Component {
public:
    static void Describe(TypeBuilder<AudioManager>& type);

    /// Empty when the scene has none.
    static Ref<AudioManager> Instance();

    /// Plays a sound of the screen, which has no place. Gives 0 when the collection or the manager
    /// is missing.
    static SoundId PlayUi(const Ref<AudioCollection>& sound);

    /// 0 when sounds are off, or every source has something more important to play.
    SoundId PlayOneShotSound(const std::string& track, const Ref<AudioClip>& clip, Vector3 position,
                             float volume, float spatialBlend, int priority = 128,
                             bool loop = false);
    /// The same after `duration` seconds.
    Routine PlayOneShotSound(std::string track, Ref<AudioClip> clip, Vector3 position, float volume,
                             float spatialBlend, float duration, int priority, bool loop);
    /// Does nothing for a sound that has ended.
    void StopOneShotSound(SoundId id);

    /// The music plays whether or not sounds are on.
    void PlayMusic(bool play);
    /// Sounds that have started play on.
    void PlaySounds(bool play) { m_SoundsActive = play; }
    void OnClickButton();

    /// In decibels; the lowest float for an unknown track.
    float GetTrackVolume(const std::string& track) const;
    /// Fades over `fadeTime` unscaled seconds, in place of any fade that the track has running.
    void SetTrackVolume(const std::string& track, float volume, float fadeTime = 0);
    std::optional<AudioMixerGroup> GetAudioGroupFromTrackName(const std::string& track) const;

private:
    struct TrackInfo {
        std::string Name;
        AudioMixerGroup Group;
        RoutineHandle TrackFader = {};
    };

    struct AudioPoolItem {
        Ref<AudioSource> Source;
        float Unimportance = std::numeric_limits<float>::max();
        bool Playing = false;
        RoutineHandle PendingStop = {};
        SoundId Id = 0;
    };

    struct Request {
        const TrackInfo& track;
        Ref<AudioClip> clip;
        Vector3 position;
        float volume, spatialBlend, unimportance;
        bool loop;
    };

    void WhenCreated() override;

    SoundId PlayAtListener(const AudioCollection& sound, float spatialBlend);
    /// Null when every source has something more important to play.
    AudioPoolItem* FindSource(float unimportance);
    SoundId Configure(AudioPoolItem& item, const Request& request);
    static void Release(AudioPoolItem& item);
    Routine StopSoundDelayed(SoundId id, float seconds);
    Routine FadeTrack(std::string track, float volume, float fadeTime);

    Ref<AudioMixer> m_Mixer;
    int m_MaxSounds = 10;
    Ref<AudioCollection> m_ClickSfxCollection, m_Music;

    std::map<std::string, TrackInfo> m_Tracks;
    std::vector<AudioPoolItem> m_Pool;
    SoundId m_IdGiver = 0, m_MusicId = 0;
    bool m_SoundsActive = true;
};

} // namespace Vaultrix::Scripts
