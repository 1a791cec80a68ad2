/*
 * Checks what the overlay painter, sprites and textures put on the screen. A test adds a callback
 * that draws rectangles in pixels from the top left, and Draw runs it in a frame and reads the
 * picture back. Callbacks stay in place for later frames, so a test can change a texture or the
 * screen between two calls of Draw and compare.
 */
#include "PictureTest.h"
#include "platform/base/Files.h"
#include "platform/graphics/pictures/Sprite.h"

namespace Testing {
namespace {

Bitmap Filled(int side, std::array<std::uint8_t, 4> color) {
    Bitmap bitmap(side, side);
    // Going round the four channels by byte index relies on 4 bytes a pixel and rows without
    // padding.
    for (std::size_t i = 0; i < bitmap.bytes.size(); ++i)
        bitmap.bytes[i] = color[i % 4];
    return bitmap;
}

using PainterTest = PictureTest;

TEST_F(PainterTest, BlendsInOrderFromTheTopLeftWithinNestedClips) {
    Service<Graphics>().overlay.Add([](Painter& painter) {
        painter.PushClip({{0, 0}, {50, 30}});
        painter.PushClip({{20, -10}, {200, 200}});
        painter.DrawRect({{0, 0}, {100, 100}}, Red);
        painter.PopClip();
        painter.PopClip();
        painter.DrawRect({{40, 20}, {60, 40}}, {0, 0, 1, 0.5f});
    });
    Draw();
    // The clips meet in x = 20 to 50 and y = 0 to 30, far edges left out: column 20 is red, column
    // 19 and row 30 are not.
    EXPECT_TRUE(Shows(20, 0, Red));
    EXPECT_TRUE(Shows(19, 0, Black));
    EXPECT_TRUE(Shows(20, 30, Black));
    EXPECT_TRUE(Shows(45, 25, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(55, 25, {0, 0, 0.5f}));
}

TEST_F(PainterTest, SpritesShareADrawCallWithoutBleeding) {
    WriteAsset("Red.png", Filled(30, {255, 0, 0, 255}).EncodePng());
    WriteAsset("Red.meta", R"({"border": [2, 4, 6, 8]})");
    WriteAsset("Green.png", Filled(30, {0, 255, 0, 255}).EncodePng());
    const auto red = GetResources().Load<Sprite>("Red"),
               green = GetResources().Load<Sprite>("Green");
    EXPECT_EQ(red->Border(), Vector4(1, 2, 3, 4));

    Service<Graphics>().overlay.Add([=](Painter& painter) {
        painter.DrawRect({{0, 0}, {90, 90}}, White, &red->GetTexture(), red->Uv());
        painter.DrawRect({{95, 0}, {100, 5}}, White, &green->GetTexture(), green->Uv());
    });
    Draw();
    // The single draw call below means that both sprites lie in one texture. Enlarged three times,
    // the last red pixel would take on a strange colour if filtering reached past the sprite's
    // edge.
    EXPECT_TRUE(Shows(89, 89, Red));
    EXPECT_TRUE(Shows(95, 0, Green));
    EXPECT_EQ(Service<Graphics>().Statistics().drawCalls, 1);
}

TEST_F(PainterTest, AShrunkenSpriteShowsTheAverageOfItsPixels) {
    for (const int side : {64, 301}) { // In a shared texture, and in one of its own.
        Bitmap stripes = Filled(side, {255, 0, 0, 255});
        // One row in four is green with alpha 0. Weighted by alpha, the average over black is
        // three quarters of red; colours averaged without it would let green in.
        for (int y = 0; y < side; y += 4) {
            for (int x = 0; x < side; ++x)
                std::ranges::copy(std::array<std::uint8_t, 4>{0, 255, 0, 0}, stripes.Address(x, y));
        }
        Sprite sprite(stripes.EncodePng());
        Service<Graphics>().overlay.Add(&sprite, [&](Painter& painter) {
            painter.DrawRect({{0, 0}, {8, 8}}, White, &sprite.GetTexture(), sprite.Uv());
        });
        Draw();
        EXPECT_TRUE(Shows(4, 4, {0.75f, 0, 0})) << side;
    }
}

TEST_F(PainterTest, ShowsUpdatesToAGlyphTexture) {
    Texture glyphs(Bitmap(3, 3, PixelFormat::Alpha));
    Service<Graphics>().overlay.Add(&glyphs, [&](Painter& painter) {
        painter.DrawRect({{0, 0}, {3, 3}}, Green, &glyphs);
    });
    // Drawing before the change makes sure that Update reaches a texture already in use.
    Draw();
    EXPECT_TRUE(Shows(1, 2, Black));

    Bitmap dot(1, 1, PixelFormat::Alpha);
    dot.bytes = {255};
    glyphs.Update(1, 2, dot);
    Draw();
    EXPECT_TRUE(Shows(1, 2, Green));
    EXPECT_TRUE(Shows(1, 1, Black));
    EXPECT_THROW(glyphs.Update(3, 0, dot), ArgumentError);
}

TEST_F(PainterTest, FollowsTheScreenSizeAndSavesIt) {
    camera->SetBackground(Blue);
    Draw();
    GetScreen().width = 130;
    Draw();
    Service<Graphics>().SavePng(TempFolder() / "Shot.png");
    // From here Shows looks at the saved file instead of the frame.
    picture = Bitmap::Decode(Files::Read(TempFolder() / "Shot.png").value());
    ASSERT_EQ(picture.width, 130);
    EXPECT_TRUE(Shows(129, 99, Blue));
}

TEST_F(PainterTest, MultisamplingSmoothsEdges) {
    Service<Graphics>().overlay.Add([](Painter& painter) {
        painter.DrawRect({{0, 0}, {10.5f, 9}}, Red);
    });
    Service<Graphics>().SetMultisampling(true);
    Draw();
    // Column 10 is covered from 10 to 10.5, which is half of it.
    EXPECT_TRUE(Shows(10, 5, {0.5f, 0, 0}));
}

TEST_F(PainterTest, ABrokenPictureIsLoggedOnceByName) {
    WriteAsset("Cut.png", Filled(30, {1, 2, 3, 4}).EncodePng().substr(0, 50));
    EXPECT_FALSE(GetResources().Load<Sprite>("Cut"));
    EXPECT_FALSE(GetResources().Load<Sprite>("Cut"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cut.png")));
    EXPECT_THROW(Texture::FromBytes(Bitmap(Bitmap::LargestSide + 1, 1).EncodePng()), FormatError);
}

TEST_F(PainterTest, DamageWithinASpriteIsLoggedOnceWhenItIsDrawn) {
    std::string file = Filled(30, {255, 0, 0, 255}).EncodePng();
    // The byte after the chunk's name starts the compressed pixels. The header before it stays
    // whole, so Load still gives a sprite, and the damage comes out when the pixels are unpacked.
    file[file.find("IDAT") + 4] = 0;
    WriteAsset("Torn.png", file);
    const auto torn = GetResources().Load<Sprite>("Torn");
    Service<Graphics>().overlay.Add([=](Painter& painter) {
        painter.DrawRect({{0, 0}, {9, 9}}, White, &torn->GetTexture(), torn->Uv());
    });
    Draw();
    Draw();
    EXPECT_TRUE(Shows(4, 4, Black));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Torn")));
}

} // namespace
} // namespace Testing
