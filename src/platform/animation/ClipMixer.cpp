/*
 * Blends motions into channels, one for each animated property, and writes the results. AddMotion
 * turns clips into tracks that point at channels, and motions naming the same property share one.
 * Mix blends a layer's samples in `layer`, then lays that over `below`, which carries the result
 * up to the next layer. Apply writes `below` and puts the channels back to rest for the next
 * frame.
 */
#include "platform/animation/ClipMixer.h"

namespace Platform {

using Kind = AnimatedProperty::Kind;

// At progress 2.25 a loop stands at 0.25, while a clip that does not loop is held at its end, 1.
float ClipMixer::Phase(double progress, bool loop) {
    return Clamp01(static_cast<float>(loop ? progress - std::floor(progress) : progress));
}

// Both clips share one length, that of the longer, so the shorter holds its last key until the
// end. A motion without tracks still gets a valid index.
int ClipMixer::AddMotion(const Ref<AnimationClip>& clip, const std::string& modelClip) {
    Motion motion;
    if (clip)
        AddTracks(motion, *clip);
    if (!modelClip.empty() && renderer && renderer->GetModel())
        AddTracks(motion, modelClip);
    motions.push_back(std::move(motion));
    return static_cast<int>(motions.size()) - 1;
}

void ClipMixer::AddTracks(Motion& motion, const AnimationClip& clip) {
    for (const AnimationClip::Track& track : clip.tracks) {
        // Inside the loop, so that a faulty track is logged and the rest of the clip still plays.
        try {
            const Ref<SceneObject> target = track.path.empty() ? &root : root.Find(track.path);
            if (!target)
                throw NotFoundError(fmt::format("there is no child \"{}\"", track.path));
            // AddTrack reads the last key's time, so there must be one.
            if (track.keys.times.empty())
                throw FormatError("it has no keys");
            const AnimatedProperty property = AnimatedProperty::Find(*target, track.property);
            AddTrack(motion, track.path + '/' + track.property, property,
                     {.keys = track.keys,
                      .ease = property.kind == Kind::Switch ? Ease::Step : track.ease,
                      .inDegrees = property.kind == Kind::Rotation});
        } catch (const Error& error) {
            Log::Error("{}.json: object \"{}\": track \"{}\": {}", clip.Path(), root.Path(),
                       track.property, error.what());
        }
    }
}

void ClipMixer::AddTracks(Motion& motion, const std::string& modelClip) {
    const Model& model = *renderer->GetModel();
    const Model::Clip* clip = model.FindClip(modelClip);
    if (!clip) {
        Log::Error("Object \"{}\": {} has no clip \"{}\"", root.Path(), model.Path(), modelClip);
        return;
    }
    for (const Model::Track& track : clip->tracks) {
        AddTrack(motion, fmt::format("{} {}", track.node, static_cast<int>(track.channel)),
                 AnimatedProperty::OfJoint(*renderer, track.node, track.channel),
                 {.keys = {track.times, track.values},
                  .ease = track.stepped ? Ease::Step : Ease::Linear});
    }
}

void ClipMixer::AddTrack(Motion& motion, const std::string& key, AnimatedProperty property,
                         Track track) {
    // A new key is given the index that its channel is about to take in `channels`.
    const auto [entry, isNew] = channelsByKey.try_emplace(key, channels.size());
    if (isNew) {
        // Read when a motion first names the property, and before `property` is moved from. Later
        // motions keep this same rest value.
        const Vector4 rest = property.read();
        channels.push_back({std::move(property), rest});
    }
    track.channel = entry->second;
    motion.length = std::max(motion.length, track.keys.times.back());
    motion.tracks.push_back(std::move(track));
}

float ClipMixer::Length(int motion) const {
    // MoveOn divides by this, so it must not be 0.
    return motions[motion].length > 0 ? motions[motion].length : 1;
}

Vector4 ClipMixer::ValueOf(const Track& track, float time) const {
    const auto [from, to, fraction] = track.keys.Around(time, track.ease);
    // Blends the angles as numbers before making a rotation of them: half way from 0 to 360
    // degrees is 180, whereas the two finished rotations would look the same and not turn.
    if (track.inDegrees)
        return AnimatedProperty::FromDegrees(glm::mix(from, to, fraction));
    return channels[track.channel].property.Blend(from, to, fraction);
}

void ClipMixer::Mix(std::span<const Sample> samples, float layerWeight) {
    for (const Sample& sample : samples) {
        const Motion& motion = motions[sample.motion];
        for (const Track& track : motion.tracks) {
            channels[track.channel].sampled = ValueOf(track, sample.phase * motion.length);
            channels[track.channel].driven = true;
        }
        // Goes over all channels, also those that the sample does not name. If below is 0 and the
        // first sample gave 10, a second of weight 0.25 makes 12.5 by linear blending when its
        // value is 20, and 7.5 when it lacks the channel.
        for (Channel& channel : channels) {
            channel.layer = channel.property.Blend(channel.layer, channel.sampled, sample.weight);
            channel.sampled = channel.below;
        }
    }
    for (Channel& channel : channels) {
        channel.below = channel.property.Blend(channel.below, channel.layer, layerWeight);
        // The next layer must start from this layer's result, so that what it does not name stays
        // as it is.
        channel.layer = channel.sampled = channel.below;
    }
}

void ClipMixer::Apply() {
    for (Channel& channel : channels) {
        const Vector4 value = channel.below;
        // A channel that is no longer driven is written once more, with its rest value, and then
        // left alone for other code to set.
        const bool writes = channel.driven || channel.wasDriven;
        channel.wasDriven = std::exchange(channel.driven, false);
        channel.below = channel.layer = channel.sampled = channel.rest;
        if (writes)
            channel.property.write(value);
    }
}

} // namespace Platform
