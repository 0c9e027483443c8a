// Headless parts of the rendering backend: line breaking, text layout with the CJK font, camera
// conventions, shape winding, PNG files. No display needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Utf8.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Shapes.h"
#include "platform/gfx/TextLayout.h"

using namespace engine::gfx;

namespace {
// BreakLines gives half-open index ranges into the text, so end - begin is the length of a line.
// With 10 units per character, a width of 40 holds four characters.
std::vector<std::u32string> LinesOf(std::u32string_view text, float maxWidth) {
    const std::vector<float> advances(text.size(), 10.0f);  // every character 10 units wide
    std::vector<std::u32string> out;
    for (const LineSpan& line : BreakLines(text, advances, maxWidth))
        out.emplace_back(text.substr(line.begin, line.end - line.begin));
    return out;
}
}  // namespace

TEST(LineBreaking, WrapsChinesePerCharacterAndLatinPerWord) {
    struct Case {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;
    };
    // In the second case ten characters fit, "play and r", but that would split a word, so the
    // line goes back to the space and drops it. In the fourth, four characters fit, yet the comma
    // would then open the next line, so 界 moves down with it and the first line keeps only three.
    const std::vector<Case> cases = {
        {U"欢迎来到小窝", 40, {U"欢迎来到", U"小窝"}},
        {U"play and record", 100, {U"play and", U"record"}},
        {U"abcdefghij", 40, {U"abcd", U"efgh", U"ij"}},     // a word wider than the line breaks anywhere
        {U"你好世界，朋友", 40, {U"你好世", U"界，朋友"}},  // "，" never starts a line
        {U"上传UP视频", 40, {U"上传UP", U"视频"}},          // Latin inside Chinese stays whole
        {U"第一行\n第二行", 0, {U"第一行", U"第二行"}},     // no width: only explicit breaks
        {U"ab   \ncd", 0, {U"ab", U"cd"}},                  // trailing spaces are not part of a line
        {U"", 40, {U""}},
    };
    for (const Case& c : cases) EXPECT_EQ(LinesOf(c.text, c.width), c.lines) << "width " << c.width;
}

// The face is static: it is opened once before the first test of the suite and deleted after the
// last, so these tests share it and whatever it has loaded so far. A test that depends on a face
// nothing has used yet must open its own.
class FontTest : public ::testing::Test {
protected:
    // release() hands ownership to the raw pointer, which is why TearDownTestSuite has to delete
    // it.
    static void SetUpTestSuite() { font = Font::OpenDefault(UPNEST_PACKAGED_DATA_DIR).release(); }
    static void TearDownTestSuite() { delete font; }
    static Font* font;
};
Font* FontTest::font = nullptr;

TEST_F(FontTest, FindsTheCjkFontAndItsGlyphs) {
    ASSERT_TRUE(font->isLoaded());
    for (char32_t c : std::u32string(U"UP小窝，欢迎！万"))
        EXPECT_TRUE(font->HasGlyph(c)) << static_cast<uint32_t>(c);
    EXPECT_FALSE(font->HasGlyph(0xE000));  // private use area: no glyph
}

TEST_F(FontTest, MissingOrDamagedFontFilesGiveNoFont) {
    EXPECT_EQ(Font::Open("/nonexistent/font.ttf"), nullptr);
    const std::string damaged = testing::TempDir() + "damaged.ttf";
    // The temporary stream is destroyed at the end of this statement, which writes the text out
    // and closes the file before Font::Open reads it.
    std::ofstream(damaged) << "not a font at all";
    EXPECT_EQ(Font::Open(damaged), nullptr);
}

TEST_F(FontTest, AlignsLinesInsideTheBox) {
    const TextStyle left{.size = 20};
    // This left-aligned layout is the yardstick: its measured size gives the positions expected of
    // the centred and right-aligned ones below.
    const TextLayout l = LayoutText(*font, "UP小窝", {200, 100}, left);
    ASSERT_EQ(l.glyphs.size(), 4u);
    EXPECT_EQ(l.lineCount, 1);
    EXPECT_NEAR(l.glyphs[0].pen.x, 0.0f, 0.01f);
    EXPECT_GT(l.size.x, 40.0f);

    const TextLayout centre = LayoutText(*font, "UP小窝", {200, 100},
                                         {.size = 20, .hAlign = HAlign::Centre, .vAlign = VAlign::Middle});
    EXPECT_NEAR(centre.glyphs[0].pen.x, (200 - l.size.x) / 2, 0.5f);
    EXPECT_NEAR(centre.offset.y, (100 - l.size.y) / 2, 0.5f);
    const TextLayout right = LayoutText(*font, "UP小窝", {200, 100},
                                        {.size = 20, .hAlign = HAlign::Right, .vAlign = VAlign::Bottom});
    EXPECT_NEAR(right.glyphs[0].pen.x, 200 - l.size.x, 0.5f);
    EXPECT_NEAR(right.offset.y + right.size.y, 100.0f, 0.5f);
}

