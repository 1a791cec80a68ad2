/*
 * Checks what is really drawn, by rendering a canvas and looking at single pixels. The tests
 * choose points a few pixels to either side of an expected edge, so that a wrong size, clip, flip
 * or blend changes the colour found there. Some compare whole pictures, or count the reachable
 * controls and draw calls on several screen sizes. Coordinates are screen pixels from the top
 * left, on a screen of 540 by 960 unless resized.
 */
#include "platform/base/Files.h"
#include "platform/graphics/Graphics.h"
#include "platform/widgets/CanvasTest.h"
#include "platform/widgets/Image.h"

namespace Testing {
namespace {

class PictureTest : public CanvasTest {
protected:
    // Runs a frame first, so that changes made since the last picture are in the pixels that are
    // read back.
    Bitmap Draw() {
        engine->RunFrame(true);
        return Service<Graphics>().ReadPixels();
    }
};

// Compares red, green and blue and ignores alpha. The tolerance of 0.03 allows a single channel to
// be off by about 7 of 255, which covers rounding in blends.
MATCHER_P(LooksLike, hex, "") {
    const Color wanted = *Color::Parse(hex);
    *result_listener << fmt::format("it is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    return glm::distance(Vector3(arg.r, arg.g, arg.b), Vector3(wanted.r, wanted.g, wanted.b)) <
           0.03;
}

} // namespace

TEST_F(PictureTest, ImagesAreFilledFadedAndClipped) {
    Show(R"({"components": {"Image": {"color": "#0000FF"}}},
            {"name": "Bar", "components": {"RectTransform": {"anchor": "TopEdge", "size": [0, 50]},
                                           "Image": {"color": "#FF0000", "fillAmount": 0.25}}},
            {"components": {"RectTransform": {"size": [100, 100]}, "ClipRect": {},
                            "CanvasGroup": {"alpha": 0.5}},
             "children": [{"components": {"RectTransform": {"size": [300, 300]}, "Image": {}}}]})");
    const Bitmap picture = Draw();
    // A quarter of 540 is 135, so the fill ends between these two points.
    EXPECT_THAT(picture.At(133, 25), LooksLike("#FF0000"));
    EXPECT_THAT(picture.At(137, 25), LooksLike("#0000FF"));
    // The clip is 100 wide around the centre and so ends at x 320, though the image inside is 300
    // wide. White at half alpha over blue gives #8080FF.
    EXPECT_THAT(picture.At(318, 528), LooksLike("#8080FF"));
    EXPECT_THAT(picture.At(322, 480), LooksLike("#0000FF"));

    Write<Image>("Bar", R"({"fillFrom": "Top"})");
    // A quarter of the bar's height of 50 is 12.5, so y 10 is filled and y 15 is not.
    EXPECT_THAT(Draw().At(500, 10), LooksLike("#FF0000"));
    EXPECT_THAT(Draw().At(10, 15), LooksLike("#0000FF"));
}

TEST_F(PictureTest, ASlicedSpriteKeepsItsBordersAndItsWayUp) {
    Bitmap pixels(60, 60);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            // Red for the left 20 columns; in the rest, green for the upper 40 rows and blue for
            // the lower 20.
            pixels.Address(x, y)[x < 20 ? 0 : y < 40 ? 1 : 2] = 255;
            pixels.Address(x, y)[3] = 255;
        }
    }
    WriteAsset("Frame.png", pixels.EncodePng());
    WriteAsset("Frame.meta", R"({"border": [20, 8, 8, 20]})");
    Show(R"({"components": {"Image": {"sprite": "Frame"}}})");
    const Bitmap picture = Draw();
    EXPECT_THAT(picture.At(7, 480), LooksLike("#FF0000"));
    // If the sprite were merely stretched, x 30 would fall on column 3 of 60 and show red. Green
    // here means that the left border kept its width.
    EXPECT_THAT(picture.At(30, 900), LooksLike("#00FF00"));
    EXPECT_THAT(picture.At(30, 953), LooksLike("#0000FF"));
}

