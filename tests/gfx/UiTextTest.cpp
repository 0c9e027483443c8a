// 2D canvases: Chinese text through the glyph atlas, clipping masks, nine-slice panels, batching.
#include "GfxFixture.h"

using namespace engine::gfx;
using gfxtest::Brightness;

namespace {
// Counts the pixels brighter than 128 in the half-open rectangle from (x0, y0) up to but not
// including (x1, y1). The rectangle is clamped to the image, so callers may pass one that reaches
// past its edges.
int BrightPixels(const Image& image, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x)
            count += Brightness(image.Pixel(x, y)) > 128;
    return count;
}
}  // namespace

class UiTextTest : public gfxtest::GfxTest {
protected:
    // Runs one canvas on the shared 320x180 target and returns its pixels. The read comes after
    // End, when the batch is finished. The tests count pixels, so they rely on each canvas
    // starting from the black given to Begin, not from what an earlier test drew.
    Image DrawCanvas(const std::function<void(UiBatch&)>& draw) {
        UiBatch& ui = renderer().ui();
        ui.Begin({smallTarget(), {320, 180}, true, {0, 0, 0, 1}});
        draw(ui);
        ui.End();
        return *renderer().ReadPixels(smallTarget());
    }
};

TEST_F(UiTextTest, ChineseTextDrawsItsGlyphs) {
    const TextStyle style{.size = 40};
    const TextLayout layout = LayoutText(font(), "UP小窝", {0, 0}, style);
    const Image image = DrawCanvas([&](UiBatch& ui) {
        ui.DrawText(font(), "UP小窝", {20, 30, 300, 60}, style, {1, 1, 1, 1});
    });
    ASSERT_EQ(layout.glyphs.size(), 4u);
    // Each glyph is looked for in its own column, from its pen to the next one, or 40 units for
    // the last, so a missing glyph can't hide behind the ink of its neighbours. The added 20 is
    // the left edge of the text box.
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const int left = 20 + static_cast<int>(layout.glyphs[i].pen.x);
        const int right =
            i + 1 < layout.glyphs.size() ? 20 + static_cast<int>(layout.glyphs[i + 1].pen.x) : left + 40;
        EXPECT_GT(BrightPixels(image, left, 30, right, 90), 20) << "glyph " << i;
    }
    EXPECT_EQ(BrightPixels(image, 0, 100, 320, 180), 0) << "nothing below the line";
    EXPECT_EQ(renderer().stats().uiDrawCalls, 1);
}

TEST_F(UiTextTest, ClipRectanglesMaskAndNest) {
    const Image image = DrawCanvas([](UiBatch& ui) {
        ui.PushClip({100, 50, 100, 80});
        ui.PushClip({150, 0, 200, 200});  // intersects to x 150..200
        ui.DrawRect({0, 0, 320, 180}, {1, 1, 1, 1});
        ui.PopClip();
        ui.PopClip();
        ui.DrawRect({0, 170, 10, 10}, {1, 1, 1, 1});  // unclipped again
    });
    // The clips cover x 100..200, y 50..130 and x 150..350, y 0..200, which leaves 50 by 80
    // pixels. Finding the same count in the large area and in the intersection shows that nothing
    // leaked outside. The area stops at y = 160 to leave out the last square.
    EXPECT_EQ(BrightPixels(image, 0, 0, 320, 160), 50 * 80);
    EXPECT_EQ(BrightPixels(image, 150, 50, 200, 130), 50 * 80);
    EXPECT_EQ(BrightPixels(image, 0, 170, 10, 180), 100);
}

TEST_F(UiTextTest, LinesAreStrokesOfTheirWidthAndClipLikeQuads) {
    const Image image = DrawCanvas([](UiBatch& ui) {
        ui.DrawLine({20, 20}, {120, 20}, 4, {1, 1, 1, 1});
        ui.DrawLine({200, 10}, {200, 10}, 4, {1, 1, 1, 1});  // no length: nothing
        ui.PushClip({40, 40, 80, 140});
        ui.DrawLine({0, 60}, {160, 140}, 6, {1, 1, 1, 1});
        ui.PopClip();
    });
    // The area also takes in the line without length at (200, 10), so exactly 400 pixels means
    // that one drew nothing. The next check places the stroke at y 18..22, centred on its y of 20.
    EXPECT_EQ(BrightPixels(image, 0, 0, 320, 40), 100 * 4) << "100 long, 4 across";
    EXPECT_EQ(BrightPixels(image, 18, 18, 122, 22), 100 * 4);
    const int shown = BrightPixels(image, 40, 40, 120, 180);
    // The line falls 80 over 160, a slope of 0.5, so a stroke 6 across covers 6 * sqrt(1 + 0.25),
    // about 6.7 pixels, in each column. Over the 80 columns of the clip that is about 537; the
    // tolerance of 40 is for pixels along the edges.
    EXPECT_NEAR(shown, 80 * 6 * std::sqrt(1.25f), 40) << "the diagonal's part inside the clip, 6 across";
    EXPECT_EQ(BrightPixels(image, 0, 40, 320, 180), shown) << "nothing outside the clip";
    // At x = 40 the centre of the line is at y = 60 + 40 / 2 = 80, inside the rows checked here.
    EXPECT_GT(BrightPixels(image, 40, 76, 48, 86), 10) << "it enters the clip where it crosses x = 40";
}