TEST_F(FontTest, WrapsToTheBoxWidthAndScalesWithTheCanvas) {
    // Ten characters of about 20 units each go three to a line of 60, which makes four lines; the
    // check asks for three at least, so it does not hang on exact advances. The box height of 0
    // sets no limit on the lines.
    const TextLayout wrapped = LayoutText(*font, "今天也要努力更新视频", {60, 0}, {.size = 20});
    EXPECT_GE(wrapped.lineCount, 3);
    EXPECT_LE(wrapped.size.x, 60.0f);
    const TextLayout oneLine =
        LayoutText(*font, "今天也要努力更新视频", {60, 0}, {.size = 20, .wrap = false});
    EXPECT_EQ(oneLine.lineCount, 1);
    // Twice the pixels per unit: glyphs rasterised at double size, same size in canvas units.
    const TextLayout sharp = LayoutText(*font, "UP小窝", {0, 0}, {.size = 20}, 2.0f);
    // 20 units at 2 pixels per unit are rasterised at 40 pixels, while size stays in canvas units.
    // The 2-unit tolerance below allows for advances that differ slightly between the two raster
    // sizes.
    EXPECT_EQ(sharp.pixelSize, 40);
    EXPECT_NEAR(sharp.size.x, LayoutText(*font, "UP小窝", {0, 0}, {.size = 20}).size.x, 2.0f);
}

TEST_F(FontTest, DamagedUtf8StillLaysOut) {
    // 0xFF can't occur in UTF-8, and 0xC3 announces a second byte that "(" is not. Each bad byte
    // becomes one U+FFFD, and the "(" must survive instead of being swallowed as part of the
    // broken sequence.
    const TextLayout layout = LayoutText(*font, "a\xFF\xC3(b", {0, 0}, {.size = 16});
    EXPECT_EQ(layout.glyphs.size(), 5u);  // a, U+FFFD, U+FFFD, (, b
}

