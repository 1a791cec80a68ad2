/*
 * Plays sounds through a fixed pool of sources and fades the volumes of the mixer's tracks. A
 * one-shot request is weighed by distance and priority, FindSource picks a free or less important
 * source, and Configure loads it and hands out a new id. A sound that does not loop gets a routine
 * that stops it by that id after the clip's length, while music takes the first source and loops.
 * WhenCreated fills m_Tracks and m_Pool; until it has, requests play nothing.
 */
#include "game/audio/AudioManager.h"

#include "game/common/Constants.h"
#include "platform/scene/World.h"

namespace Vaultrix::Scripts {
namespace {

// A volume of smaller size counts as silence, and a fade time up to this counts as no fade.
constexpr float Negligible = 1e-6f;

struct TheManager {
    Ref<AudioManager> m_Instance;
};

std::optional<Vector3> ListenerPosition() {
    const Ref<AudioListener> listener = Service<Audio>().Listener();
    return listener ? std::optional(listener->GetTransform().Position()) : std::nullopt;
}

} // namespace

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
    type.Base<Component>()
        .Field("m_Mixer", &AudioManager::m_Mixer)
        .Field("m_MaxSounds", &AudioManager::m_MaxSounds)
        .Field("m_ClickSfxCollection", &AudioManager::m_ClickSfxCollection)
        .Field("m_Music", &AudioManager::m_Music)
        .Method("OnClickButton", &AudioManager::OnClickButton);
}

Ref<AudioManager> AudioManager::Instance() {
    Ref<AudioManager>& instance = Service<TheManager>().m_Instance;
    // The search runs again on each call for as long as the cached reference is empty.
    if (!instance)
        instance = GetWorld().FindComponent<AudioManager>();
    return instance;
}

// Not on the first frame: another component may start the music in its own, which may come first.
void AudioManager::WhenCreated() {
    Owner().KeepAcrossScenes();
    // Without a mixer both the tracks and the pool stay empty, so every later request is turned
    // down.
    if (!m_Mixer)
        return;

    for (const AudioMixerGroup& group : m_Mixer->Groups())
        m_Tracks.emplace(group.name, TrackInfo{group.name, group});
    // The pool grows only here, so the pointers that FindSource gives into it stay valid.
    for (int i = 0; i < m_MaxSounds; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Pool Item", &Owner());
        object->SetActive(false);
        m_Pool.push_back({object->AddComponent<AudioSource>()});
    }
}

SoundId AudioManager::PlayUi(const Ref<AudioCollection>& sound) {
    const Ref<AudioManager> manager = Instance();
    return manager && sound ? manager->PlayAtListener(*sound, 0) : 0;
}

// The sound's own priority is not passed on: at the listener the distance is 0, and 0 divided by
// any priority is still 0.
SoundId AudioManager::PlayAtListener(const AudioCollection& sound, float spatialBlend) {
    return PlayOneShotSound(Constants::UI_SOUNDS_TRACK_NAME, sound.GetAudioClip(),
                            ListenerPosition().value_or(Vector3(0)), sound.Volume(), spatialBlend);
}

SoundId AudioManager::PlayOneShotSound(const std::string& track, const Ref<AudioClip>& clip,
                                       Vector3 position, float volume, float spatialBlend,
                                       int priority, bool loop) {
    const std::optional<Vector3> listener = ListenerPosition();
    if (!m_SoundsActive || !m_Tracks.contains(track) || !clip || std::abs(volume) < Negligible ||
        !listener)
        return 0;

    const Vector3 away = position - *listener;
    // Squared distance over priority, so lower is more important. At priority 128, a sound 10 away
    // gets 100 / 128 = 0.78 and one 20 away gets 400 / 128 = 3.125. The max keeps a priority of 0
    // or less from dividing by zero or turning the sign.
    const float unimportance = glm::dot(away, away) / static_cast<float>(std::max(1, priority));
    AudioPoolItem* const item = FindSource(unimportance);
    if (!item)
        return 0;
    return Configure(
        *item, {m_Tracks.at(track), clip, position, volume, spatialBlend, unimportance, loop});
}

Routine AudioManager::PlayOneShotSound(std::string track, Ref<AudioClip> clip, Vector3 position,
                                       float volume, float spatialBlend, float duration,
                                       int priority, bool loop) {
    // The track and clip are taken by value because the caller's own may be gone when the wait
    // ends. The conditions for playing, such as m_SoundsActive, are checked only then.
    co_await Seconds(duration);
    PlayOneShotSound(track, clip, position, volume, spatialBlend, priority, loop);
}

