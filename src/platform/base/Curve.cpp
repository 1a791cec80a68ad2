/*
 * Evaluates curves and colour gradients over keys sorted by time, and converts both to and from
 * JSON. The constructors sort, and evaluation relies on that order to find the two neighbouring
 * keys by binary search before blending between them. The codecs pass their keys through the same
 * constructors, so rows in JSON may come in any order.
 */
#include "platform/base/Curve.h"

#include "platform/base/reflection/Reflection.h"

namespace Platform {
namespace {

/// The keys on either side of `time`; beyond the ends, the nearest key twice.
template <class Key>
std::pair<const Key&, const Key&> KeysAround(const std::vector<Key>& keys, float time) {
    // Finds the first key strictly later than `time`. With keys at 0 and 1, 0.5 gives both and 2
    // gives the last one twice. The list must not be empty, which both callers check first.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return {next == keys.begin() ? *next : next[-1], next == keys.end() ? next[-1] : *next};
}

} // namespace

Curve::Curve(std::vector<Key> unsorted) : keys(std::move(unsorted)) {
    // Stable, so keys at the same time keep their given order. Two of them make a step, and from
    // that time on the later one counts.
    std::ranges::stable_sort(keys, {}, &Key::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    return Curve({Key{startTime, startValue}, Key{endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    const auto [from, to] = KeysAround(keys, time);
    const float t = InverseLerp(from.time, to.time, time);
    // Beyond the ends both keys are the same one, so the span, the rise and both bends are 0 and
    // its value is held.
    const float span = to.time - from.time, rise = to.value - from.value;
    // A cubic Hermite segment, written as the straight line plus the bend that each slope adds.
    const float leaving = from.slope ? *from.slope * span - rise : 0;
    // A key without a slope adds no bend, so the curve meets it at the slope of the straight line.
    const float arriving = to.slope ? *to.slope * span - rise : 0;
    // From (0, 0) to (1, 1) with both slopes 0, both bends are -1. At t = 0.25 this gives 0.25 -
    // 0.1875 * 0.5 = 0.15625, a smooth start.
    return from.value + rise * t + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

Gradient::Gradient(std::vector<Key> unsorted) : keys(std::move(unsorted)) {
    std::ranges::stable_sort(keys, {}, &Key::time);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return {};
    const auto [from, to] = KeysAround(keys, time);
    return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

void Codec<Curve>::Read(Curve& curve, const Json& json, ReadContext& context) {
    // A bare number is shorthand for a constant curve; Write gives rows even then.
    if (json.IsNumber()) {
        curve = Curve::Constant(static_cast<float>(json.AsNumber()));
        return;
    }
    std::vector<std::vector<float>> rows;
    Codec<decltype(rows)>::Read(rows, json, context);
    std::vector<Curve::Key> keys;
    for (const std::vector<float>& row : rows) {
        // Checked before the row is indexed below.
        if (row.size() != 2 && row.size() != 3)
            throw FormatError("A curve's key is [time, value] or [time, value, slope]");
        keys.push_back({row[0], row[1], row.size() == 3 ? std::optional(row[2]) : std::nullopt});
    }
    curve = Curve(std::move(keys));
}

Json Codec<Curve>::Write(const Curve& curve) {
    Json::Items rows;
    // A missing slope is left out, not written as 0, since 0 would flatten the curve at that key.
    for (const auto& [time, value, slope] : curve.Keys())
        rows.emplace_back(slope ? Json::Items{time, value, *slope} : Json::Items{time, value});
    return rows;
}

void Codec<Gradient>::Read(Gradient& gradient, const Json& json, ReadContext& context) {
    std::vector<Gradient::Key> keys;
    // A lone colour becomes a single key, which holds at all times. Null leaves no keys, and
    // Evaluate then returns a default Color.
    if (json.IsString()) {
        Codec<Color>::Read(keys.emplace_back().color, json, context);
    } else if (!json.IsNull()) {
        for (const Json& row : json.AsArray()) {
            if (row.AsArray().size() != 2)
                throw FormatError("A gradient's key is [time, colour]");
            Gradient::Key& key = keys.emplace_back();
            Codec<float>::Read(key.time, row.AsArray()[0], context);
            Codec<Color>::Read(key.color, row.AsArray()[1], context);
        }
    }
    gradient = Gradient(std::move(keys));
}

Json Codec<Gradient>::Write(const Gradient& gradient) {
    Json::Items rows;
    for (const auto& [time, color] : gradient.Keys())
        rows.emplace_back(Json::Items{time, Codec<Color>::Write(color)});
    return rows;
}

} // namespace Platform
