/*
 * Lists the fields of a clip and its tracks for the type system, which knows them by the names
 * given here.
 */
#include "platform/animation/AnimationClip.h"

namespace Platform {

void AnimationClip::Track::Describe(TypeBuilder<Track>& type) {
    type.Field("path", &Track::path)
        .Field("property", &Track::property)
        .Field("ease", &Track::ease)
        .Field("keys", &Track::keys);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Base<Asset>().Field("tracks", &AnimationClip::tracks);
}

} // namespace Platform
