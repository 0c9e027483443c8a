// Drawing under a real GL ES 3.0 context (Mesa's software renderer): the library draws through its entry
// points into textures made as the bridge makes them, and the pictures are read back.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <glm/common.hpp>
#include <memory>
#include <thread>

#include "CloudScene.h"
#include "EglContext.h"
#include "gl/CloudRenderer.h"
#include "gl/GlProgram.h"
#include "gl/ShaderSources.h"

namespace cloudlib {
namespace {

namespace fs = std::filesystem;
using test::CloudCamera;
using test::HostTextures;

constexpr int kWidth = 160, kHeight = 90;
// The baked test cloud: one solid cuboid in the middle of the box (0,0,0)-(2048,256,2048).
const glm::vec3 kCuboidLo(768, 32, 768), kCuboidHi(1280, 224, 1280);

// Slab test: a and b hold the distances at which the ray crosses the two planes of each axis, and
// the ray hits if its last entry comes no later than its first exit. From (1024, 128, -500) along
// (0, 0, 1), the cuboid's z planes are at 1268 and 1780; the zero x and y components give minus
// and plus infinity, which don't narrow the range, so it hits. The direction needn't be a unit
// vector. Distances may be negative, so it suits views that face the box.
bool RayHitsBox(glm::vec3 origin, glm::vec3 direction, glm::vec3 lo, glm::vec3 hi) {
    const glm::vec3 a = (lo - origin) / direction, b = (hi - origin) / direction;
    const glm::vec3 near = glm::min(a, b), far = glm::max(a, b);
    return std::max({near.x, near.y, near.z}) <= std::min({far.x, far.y, far.z});
}

// The GL context and the baked shape are made once for the suite and shared by its tests. The
// library keeps its textures and parameters between calls, so each test ends with a release.
class DrawTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        context_ = new test::EglContext;
        // The process ID keeps test processes that run at the same time out of each other's files.
        dir_ = fs::temp_directory_path() / ("cloudlib_draw_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        ASSERT_TRUE(test::BakeCuboidShape(shapePath(), kCuboidLo, kCuboidHi));
    }
    static void TearDownTestSuite() {
        fs::remove_all(dir_);
        delete context_;
    }
    // A context that couldn't be made fails each test here, with its reason, before any GL call of
    // the test body.
    void SetUp() override { ASSERT_TRUE(context_->ok()) << context_->problem(); }
    // Without this the next test would start with the last one's textures;
    // CallsOutOfOrderDrawNothingAndSayWhy needs a library that has none.
    void TearDown() override { ReleaseSource(); }

    static std::string shapePath() { return (dir_ / "cuboid.bin").string(); }
    static std::string noisePath() { return CLOUDLIB_TEST_NOISE; }

    static VolumeRenderParas Record(const CloudCamera& camera = {}, int width = kWidth,
                                    int height = kHeight) {
        VolumeRenderParas p = test::MakeRecord(camera, width, height, noisePath(), shapePath());
        // The height of the box the cuboid was baked over. Set before FitShapeToBox, so that the
        // tiling is fitted to the final box.
        p.cloudSize[1] = 256;
        test::FitShapeToBox(p);
        return p;
    }

    // Frames through the entry points, as the bridge runs them: parameters, then the render event.
    static std::vector<glm::vec4> DrawFrames(HostTextures& textures, VolumeRenderParas paras, int frames) {
        // The pointers carry GL texture names, not addresses; uintptr_t widens the 32-bit name to
        // pointer size.
        SetTextureFromVessa(reinterpret_cast<void*>(uintptr_t(textures.cloud())),
                            reinterpret_cast<void*>(uintptr_t(textures.depth())), textures.width(),
                            textures.height());
        for (int i = 0; i < frames; ++i) {
            SetRenderParasFromVessa(&paras);
            // The event runs on the calling thread, so the picture can be read as soon as the loop
            // ends.
            GetRenderEventFunc()(CLOUDLIB_EVENT_DRAW);
        }
        return textures.ReadClouds();
    }

    static glm::vec4 At(const std::vector<glm::vec4>& pixels, int x, int y) {
        // Rows count from the bottom and are kWidth long, so this fits only pictures of that
        // width: (3, 2) is element 2 * 160 + 3 = 323.
        return pixels[size_t(y) * kWidth + x];
    }