// Labels at the sizes the site draws them: what does not fit ends with "…", and what is shown is the
// text's own characters from its start, never a part of one.
TEST_F(FontTest, TextPastItsBoxEndsWithAnEllipsis) {
    // The emoji takes four bytes in UTF-8 and the Chinese characters three, so a cut made by bytes
    // rather than by characters would show up in the prefix check below.
    std::string title;
    for (int i = 0; i < 40; ++i) title += "标题😀a";  // 120 code points
    std::string comment;
    for (int i = 0; i < 80; ++i) comment += i % 2 ? "评" : "x";
    struct Case {
        const char* name;
        std::string text;
        glm::vec2 box;
        TextStyle style;
        bool truncated;
    };
    const std::vector<Case> cases = {
        {"title in its input", title, {940, 120}, {.size = 40, .vAlign = VAlign::Middle}, true},
        {"comment on its row", comment, {520, 65}, {.size = 30}, true},
        {"one line, no wrap", title, {300, 0}, {.size = 30, .wrap = false}, true},
        {"two lines kept of many", comment, {400, 90}, {.size = 30}, true},
        {"fits", "上次剪辑：100%", {400, 60}, {.size = 30}, false},
        {"narrower than the ellipsis", "视频", {5, 60}, {.size = 30}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextLayout layout = LayoutText(*font, c.text, c.box, c.style);
        EXPECT_EQ(layout.truncated, c.truncated);
        // The 5-unit box is left out because not even the "…" fits in it at size 30; the other
        // boxes are at least 300 wide.
        if (c.box.x >= 30) EXPECT_LE(layout.size.x, c.box.x + 0.01f);
        // One line is kept even when it is taller than the box, so the height binds only from the
        // second line on. A height of 0 means no limit.
        if (c.box.y > 0) EXPECT_TRUE(layout.lineCount == 1 || layout.size.y <= c.box.y + 0.5f);
        ASSERT_FALSE(layout.glyphs.empty());
        // This compares two booleans, so it fails both for a cut text without the "…" and for a
        // whole text that gained one.
        EXPECT_EQ(layout.glyphs.back().codepoint == U'…', c.truncated);
        std::u32string shown;
        for (const PlacedGlyph& glyph : layout.glyphs) shown += glyph.codepoint;
        if (c.truncated) shown.pop_back();
        std::u32string written = engine::utf8::Decode(c.text);
        std::erase(written, U' ');
        // With the "…" taken off, the remaining code points must be a prefix of the decoded text.
        // If nothing but the "…" was shown, the prefix is empty and the check holds.
        EXPECT_EQ(written.substr(0, shown.size()), shown);
    }
}

// A face of its own per case: the fallback opens only once a code point needs it.
TEST(FontFallback, EveryCharacterIsDrawn) {
    // Counts the pixels with any coverage at size 40, so zero means the character draws nothing.
    const auto ink = [](Font& face, char32_t c) {
        const GlyphBitmap bitmap = face.Rasterise(c, 40);
        return std::count_if(bitmap.coverage.begin(), bitmap.coverage.end(), [](uint8_t v) { return v > 0; });
    };
    auto face = Font::OpenDefault(UPNEST_PACKAGED_DATA_DIR);
    LayoutText(*face, "UP小窝，欢迎！", {0, 0}, {.size = 40});
    // This has to come before the symbols below are rasterised, since they load the fallback, and
    // it is not unloaded again within this test.
    EXPECT_FALSE(face->fallbackLoaded()) << "text the CJK font covers needs no second face";
    // A character that neither face covers is drawn as U+FFFD. A bitmap equal to this one would
    // therefore mean that the fallback did not supply the character, even though there is ink.
    const std::vector<uint8_t> replacement = face->Rasterise(0xFFFD, 40).coverage;
    for (const char32_t c : {U'😀', U'★', U'❤'}) {
        EXPECT_GT(ink(*face, c), 20) << static_cast<uint32_t>(c);
        EXPECT_NE(face->Rasterise(c, 40).coverage, replacement) << static_cast<uint32_t>(c);
    }
    EXPECT_TRUE(face->fallbackLoaded());

    // ❤️ is the heart and a variation selector: one glyph with ink, as wide as the heart alone.
    const auto inked = [&](const TextLayout& layout) {
        // Glyphs with ink are counted instead of entries in the layout, because the variation
        // selector may have an entry of its own that draws nothing.
        return std::count_if(layout.glyphs.begin(), layout.glyphs.end(),
                             [&](const PlacedGlyph& g) { return ink(*face, g.codepoint) > 0; });
    };
    const TextLayout heart = LayoutText(*face, "❤️", {0, 0}, {.size = 40});
    EXPECT_EQ(inked(heart), 1);
    EXPECT_NEAR(heart.size.x, LayoutText(*face, "❤", {0, 0}, {.size = 40}).size.x, 0.01f);
    for (const char32_t mark :
         {char32_t{0x200B}, char32_t{0x200D}, char32_t{0x2060}, char32_t{0xFE0F}, char32_t{0xE0061}}) {
        // Zero-width characters, joiners, variation selectors and tag characters must neither move
        // the pen nor leave a mark; otherwise emoji sequences would show gaps or replacement
        // glyphs between their parts.
        EXPECT_EQ(face->GetGlyphMetrics(mark, 40).advance, 0.0f) << static_cast<uint32_t>(mark);
        EXPECT_EQ(ink(*face, mark), 0) << static_cast<uint32_t>(mark);
    }
    // Private use has no glyph anywhere: the CJK font's replacement character stands in.
    EXPECT_EQ(face->Rasterise(0xE000, 40).coverage, replacement);
    EXPECT_GT(ink(*face, 0xE000), 20);
}

TEST(CameraConvention, IdentityCameraLooksAlongWorldPlusZ) {
    Camera camera;
    camera.aspect = 16.0f / 9.0f;
    camera.nearPlane = 0.5f;
    camera.farPlane = 50.0f;
    const glm::vec4 inCamera = camera.WorldToCamera() * glm::vec4(0, 0, 5, 1);
    EXPECT_NEAR(inCamera.z, -5.0f, 1e-5f);  // camera space looks down -Z
    const glm::vec4 right = camera.WorldToCamera() * glm::vec4(1, 0, 5, 1);
    EXPECT_GT(right.x, 0.0f);  // world +X stays to the right
    // Dividing by w turns clip space into normalised depth, which runs from -1 at the near plane
    // to 1 at the far plane, the OpenGL range.
    const auto clipZ = [&](float distance) {
        const glm::vec4 clip = camera.ViewProjection() * glm::vec4(0, 0, distance, 1);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(clipZ(0.5f), -1.0f, 1e-4f);
    EXPECT_NEAR(clipZ(50.0f), 1.0f, 1e-4f);
    // A moved and turned camera makes the round trip meaningful: with the identity pose, the
    // product would be the identity even if position and rotation were ignored. GLM matrices are
    // indexed by column first, hence [c][r].
    camera.position = {3, 1, -2};
    camera.rotation = RotationFromEulerDegrees({10, 30, 5});
    const glm::mat4 roundTrip = camera.CameraToWorld() * camera.WorldToCamera();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(roundTrip[c][r], c == r ? 1.0f : 0.0f, 1e-5f);
}

TEST(CameraConvention, EulerAnglesTurnAndPitchLikeTheScene) {
    // A yaw of 90 degrees turns +Z into +X. A pitch of 30 degrees gives y = -sin(30°) = -0.5,
    // which the bound of -0.4 below tells apart from an upward tilt.
    const glm::vec3 yawed = RotationFromEulerDegrees({0, 90, 0}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(yawed.x, 1.0f, 1e-5f);
    const glm::vec3 pitched = RotationFromEulerDegrees({30, 0, 0}) * glm::vec3(0, 0, 1);
    EXPECT_LT(pitched.y, -0.4f);  // positive X looks down
    // Straight down is the awkward direction for a look rotation: it is parallel to the vertical
    // axis, so a cross product of the two is zero and gives no sideways axis.
    const glm::vec3 looked = LookRotation({0, -1, 0}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(looked.y, -1.0f, 1e-5f);  // straight down is allowed
}

TEST(Shapes, FrontFacesPointOutward) {
    const std::vector<std::pair<const char*, MeshData>> shapes = {{"box", MakeBox({1, 2, 3})},
                                                                  {"cylinder", MakeCylinder()},
                                                                  {"sphere", MakeSphere()},
                                                                  {"capsule", MakeCapsule()}};
    // The shapes surround the origin, so the centre of a triangle, (a + b + c) / 3, also serves as
    // its outward direction.
    for (const auto& [name, mesh] : shapes) {
        int frontOutside = 0, degenerate = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const glm::vec3 a = mesh.vertices[mesh.indices[i]].position,
                            b = mesh.vertices[mesh.indices[i + 1]].position,
                            c = mesh.vertices[mesh.indices[i + 2]].position;
            const glm::vec3 faceCross = glm::cross(b - a, c - a);
            // A triangle without area has no facing, and the sign of its dot product would be
            // rounding noise. These are counted apart so that the sum below still accounts for
            // every triangle.
            if (glm::length(faceCross) < 1e-7f) ++degenerate;
            // Front faces wind so that the right-handed cross product points into the solid.
            else if (glm::dot(faceCross, (a + b + c) / 3.0f) < 0.0f)
                ++frontOutside;
        }
        EXPECT_EQ(frontOutside + degenerate, static_cast<int>(mesh.triangleCount())) << name;
        for (const Vertex& v : mesh.vertices) EXPECT_GE(glm::dot(v.normal, v.position), -1e-4f) << name;
    }
}

TEST(Shapes, MirroredPartsKeepFacingOutward) {
    MeshData merged;
    // The box is mirrored about its own centre and then moved to x = 5. A scale of -1 on one axis
    // reverses the winding of each triangle, so Append has to turn it back; otherwise the mirrored
    // part would face inward.
    merged.Append(MakeBox(), glm::scale(glm::translate(glm::mat4(1.0f), {5, 0, 0}), {-1, 1, 1}));
    for (size_t i = 0; i < merged.indices.size(); i += 3) {
        const glm::vec3 a = merged.vertices[merged.indices[i]].position,
                        b = merged.vertices[merged.indices[i + 1]].position,
                        c = merged.vertices[merged.indices[i + 2]].position;
        // The centre of the box, (5, 0, 0), is subtracted to get a direction outward from the box
        // instead of from the world origin.
        EXPECT_LT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - glm::vec3(5, 0, 0)), 0.0f);
    }
}

TEST(PngFiles, RoundTripAndRejectDamage) {
    Image image(7, 3, {10, 20, 30, 255});
    // One odd pixel at the end of the first row, with an alpha of 128, would reveal mixed-up rows
    // and columns or a lost alpha channel.
    image.SetPixel(6, 0, {255, 0, 0, 128});
    const std::string path = testing::TempDir() + "round.png";
    ASSERT_TRUE(WritePng(path, image));
    const std::optional<Image> back = ReadPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, image.rgba);

    const std::string damaged = testing::TempDir() + "damaged.png";
    // The eight signature bytes are correct, so the file passes for a PNG at first and has to be
    // rejected for what follows them.
    std::ofstream(damaged, std::ios::binary) << "\x89PNG\r\n\x1a\n garbage";
    EXPECT_FALSE(ReadPng(damaged));
    EXPECT_FALSE(ReadPng("/nonexistent/x.png"));
    EXPECT_FALSE(WritePng("/nonexistent/dir/x.png", image));
}