TEST_F(PictureTest, ARawImageShowsItsWholeTextureUprightAndNothingWithoutOne) {
    Bitmap pixels(40, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Red in the upper left quarter alone, so that a flip in either direction would move
            // it to one of the other points checked.
            pixels.Address(x, y)[x < 20 && y < 10 ? 0 : 1] = 255;
            pixels.Address(x, y)[3] = 255;
        }
    }
    WriteAsset("Flag.png", pixels.EncodePng());
    Show(R"({"components": {"Image": {"color": "#0000FF"}}},
            {"name": "Flag", "components": {"RawImage": {"texture": "Flag"}}})");
    const Bitmap stretched = Draw();
    EXPECT_THAT(stretched.At(100, 100), LooksLike("#FF0000"));
    EXPECT_THAT(stretched.At(440, 100), LooksLike("#00FF00"));
    EXPECT_THAT(stretched.At(100, 860), LooksLike("#00FF00"));

    Write<RawImage>("Flag", R"({"preserveAspect": true, "color": "#808080"})");
    const Bitmap fitted = Draw();
    // At its own shape of 2 to 1 the texture is 540 by 270 and covers y 345 to 615, so y 340 shows
    // the blue behind. The grey tint halves the red.
    EXPECT_THAT(fitted.At(100, 340), LooksLike("#0000FF"));
    EXPECT_THAT(fitted.At(100, 360), LooksLike("#800000"));

    Get<RawImage>("Flag")->SetTexture(nullptr);
    EXPECT_THAT(Draw().At(100, 360), LooksLike("#0000FF"));
}

TEST_F(PictureTest, AButtonLooksPressedOnlyWhileItIsHeld) {
    Show(R"({"template": "Templates/Ui/ButtonGreen"})");
    const Bitmap atRest = Draw();
    Press({270, 480});
    EXPECT_FALSE(Draw().bytes == atRest.bytes);
    // The pointer is still down but has left the button, which must then look exactly as it did at
    // rest.
    Move({10, 10});
    EXPECT_TRUE(Draw().bytes == atRest.bytes);
}

/// Set VAULTRIX_SHOTS to a folder to keep the pictures.
TEST_F(PictureTest, TheGalleryIsReachableOnEveryScreenAndDrawnInFewCalls) {
    WriteAsset("Gallery.json", *Files::Read(SourcePath("tests/platform/widgets/Gallery.json")));
    Show(R"({"template": "Gallery"})");
    for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2340}, {960, 540}}) {
        // The same objects are laid out again for each size, so a frame has to be drawn before the
        // controls and draw calls are counted.
        Resize(width, height);
        Draw();
        EXPECT_THAT(Service<Widgets>().ReachableControls(), SizeIs(14));
        EXPECT_LT(Service<Graphics>().Statistics().drawCalls, 50);
        if (const char* shots = std::getenv("VAULTRIX_SHOTS"))
            Service<Graphics>().SavePng(fmt::format("{}/Gallery{}x{}.png", shots, width, height));
    }
}

TEST_F(PictureTest, CamerasAndParticlesShowAmongTheWidgets) {
    Show(R"({"components": {"Camera": {"textureSize": [8, 8], "background": "#0000FF"},
                            "CameraImage": {"camera": "#"}}},
            {"components": {"RectTransform": {"size": [10, 10]}, "ParticleImage": {},
                            "ParticleSystem": {"playOnEnable": true, "localSpace": true,
                                               "bursts": [1], "size": [40, 40],
                                               "colors": ["#FF0000"]}}})");
    const Bitmap picture = Draw();
    // The particle is 40 wide and so reaches x 290, well beyond its own 10 pixel rectangle, which
    // does not cut it. Past that the camera's blue background shows.
    EXPECT_THAT(picture.At(285, 480), LooksLike("#FF0000"));
    EXPECT_THAT(picture.At(295, 480), LooksLike("#0000FF"));
}

} // namespace Testing