    // Whether pixel (x, y)'s ray passes through the cuboid grown (or shrunk) by `margin` on every side.
    static bool SeesCuboid(int x, int y, float margin) {
        // The default camera, so the answer holds only for pictures drawn with Record()'s default
        // view.
        const CloudCamera camera;
        // A margin of -64 shrinks the cuboid to (832, 96, 832)-(1216, 160, 1216); +64 grows it to
        // (704, -32, 704)-(1344, 288, 1344).
        return RayHitsBox(camera.position, test::PixelRay(camera, kWidth, kHeight, float(x), float(y)),
                          kCuboidLo - margin, kCuboidHi + margin);
    }

    static test::EglContext* context_;
    static fs::path dir_;
};

test::EglContext* DrawTest::context_ = nullptr;
fs::path DrawTest::dir_;

TEST_F(DrawTest, CloudsWhereTheShapeIsAndTransparentElsewhere) {
    HostTextures textures(kWidth, kHeight);
    // A pixel gets a fresh visit within four frames, so eight give two visits.
    const std::vector<glm::vec4> picture = DrawFrames(textures, Record(), 8);
    int core = 0, clear = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const glm::vec4 p = At(picture, x, y);
            // Pixels that see the shrunken cuboid must be cloudy, those that miss the grown one
            // must be empty. The band between the two is the cloud's edge and is not judged.
            if (SeesCuboid(x, y, -64)) {
                ++core;
                EXPECT_GT(p.a, 0.5f) << x << "," << y;
                EXPECT_GT(p.r + p.g + p.b, 0.05f) << x << "," << y;
            } else if (!SeesCuboid(x, y, 64)) {
                ++clear;
                // Exactly zero in colour too: the clouds are premultiplied, so any leftover colour
                // would be added to the scene. ASSERT ends the test at the first bad pixel instead
                // of listing thousands.
                ASSERT_EQ(p, glm::vec4(0)) << x << "," << y;
            }
        }
    // Guards against a test that passes because hardly any pixel fell into a group; the second
    // bound is 7200 of the 14400 pixels.
    EXPECT_GT(core, 50);
    EXPECT_GT(clear, kWidth * kHeight / 2);
}

TEST_F(DrawTest, SceneDepthInFrontOfTheBoxHidesIt) {
    HostTextures textures(kWidth, kHeight);
    // A wall 1000 units ahead over the left half; sky (the far plane) over the right half.
    textures.FillDepth([](int x, int) { return x < kWidth / 2 ? 1000.0f : 5000.0f; });
    // The camera stands at z = -500 looking along +z, so eye depth 1000 is the plane z = 500. That
    // lies inside the box, which begins at z = 0, but ahead of the cuboid's front at 768 (depth
    // 1268). The march must therefore stop at the wall before it meets any cloud.
    const std::vector<glm::vec4> picture = DrawFrames(textures, Record(), 8);
    int visible = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (x < kWidth / 2)
                ASSERT_EQ(At(picture, x, y).a, 0.0f) << x << "," << y;
            else if (SeesCuboid(x, y, -64))
                visible += At(picture, x, y).a > 0.5f;
        }
    // Only the right half can count here, so the bound is half the 50 asked of a whole picture.
    EXPECT_GT(visible, 25);
}

TEST_F(DrawTest, DownSampleTwoLooksLikeDownSampleOne) {
    HostTextures textures(kWidth, kHeight);
    VolumeRenderParas paras = Record();
    const std::vector<glm::vec4> full = DrawFrames(textures, paras, 64);
    paras.downSample = 2;
    // Nothing is released in between, so the library also meets a change of downSample from one
    // frame to the next.
    const std::vector<glm::vec4> half = DrawFrames(textures, paras, 64);
    // A mean of three steps on an 8-bit scale.
    EXPECT_LT(test::MeanAbsoluteError(full, half), 3.0 / 255.0);
}

