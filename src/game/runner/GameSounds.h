#pragma once

#include "game/audio/AudioCollection.h"
#include "game/common/Namespace.h"

/// The sounds that things in the world make, as against the screen's.
namespace Vaultrix::Scripts::GameSounds {

/// 0 for a sound that is not playing.
using Id = std::uint64_t;

/// A random clip of that bank. Nothing plays when the collection, the clip or the audio manager is
/// missing.
Id Play(const Ref<AudioCollection>& collection, Vector3 position, int bank = 0);
Id Loop(const Ref<AudioCollection>& collection, Vector3 position, int bank = 0);
void Stop(Id sound);

} // namespace Vaultrix::Scripts::GameSounds
