/*
 * Adds the audio assets and components to a type registry.
 */
#include "platform/audio/RegisterTypes.h"

#include "platform/audio/AudioSource.h"

namespace Platform {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip, AudioListener, AudioMixer, AudioSource>();
}

} // namespace Platform