// The real pass, once a still view at a fixed time has converged, against the plain full-size march.
TEST_F(DrawTest, ConvergedRealPassMatchesTheNaivePass) {
    HostTextures textures(kWidth, kHeight);
    VolumeRenderParas paras = Record();
    // Driven directly rather than through the entry points, because the test chooses the march
    // mode itself.
    CloudRenderer renderer({textures.cloud(), textures.depth(), kWidth, kHeight});
    renderer.Draw(paras, MarchMode::Naive);
    // Read back at once: the real pass draws into the same cloud texture.
    const std::vector<glm::vec4> naive = textures.ReadClouds();
    // At one fresh visit in four frames, 128 frames give a pixel 32 visits.
    for (int i = 0; i < 128; ++i) renderer.Draw(paras, MarchMode::Real);
    const std::vector<glm::vec4> real = textures.ReadClouds();
    const double error = test::MeanAbsoluteError(naive, real);
    // Goes into the test report in 8-bit steps, so that a drift below the limit can be seen as
    // well.
    RecordProperty("mean_absolute_error_255", std::to_string(error * 255));
    EXPECT_LT(error, 2.0 / 255.0);
    // The picture must also be cheaper: fewer than an eighth of the naive pass's samples per
    // pixel.
    EXPECT_LT(renderer.MeasureSamplesPerPixel(paras, MarchMode::Real),
              renderer.MeasureSamplesPerPixel(paras, MarchMode::Naive) / 8);
}

// After the camera turns, the history is reprojected: four frames later (one fresh visit of every pixel)
// the picture is close to the naive one of the new view, and far closer than the old view's picture.
TEST_F(DrawTest, TurningTheCameraReprojectsTheHistory) {
    HostTextures textures(kWidth, kHeight);
    CloudRenderer renderer({textures.cloud(), textures.depth(), kWidth, kHeight});
    CloudCamera camera;
    for (int i = 0; i < 64; ++i) renderer.Draw(Record(camera), MarchMode::Real);
    const std::vector<glm::vec4> before = textures.ReadClouds();
    camera.target.x += 120;  // about four degrees to the side
    // The reference for the new view. It overwrites the cloud texture, which is why the old view's
    // picture was read first.
    renderer.Draw(Record(camera), MarchMode::Naive);
    const std::vector<glm::vec4> naive = textures.ReadClouds();
    // Draws the old view again, so that the history and the texture hold it when the turn comes.
    // `camera` has already turned, hence a fresh CloudCamera.
    for (int i = 0; i < 64; ++i) renderer.Draw(Record(CloudCamera{}), MarchMode::Real);
    for (int i = 0; i < 4; ++i) renderer.Draw(Record(camera), MarchMode::Real);
    const std::vector<glm::vec4> after = textures.ReadClouds();
    const double error = test::MeanAbsoluteError(after, naive);
    EXPECT_LT(error, 3.0 / 255.0);
    // The absolute limit alone could be met if the two views hardly differed. The old picture must
    // be more than three times as far off, which shows that the history really followed the turn.
    EXPECT_LT(error * 3, test::MeanAbsoluteError(before, naive));
}

// Sudden turns (sitting down, standing up, a half turn in one frame): the first frame of the new view shows
// no cloud where its rays miss the box, whatever the history held.
TEST_F(DrawTest, ASuddenTurnAwayFromTheBoxLeavesNoGhostClouds) {
    struct Turn {
        const char* name;
        glm::vec3 target;  // the new view's target, seen from the camera's position
    };
    const CloudCamera before;
    // The target mirrored through the camera: (1024, 128, 1024) becomes (1024, 128, -2024).
    // Lowering it by 800 tilts the view about 28 degrees, and with half the field of view, 30
    // degrees, the rays still head towards negative z. The box starts at z = 0, so no ray of the
    // three views meets it and the whole picture must be empty.
    const glm::vec3 back = before.position - (before.target - before.position);
    for (const Turn& turn :
         {Turn{"half turn", back}, Turn{"half turn, looking down", back - glm::vec3(0, 800, 0)},
          Turn{"half turn, looking up", back + glm::vec3(0, 400, 0)}}) {
        // New textures and a new renderer for each turn, so that no history carries over from the
        // turn before.
        HostTextures textures(kWidth, kHeight);
        CloudRenderer renderer({textures.cloud(), textures.depth(), kWidth, kHeight});
        for (int i = 0; i < 64; ++i) renderer.Draw(Record(before), MarchMode::Real);
        CloudCamera after = before;
        after.target = turn.target;
        // One frame only. A fresh visit of every pixel takes four, so the pass has to reject old
        // history here and can't count on having marched each pixel anew.
        renderer.Draw(Record(after), MarchMode::Real);
        const std::vector<glm::vec4> picture = textures.ReadClouds();
        int ghosts = 0;
        for (const glm::vec4& p : picture) ghosts += p.a > 0.0f;
        EXPECT_EQ(ghosts, 0) << turn.name;
    }
}