TEST_F(UiTextTest, NineSliceKeepsCornersAndStretchesTheCentre) {
    // 8x8 sprite: a 2-pixel red frame around blue.
    Image sprite(8, 8, {0, 0, 255, 255});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (x < 2 || y < 2 || x > 5 || y > 5) sprite.SetPixel(x, y, {255, 0, 0, 255});
    // Nearest filtering keeps red and blue unmixed when the sprite is enlarged, which the exact
    // colour comparisons below need.
    const TextureId texture = renderer().CreateTexture(sprite, TextureFilter::Nearest, TextureWrap::Clamp);
    const Image image = DrawCanvas([&](UiBatch& ui) {
        // The 2-pixel borders at scale 4 become 8 canvas pixels. The panel covers x 40..240 and y
        // 40..140, so the top edge ends at y = 48 and the right edge starts at x = 232.
        ui.DrawNineSlice({40, 40, 200, 100}, texture, {2, 2, 2, 2}, {1, 1, 1, 1}, 4.0f);
    });
    EXPECT_EQ(image.Pixel(43, 43), glm::u8vec4(255, 0, 0, 255));   // corner, 8 px wide
    EXPECT_EQ(image.Pixel(140, 45), glm::u8vec4(255, 0, 0, 255));  // top edge
    EXPECT_EQ(image.Pixel(140, 50), glm::u8vec4(0, 0, 255, 255));  // just inside the 8 px border
    EXPECT_EQ(image.Pixel(236, 90), glm::u8vec4(255, 0, 0, 255));  // right edge
    EXPECT_EQ(image.Pixel(30, 30), glm::u8vec4(0, 0, 0, 255));     // outside
    // The renderer outlives this test, so the texture has to be released here.
    renderer().DestroyTexture(texture);
}

TEST_F(UiTextTest, PanelsAndTextShareOneBatchAndTheAtlasGrows) {
    DrawCanvas([&](UiBatch& ui) {
        for (int i = 0; i < 20; ++i) {
            ui.DrawRect({10.0f * i, 10, 8, 8}, {1, 0, 0, 1});
            ui.DrawText(font(), "金钱", {10.0f * i, 30, 100, 20}, {.size = 12}, {1, 1, 1, 1});
        }
    });
    // Rectangles and text alternate twenty times, so a single draw call means that switching
    // between them does not break the batch.
    EXPECT_EQ(renderer().stats().uiDrawCalls, 1);

    // Large glyphs of many different characters overflow one 1024x1024 page.
    std::string many;
    // Encodes 160 consecutive characters as three-byte UTF-8: 4 bits, then 6, then 6. U+4E00
    // becomes E4 B8 80. At 100 pixels a page holds roughly ten by ten glyphs, so 160 different
    // ones need a second page.
    for (char32_t c = 0x4E00; c < 0x4E00 + 160; ++c) {
        many += static_cast<char>(0xE0 | (c >> 12));
        many += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        many += static_cast<char>(0x80 | (c & 0x3F));
    }
    const Image image = DrawCanvas([&](UiBatch& ui) {
        // No width limit, so that no "…" cuts the line short.
        ui.DrawText(font(), many, {0, 0, 0, 180}, {.size = 100, .wrap = false}, {1, 1, 1, 1});
        ui.DrawText(font(), "窝", {0, 0, 320, 180}, {.size = 100}, {1, 1, 1, 1});
    });
    EXPECT_GE(renderer().ui().atlasPageCount(), 2);
    EXPECT_GT(BrightPixels(image, 0, 0, 120, 130), 200);
}