AudioManager::AudioPoolItem* AudioManager::FindSource(float unimportance) {
    AudioPoolItem* weakest = nullptr;
    for (AudioPoolItem& item : m_Pool) {
        if (!item.Playing)
            return &item;
        // The first busy source has to beat the request itself, and later ones the weakest so far.
        // The comparison is strict, so equals keep their source and a sound with unimportance 0 is
        // never displaced.
        if (item.Id != m_MusicId &&
            item.Unimportance > (weakest ? weakest->Unimportance : unimportance))
            weakest = &item;
    }
    return weakest;
}

SoundId AudioManager::Configure(AudioPoolItem& item, const Request& request) {
    // Ends whatever the source was playing, along with its timer, before the new values go in.
    Release(item);
    item.Unimportance = request.unimportance;
    item.Playing = true;
    // Incremented before use, so the first id is 1 and 0 stays free to mean that nothing played.
    item.Id = ++m_IdGiver;

    AudioSource& source = *item.Source;
    source.clip = request.clip;
    source.volume = request.volume;
    source.spatialBlend = request.spatialBlend;
    source.output = request.track.Group;
    source.loop = request.loop;
    source.GetTransform().SetPosition(request.position);
    source.Owner().SetActive(true);

    if (!request.loop)
        item.PendingStop = StartRoutine(StopSoundDelayed(item.Id, request.clip->Length()));
    return item.Id;
}

// Id is left as it was, which is why StopOneShotSound also checks Playing.
void AudioManager::Release(AudioPoolItem& item) {
    item.PendingStop.Stop();
    item.Source->Owner().SetActive(false);
    item.Source->clip = nullptr;
    item.Source->loop = false;
    item.Playing = false;
}

void AudioManager::StopOneShotSound(SoundId id) {
    for (AudioPoolItem& item : m_Pool) {
        if (item.Playing && item.Id == id)
            Release(item);
    }
}

// Waits on the id and not on the pool item: if the source has gone to another sound by then, the
// id matches nothing.
Routine AudioManager::StopSoundDelayed(SoundId id, float seconds) {
    co_await Seconds(seconds);
    StopOneShotSound(id);
}

void AudioManager::PlayMusic(bool play) {
    const std::optional<Vector3> listener = ListenerPosition();
    if (!listener)
        return;
    if (!play)
        return StopOneShotSound(m_MusicId);
    // This also covers a missing mixer, where the track lookup below would throw.
    if (m_Pool.empty())
        return;

    // Takes the first source even if it is busy. The priority fills the place of unimportance but
    // is never compared, since FindSource passes over m_MusicId.
    m_MusicId = Configure(m_Pool.front(),
                          {m_Tracks.at(Constants::MUSIC_TRACK_NAME), m_Music->GetAudioClip(),
                           *listener, m_Music->Volume(), m_Music->SpatialBlend(),
                           static_cast<float>(m_Music->Priority()), true});
}

void AudioManager::OnClickButton() {
    if (const Ref<AudioCollection>& click = m_ClickSfxCollection)
        PlayAtListener(*click, click->SpatialBlend());
}

float AudioManager::GetTrackVolume(const std::string& track) const {
    return m_Tracks.contains(track) ? *m_Mixer->Volume(track)
                                    : std::numeric_limits<float>::lowest();
}

void AudioManager::SetTrackVolume(const std::string& track, float volume, float fadeTime) {
    if (const auto found = m_Tracks.find(track); found != m_Tracks.end()) {
        RoutineHandle& fader = found->second.TrackFader;
        // Two fades on one track would overwrite each other's volume in turn. The new one starts
        // from wherever the old one had got to.
        fader.Stop();
        fader = StartRoutine(FadeTrack(track, volume, fadeTime));
    }
}

Routine AudioManager::FadeTrack(std::string track, float volume, float fadeTime) {
    const float start = GetTrackVolume(track);
    for (float elapsed = 0; fadeTime > Negligible && elapsed < fadeTime;) {
        elapsed += GetClock().UnscaledDeltaTime();
        m_Mixer->SetVolume(track, Lerp(start, volume, elapsed / fadeTime));
        co_await NextFrame();
    }
    // Sets the exact target, since the last step may overshoot fadeTime; with no fade time this is
    // the only change.
    m_Mixer->SetVolume(track, volume);
}

std::optional<AudioMixerGroup> AudioManager::GetAudioGroupFromTrackName(
    const std::string& track) const {
    const auto found = m_Tracks.find(track);
    return found != m_Tracks.end() ? std::optional(found->second.Group) : std::nullopt;
}

} // namespace Vaultrix::Scripts