// The bridge's two threads: textures and parameters from the main thread while a rendering thread, with a
// context of its own, runs the render events; the release from the main thread takes effect at the rendering
// thread's next event.
TEST_F(DrawTest, ParametersCrossFromTheMainThreadToTheRenderingThread) {
    // The phases order the two threads: 1, the textures exist; 2, textures and parameters are
    // handed over; 3, the frames are drawn and read; 4, the release is requested. cloud and depth
    // are plain variables, written before the store of 1 and read after a load has seen it, so
    // they need no lock.
    std::atomic<int> phase{0};
    GLuint cloud = 0, depth = 0;
    std::vector<glm::vec4> picture;
    // Waits for at least p, so a phase that has already moved on doesn't block.
    auto waitFor = [&](int p) {
        while (phase.load() < p) std::this_thread::yield();
    };
    std::thread rendering([&] {
        test::EglContext context(*context_, 0);
        // Declared after the context, so the textures are destroyed first, while their context
        // still exists.
        HostTextures textures(kWidth, kHeight);
        cloud = textures.cloud();
        depth = textures.depth();
        phase = 1;
        waitFor(2);
        for (int i = 0; i < 24; ++i) GetRenderEventFunc()(CLOUDLIB_EVENT_DRAW);
        picture = textures.ReadClouds();
        phase = 3;
        // Keeps the context alive until the release is requested; the event after it is the last
        // chance to free the library's objects in the context that owns them.
        waitFor(4);
        GetRenderEventFunc()(CLOUDLIB_EVENT_DRAW);  // frees the library's objects of this context
    });
    waitFor(1);
    SetTextureFromVessa(reinterpret_cast<void*>(uintptr_t(cloud)), reinterpret_cast<void*>(uintptr_t(depth)),
                        kWidth, kHeight);
    VolumeRenderParas paras = Record();
    SetRenderParasFromVessa(&paras);
    phase = 2;
    ::testing::internal::CaptureStderr();
    while (phase.load() < 3) SetRenderParasFromVessa(&paras);  // a new record all the time the frames run
    // Only after phase 3, since an earlier release would take the textures away from events still
    // to come. It must also precede phase 4, or the last event could run with nothing yet to free.
    ReleaseSource();
    phase = 4;
    rendering.join();
    ::testing::internal::GetCapturedStderr();
    // The records sent during the frames equal the first one, so the picture is the usual view
    // whichever of them a frame used.
    int core = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (SeesCuboid(x, y, -64)) core += At(picture, x, y).a > 0.5f;
    EXPECT_GT(core, 50);
}

TEST_F(DrawTest, MissingShapeFileGivesTransparentCloudsAndOneLogLine) {
    HostTextures textures(kWidth, kHeight);
    // Starts opaque magenta: zeros afterwards prove that the library cleared the texture and
    // didn't merely skip the draw.
    textures.FillClouds(glm::vec4(1, 0, 1, 1));
    VolumeRenderParas paras = Record();
    const std::string missing = (dir_ / "missing.bin").string();
    // shapePath is a fixed array; snprintf cuts a longer path and still ends it with a null. A cut
    // path would then fail the search for the full name in the log.
    std::snprintf(paras.shapePath, sizeof paras.shapePath, "%s", missing.c_str());
    ::testing::internal::CaptureStderr();
    const std::vector<glm::vec4> picture = DrawFrames(textures, paras, 5);
    const std::string log = ::testing::internal::GetCapturedStderr();
    for (const glm::vec4& p : picture) ASSERT_EQ(p, glm::vec4(0));
    // One line for five frames: the same missing file must not be reported again on each frame.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(missing), std::string::npos) << log;
}

