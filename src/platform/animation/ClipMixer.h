#pragma once

#include "platform/animation/AnimatedProperty.h"
#include "platform/animation/AnimationClip.h"

#include <map>

namespace Platform {

/// Blends clips and writes the result to one object's subtree and to a model's skeleton. Each
/// frame, Mix the layers from the bottom up and then Apply.
class ClipMixer {
public:
    struct Sample {
        int motion = 0;
        /// From 0 to 1 along the motion.
        float phase = 0;
        /// How much it hides of the samples before it.
        float weight = 1;
    };

    explicit ClipMixer(SceneObject& root, const Ref<ModelRenderer>& renderer = {})
        : root(root), renderer(renderer) {}

    /// Where a clip stands once it has played `progress` times.
    static float Phase(double progress, bool loop);

    /// Two clips that play as one; either may be empty. What cannot be found is logged and skipped.
    int AddMotion(const Ref<AnimationClip>& clip, const std::string& modelClip);
    /// In seconds; 1 for a motion that takes no time.
    float Length(int motion) const;

    /// What a sample's motion does not name shows through from the layers below.
    void Mix(std::span<const Sample> samples, float layerWeight);
    /// What is no longer named goes back to how it was before any clip touched it.
    void Apply();

private:
    struct Channel {
        AnimatedProperty property;
        Vector4 rest;
        /// From the layers mixed so far; from this layer's samples so far; from this sample.
        Vector4 below = rest, layer = rest, sampled = rest;
        bool driven = false, wasDriven = false;
    };

    struct Track {
        std::size_t channel;
        Keyframes keys;
        Ease ease;
        /// Its keys are degrees, so that it can turn more than half way between two of them.
        bool inDegrees = false;
    };

    struct Motion {
        std::vector<Track> tracks;
        float length = 0;
    };

    void AddTracks(Motion& motion, const AnimationClip& clip);
    void AddTracks(Motion& motion, const std::string& modelClip);
    void AddTrack(Motion& motion, const std::string& key, AnimatedProperty property, Track track);
    Vector4 ValueOf(const Track& track, float time) const;

    SceneObject& root;
    Ref<ModelRenderer> renderer;
    std::vector<Motion> motions;
    std::vector<Channel> channels;
    std::map<std::string, std::size_t> channelsByKey;
};

} // namespace Platform
