#pragma once

#include "game/audio/AudioManager.h"

/// The sounds that things in the world make, as against the screen's.
namespace Vaultrix::Scripts::GameSounds {

/// A random clip of that bank. Nothing plays, and the result is 0, when the collection, the clip or
/// the audio manager is missing.
SoundId Play(const Ref<AudioCollection>& collection, Vector3 position, int bank = 0);
SoundId Loop(const Ref<AudioCollection>& collection, Vector3 position, int bank = 0);
void Stop(SoundId sound);

} // namespace Vaultrix::Scripts::GameSounds