TEST_F(DrawTest, DamagedOrMismatchedInputsGiveTransparentClouds) {
    HostTextures textures(kWidth, kHeight);
    const std::string damaged = (dir_ / "damaged.bin").string();
    // A copy, because the other tests share the intact file.
    fs::copy_file(shapePath(), damaged, fs::copy_options::overwrite_existing);
    // One byte short, so everything before the end still reads as a valid shape and only the
    // length gives the damage away.
    fs::resize_file(damaged, fs::file_size(damaged) - 1);
    struct Case {
        const char* name;
        std::function<void(VolumeRenderParas&)> spoil;
    };
    // Each case spoils a single field of a fresh record, so a failure points at that input alone.
    const Case cases[] = {
        {"damaged shape",
         [&](VolumeRenderParas& p) { std::snprintf(p.shapePath, 128, "%s", damaged.c_str()); }},
        {"shape given as noise",
         [&](VolumeRenderParas& p) { std::snprintf(p.noisePath, 128, "%s", shapePath().c_str()); }},
        {"not finite", [](VolumeRenderParas& p) { p.cameraInvProjection[0] = NAN; }},
    };
    for (const Case& c : cases) {
        textures.FillClouds(glm::vec4(1));
        VolumeRenderParas paras = Record();
        c.spoil(paras);
        ::testing::internal::CaptureStderr();
        for (const glm::vec4& p : DrawFrames(textures, paras, 2)) ASSERT_EQ(p, glm::vec4(0)) << c.name;
        // Asks only that something was logged; the wording is left open.
        EXPECT_NE(::testing::internal::GetCapturedStderr(), "") << c.name;
    }
}

TEST_F(DrawTest, CallsOutOfOrderDrawNothingAndSayWhy) {
    HostTextures textures(kWidth, kHeight);
    textures.FillClouds(glm::vec4(1));
    ::testing::internal::CaptureStderr();
    // Relies on the release at the end of the test before; with textures still set, the first
    // message wouldn't appear.
    GetRenderEventFunc()(CLOUDLIB_EVENT_DRAW);  // no textures yet
    SetTextureFromVessa(reinterpret_cast<void*>(uintptr_t(textures.cloud())),
                        reinterpret_cast<void*>(uintptr_t(textures.depth())), kWidth, kHeight);
    GetRenderEventFunc()(CLOUDLIB_EVENT_DRAW);  // no parameters yet: transparent
    GetRenderEventFunc()(7);                    // no such event
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("before SetTextureFromVessa"), std::string::npos) << log;
    EXPECT_NE(log.find("before SetRenderParasFromVessa"), std::string::npos) << log;
    EXPECT_NE(log.find("unknown render event 7"), std::string::npos) << log;
    // The white fill goes at the second event, which knows the textures but has no parameters. The
    // first had no textures to clear.
    for (const glm::vec4& p : textures.ReadClouds()) ASSERT_EQ(p, glm::vec4(0));
}

TEST_F(DrawTest, HostGlStateIsLeftAsItWas) {
    HostTextures textures(kWidth, kHeight);
    GLuint hostFramebuffer, hostTexture;
    glGenFramebuffers(1, &hostFramebuffer);
    glGenTextures(1, &hostTexture);
    // Bound to both the draw and the read target; only the draw binding is checked below.
    glBindFramebuffer(GL_FRAMEBUFFER, hostFramebuffer);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, hostTexture);
    // Unusual values, a texture unit other than 0 and an offset viewport, so that state reset to
    // defaults would be noticed.
    glViewport(3, 4, 50, 60);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // DrawFrames also reads the picture back, so ReadClouds has to leave this state alone as well.
    DrawFrames(textures, Record(), 2);
    GLint framebuffer = 0, active = 0, texture = 0, viewport[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    // Reports the binding of the active unit, so it matches only if unit 2 is active again and
    // still holds the host's texture.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(GLuint(framebuffer), hostFramebuffer);
    EXPECT_EQ(active, GL_TEXTURE2);
    EXPECT_EQ(GLuint(texture), hostTexture);
    EXPECT_EQ(viewport[0], 3);
    EXPECT_EQ(viewport[3], 60);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    // The context is shared by the suite, so the state is put back for the tests that follow.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &hostFramebuffer);
    glDeleteTextures(1, &hostTexture);
}

