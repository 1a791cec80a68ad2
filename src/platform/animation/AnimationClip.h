#pragma once

#include "platform/animation/Keyframes.h"
#include "platform/scene/assets/Asset.h"

namespace Platform {

/// Changes objects and their components over time. It ends with its last key.
class AnimationClip final : public Asset {
public:
    struct Track {
        static void Describe(TypeBuilder<Track>& type);

        /// Of a descendant of the animated object; empty for that object itself.
        std::string path;
        /// As AnimatedProperty::Find takes it.
        std::string property;
        Ease ease = Ease::Linear;
        Keyframes keys;
    };

    static void Describe(TypeBuilder<AnimationClip>& type);

    std::vector<Track> tracks;
};

} // namespace Platform
