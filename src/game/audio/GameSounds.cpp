/*
 * Plays one-shot and looping sounds at a place in the world by passing a collection's clip and
 * settings to the AudioManager on the game sounds track. Play and Loop differ only in the flag
 * they give Start.
 */
#include "game/audio/GameSounds.h"

#include "game/common/Constants.h"

namespace Vaultrix::Scripts::GameSounds {

namespace {

SoundId Start(const Ref<AudioCollection>& collection, Vector3 position, int bank, bool loop) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio || !collection)
        return 0;
    return audio->PlayOneShotSound(Constants::GAME_SOUNDS_TRACK_NAME, (*collection)[bank], position,
                                   collection->Volume(), collection->SpatialBlend(),
                                   collection->Priority(), loop);
}

} // namespace

SoundId Play(const Ref<AudioCollection>& collection, Vector3 position, int bank) {
    return Start(collection, position, bank, false);
}

// No timer ends a loop, so the caller has to keep the id for Stop.
SoundId Loop(const Ref<AudioCollection>& collection, Vector3 position, int bank) {
    return Start(collection, position, bank, true);
}

void Stop(SoundId sound) {
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->StopOneShotSound(sound);
}

} // namespace Vaultrix::Scripts::GameSounds