// The two shaders shipped for the host keep the agreement: the depth pass writes linear eye depth, the
// blend puts premultiplied clouds over the scene by their opacity.
TEST_F(DrawTest, ShippedShadersKeepTheAgreement) {
    // Runs one shader over a 4x4 target of the given format and returns pixel (1, 1). One pixel is
    // enough, as the inputs have a single value throughout.
    auto runPass = [](const char* fragment, GLenum format,
                      std::initializer_list<std::pair<const char*, GLuint>> inputs,
                      const std::function<void(GlProgram&)>& uniforms) {
        GlProgram program;
        std::string log;
        EXPECT_TRUE(program.Build(shaders::kFullScreenVert, fragment, log)) << log;
        GLuint target, framebuffer, vertexArray;
        glGenTextures(1, &target);
        glBindTexture(GL_TEXTURE_2D, target);
        // ES 3.0 can render to float formats only through an extension, which the context has to
        // offer.
        glTexStorage2D(GL_TEXTURE_2D, 1, format, 4, 4);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        // No attributes are set up, so the vertex shader has to derive the triangle's three
        // corners from the vertex index.
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        glViewport(0, 0, 4, 4);
        glUseProgram(program.id());
        int unit = 0;
        for (const auto& [name, texture] : inputs) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, texture);
            // Inputs take texture units 0, 1, ... in list order; the sampler gets the unit's
            // number, not the texture's name.
            program.SetInt(name, unit++);
        }
        uniforms(program);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glm::vec4 pixel;
        // For a one-channel target green and blue read as 0 and alpha as 1, so only the red value
        // means anything there.
        glReadPixels(1, 1, 1, 1, GL_RGBA, GL_FLOAT, &pixel);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &target);
        glDeleteVertexArrays(1, &vertexArray);
        return pixel;
    };
    auto solid = [](GLenum format, GLenum layout, glm::vec4 value) {
        GLuint texture;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, 4, 4);
        // R32F can't be filtered linearly in ES 3.0; with the default filters the texture would
        // count as incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        std::vector<glm::vec4> pixels(16, value);
        std::vector<float> reds(16, value.r);
        // With GL_RED the upload reads one float per texel, hence the separate vector of reds.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 4, layout, GL_FLOAT,
                        layout == GL_RED ? (void*)reds.data() : (void*)pixels.data());
        return texture;
    };
    // Window depth 0.99 with near 0.3 and far 1000: eye depth 2nf / (f + n - z (f - n)), z = 2d - 1.
    const GLuint depthBuffer = solid(GL_R32F, GL_RED, glm::vec4(0.99f));
    const float n = 0.3f, f = 1000.0f, z = 2 * 0.99f - 1;
    const glm::vec4 depth = runPass(shaders::kDepthPassFrag, GL_R16F, {{"_CameraDepthTexture", depthBuffer}},
                                    [&](GlProgram& p) { glUniform2f(p.Uniform("_ClipPlanes"), n, f); });
    // z is 0.98, so the expected depth is 600 / (1000.3 - 0.98 * 999.7), about 29.1. Half floats
    // near 29 are 1/64 apart, so the tolerance is about three steps.
    EXPECT_NEAR(depth.r, 2 * n * f / (f + n - z * (f - n)), 0.05f);

    const GLuint scene = solid(GL_RGBA16F, GL_RGBA, glm::vec4(0.8f, 0.6f, 0.4f, 1));
    const GLuint clouds = solid(GL_RGBA16F, GL_RGBA, glm::vec4(0.2f, 0.1f, 0.0f, 0.5f));
    const glm::vec4 composed = runPass(shaders::kCloudBlendFrag, GL_RGBA16F,
                                       {{"_MainTex", scene}, {"_CloudTexture", clouds}}, [](GlProgram&) {});
    // Red is 0.8 * 0.5 + 0.2 = 0.6. A blend that multiplied the premultiplied cloud colour by its
    // opacity again would give 0.5 and fail.
    EXPECT_NEAR(composed.r, 0.8f * 0.5f + 0.2f, 2e-3f);
    EXPECT_NEAR(composed.g, 0.6f * 0.5f + 0.1f, 2e-3f);
    EXPECT_NEAR(composed.b, 0.4f * 0.5f, 2e-3f);
    const GLuint made[] = {depthBuffer, scene, clouds};
    glDeleteTextures(3, made);
}

}  // namespace
}  // namespace cloudlib
