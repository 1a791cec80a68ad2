/*
 * Reads curves and gradients from JSON and compares their values at chosen times; curves are also
 * written out and read again to show that nothing is lost.
 */
#include "platform/base/Curve.h"

#include "platform/base/reflection/Serialization.h"

#include <gmock/gmock.h>

namespace Testing {

using namespace Platform;

TEST(CurveTest, RunsThroughItsKeysAndStaysLevelBeyondThem) {
    // Keys may come unsorted, and the later of two keys at one time wins. A third number is the
    // slope: with level ends, a quarter of the way gives 3/16 - 2/64 = 0.15625.
    const struct {
        const char* json;
        float time, value;
    } cases[] = {{"[]", 0.5f, 0},
                 {"3", 9, 3},
                 {"[[2, 4], [0, 0]]", 0.5f, 1},
                 {"[[0, 1], [1, 2]]", -5, 1},
                 {"[[0, 1], [1, 2]]", 5, 2},
                 {"[[0, 0, 0], [2, 1, 0]]", 0.5f, 0.15625f},
                 {"[[0, 0], [1, 0], [1, 5], [2, 5]]", 1, 5}};
    for (const auto& [json, time, value] : cases) {
        const auto curve = FromJson<Curve>(Json::Parse(json));
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << json;
        EXPECT_FLOAT_EQ(FromJson<Curve>(ToJson(curve)).Evaluate(time), value) << json;
    }
    EXPECT_THROW(FromJson<Curve>(Json::Parse("[[1]]")), FormatError);
}

TEST(CurveTest, GradientBlendsColourAndAlpha) {
    const auto fade = FromJson<Gradient>(Json::Parse(R"([[0, "#FF0000"], [1, "#0000FF00"]])"));
    EXPECT_EQ(fade.Evaluate(0.25f), (Color{0.75f, 0, 0.25f, 0.75f}));
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color());
}

} // namespace Testing
