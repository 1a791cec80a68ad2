/*
 * Reads keys from JSON and finds the two that surround a time. Read checks the order that the
 * search in Around relies on. Around leaves the blending to its caller and gives only the two
 * values and an eased fraction.
 */
#include "platform/animation/Keyframes.h"

#include "platform/base/reflection/Serialization.h"

namespace Platform {
namespace {

float Eased(float t, Ease ease) {
    constexpr float Overshoot = 1.7f;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Step:
            // Stays on the earlier key until Around moves on to the next pair.
            return 0;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1 - rest * rest;
        case Ease::InOut:
            return glm::smoothstep(0.f, 1.f, t);
        case Ease::Back:
            // Runs from 0 to 1 but passes 1 on the way: at t = 0.5 it is 1 + 0.25 * (0.85 - 0.5),
            // about 1.09.
            return 1 + rest * rest * (Overshoot * t - rest);
        default:
            return t;
    }
}

Vector4 ReadValue(const Json& json) {
    if (json.IsBool())
        return Vector4(json.AsBool() ? 1.f : 0.f);
    if (json.IsNumber())
        return Vector4(FromJson<float>(json));
    if (json.IsString()) {
        const auto color = FromJson<Color>(json);
        return {color.r, color.g, color.b, color.a};
    }
    const auto numbers = FromJson<std::vector<float>>(json);
    if (numbers.size() > 4)
        throw FormatError("a value has at most four numbers");
    // Axes that the list leaves out are 0, so [1, 2] becomes (1, 2, 0, 0).
    Vector4 value(0);
    for (std::size_t axis = 0; axis < numbers.size(); ++axis)
        value[axis] = numbers[axis];
    return value;
}

} // namespace

Keyframes::Span Keyframes::Around(float time, Ease ease) const {
    const std::size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
    // Before the first key and from the last one on, the nearest value is held. There must be at
    // least one key.
    if (next == 0 || next == times.size()) {
        const Vector4& held = next == 0 ? values.front() : values.back();
        return {held, held, 0};
    }
    // The next key is later than `time` and the previous one is not, so the divisor is above 0
    // even when two keys share a time, which makes a jump.
    const float fraction = (time - times[next - 1]) / (times[next] - times[next - 1]);
    return {values[next - 1], values[next], Eased(fraction, ease)};
}

void Codec<Keyframes>::Read(Keyframes& keys, const Json& json, ReadContext&) {
    Keyframes read;
    for (const Json& key : json.AsArray()) {
        if (key.AsArray().size() != 2)
            throw FormatError("a key is [seconds, value]");
        read.times.push_back(FromJson<float>(key.AsArray()[0]));
        read.values.push_back(ReadValue(key.AsArray()[1]));
    }
    if (!std::ranges::is_sorted(read.times))
        throw FormatError("keys must be in order of time");
    // Replaced only once all keys have passed, so a failed read leaves the old ones in place.
    keys = std::move(read);
}

Json Codec<Keyframes>::Write(const Keyframes& keys) {
    Json::Items items;
    for (std::size_t i = 0; i < keys.times.size(); ++i)
        items.push_back(Json::Items{keys.times[i], ToJson(keys.values[i])});
    return items;
}

} // namespace Platform
