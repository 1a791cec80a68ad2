/*
 * Plays clips through audio sources added to one scene object. Each loop takes a source from a
 * pool that grows on demand, while one-shots share a separate source outside that pool. No player
 * is handed back explicitly: a pool source counts as free as soon as it is not playing.
 */
#include "modules/sound/SoundChannel.h"

namespace CorvexFramework::Sound {
namespace {

bool CheckClip(const Ref<AudioClip>& clip) {
    if (!clip)
        Log::Error("Trying to play null audio clip!");
    return static_cast<bool>(clip);
}

} // namespace

SoundChannel::SoundChannel(SceneObject& channelObject, int startPlayersAmount,
                           int maxActivePlayerCount)
    : channelObject(&channelObject), maxActivePlayerCount(maxActivePlayerCount) {
    for (int i = 0; i < startPlayersAmount; ++i)
        players.push_back(AddSource());
    oneShotPlayer = AddSource();
    oneShotPlayer->rolloff = AudioRolloff::Linear;
}

void SoundChannel::PlayOnce(const Ref<AudioClip>& clip, float volumeScale) {
    oneShotPlayer->PlayOneShot(clip, volumeScale);
}

void SoundChannel::PlayLoop(const Ref<AudioClip>& clip, float volumeScale) {
    if (!CheckClip(clip))
        return;
    // A clip loops at most once per channel; a second request leaves the first running with its
    // volume unchanged.
    if (FindLoop(clip)) {
        Log::Warning("Clip {} already playing!", clip->Name());
        return;
    }
    const Ref<AudioSource> player = TakeFreePlayer();
    if (!player) {
        WarnOfNoFreePlayer();
        return;
    }
    // The player may have served another clip before, so its clip, volume and loop flag are set
    // anew before it starts.
    player->clip = clip;
    player->volume = volumeScale;
    player->loop = true;
    player->Play();
}

void SoundChannel::StopLoop(const Ref<AudioClip>& clip) {
    if (!CheckClip(clip))
        return;
    if (const Ref<AudioSource> player = FindLoop(clip))
        player->Stop();
}

void SoundChannel::SetMuted(bool muted) {
    isMuted = muted;
    for (const Ref<AudioSource>& player : players)
        player->mute = muted;
    oneShotPlayer->mute = muted;
}

Ref<AudioSource> SoundChannel::AddSource() {
    const Ref<AudioSource> source = channelObject->AddComponent<AudioSource>();
    source->playWhenEnabled = false;
    // A source added after SetMuted(true) must start muted, or a new loop would be heard on a
    // muted channel.
    source->mute = isMuted;
    return source;
}

Ref<AudioSource> SoundChannel::TakeFreePlayer() {
    for (const Ref<AudioSource>& player : players) {
        if (!player->IsPlaying())
            return player;
    }
    // With a limit of 10 and three busy players, a fourth loop adds a source; with ten busy, the
    // result is empty.
    if (std::ssize(players) < maxActivePlayerCount)
        return players.emplace_back(AddSource());
    WarnOfNoFreePlayer();
    return {};
}

Ref<AudioSource> SoundChannel::FindLoop(const Ref<AudioClip>& clip) const {
    for (const Ref<AudioSource>& player : players) {
        // A stopped player keeps its clip, so the clip alone would make a stopped loop look active
        // and block its restart.
        if (player->clip == clip && player->IsPlaying())
            return player;
    }
    return {};
}

void SoundChannel::WarnOfNoFreePlayer() const {
    Log::Warning("Can't get free audio player! Players count: {}!", players.size());
}

} // namespace CorvexFramework::Sound
