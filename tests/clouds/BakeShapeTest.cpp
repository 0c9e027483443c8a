// The shape baker over built-in shapes, baking through the real library into a packaged folder of the
// test's own.
#include <filesystem>

#include "clouds/BakeShape.h"
#include "clouds/CloudLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Storage.h"
#include "tests/clouds/CloudsFixture.h"

namespace {

using engine::MeshRenderer;
using volumeCloud::BakeShape;

// Each test sets up a scene through StartBaker, calls Bake() on the returned component, then
// checks the arrays it passed to the library, the log lines and the file under packaged().
class BakeShapeTest : public CloudsFixture {
protected:
    // A baker with one renderer per entry under it, in order.
    struct Part {
        MeshRenderer::Shape shape;
        glm::vec3 position;
        // `enabled` switches the renderer component and `active` the whole object. They are
        // separate because the bake finds a disabled renderer and skips it, but never finds one on
        // an inactive object.
        bool enabled = true;
        bool active = true;
    };
    // The scene must be built before this returns, since the lambda holds `parts` by reference and
    // the lookup below dereferences its result. The returned baker belongs to the scene in app_,
    // so it must not be used after another Start.
    BakeShape& StartBaker(const std::vector<Part>& parts) {
        Start([&](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("Baker");
            root.AddComponent<BakeShape>();
            for (const Part& part : parts) {
                engine::GameObject& object = scene.CreateObject("Part", &root.transform());
                object.transform().localPosition = part.position;
                auto& renderer = object.AddComponent<MeshRenderer>();
                renderer.shape = part.shape;
                renderer.SetEnabled(part.enabled);
                object.SetActive(part.active);
            }
        });
        return *scene().FindObjectOfType<BakeShape>();
    }
};

TEST_F(BakeShapeTest, MeshesMergeIntoWorldSpaceWithTheLaterIndicesShifted) {
    // A plane and a quad: 4 vertices and 6 indices each.
    BakeShape& baker =
        StartBaker({{MeshRenderer::Shape::Plane, {100, 0, 0}}, {MeshRenderer::Shape::Quad, {0, 50, 0}}});
    baker.bakedShapeName = "merged";
    EXPECT_EQ(baker.Bake(), CLOUDLIB_BAKE_OK);
    // Two meshes of 4 vertices with 3 floats each give 24, and two of 6 indices give 12.
    ASSERT_EQ(baker._inputData.vDatasLength, 24);
    ASSERT_EQ(baker._inputData.fDatasLength, 12);
    // Indices are kept as floats. The plane's stay below 4, while the quad's move up by the
    // plane's 4 vertices into 4 to 7.
    for (int k = 0; k < 6; ++k) {
        EXPECT_LT(baker.fDatas[k], 4.0f);
        EXPECT_GE(baker.fDatas[6 + k], 4.0f);
        EXPECT_LT(baker.fDatas[6 + k], 8.0f);
    }
    // Vertex v starts at float 3 * v and the quad's vertices follow the plane's, so its first y is
    // at 3 * 4 + 1 = 13. The tolerance leaves room for each mesh's own extent around its object.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(baker.vDatas[3 * i], 100.0f, 0.5f) << "the plane under its object's matrix";
        EXPECT_NEAR(baker.vDatas[3 * (4 + i) + 1], 50.0f, 0.5f) << "the quad under its object's matrix";
    }
    // The test sets neither size nor box, so these are the baker's defaults reaching the record.
    EXPECT_EQ(baker._inputData.volumeSize[0], 128);
    EXPECT_EQ(baker._inputData.maxBox[1], 256.0f);
    EXPECT_TRUE(std::filesystem::exists(packaged() + "/clouds/merged.bin"));
    EXPECT_TRUE(HasLogLine("savePath = " + packaged() + "/clouds/merged.bin"));
}

TEST_F(BakeShapeTest, TheTriangleCountAndTheRenderersLeftOut) {
    BakeShape& baker = StartBaker({{MeshRenderer::Shape::Box, {1000, 100, 1000}},
                                   {MeshRenderer::Shape::Plane, {1000, 100, 1000}},
                                   {MeshRenderer::Shape::Sphere, {900, 100, 900}, false, true},
                                   {MeshRenderer::Shape::Sphere, {900, 100, 900}, true, false}});
    baker.Bake();
    // 42 indices at three per triangle make 14.
    EXPECT_TRUE(HasLogLine("total triangles num: 14"));  // 36 + 6 indices
    EXPECT_TRUE(HasLogLine("mrs.Length = 3"));           // the inactive object is not even found
    // Three renderers were found and the disabled sphere dropped. The assertion is fatal because
    // the next line indexes the second entry.
    ASSERT_EQ(baker.bakedRenderers.size(), 2u);
    EXPECT_EQ(baker.bakedRenderers[1]->shape, MeshRenderer::Shape::Plane);
}

// The only renderer is disabled, so the library is called with zero vertex floats. It still
// returns OK and a file is written.
TEST_F(BakeShapeTest, WithoutRenderersTheBakeStillRunsAfterAWarning) {
    BakeShape& baker = StartBaker({{MeshRenderer::Shape::Box, {0, 0, 0}, false, true}});
    EXPECT_EQ(baker.Bake(), CLOUDLIB_BAKE_OK);
    EXPECT_TRUE(HasLogLine("there is not any valid children exists"));
    EXPECT_TRUE(HasLogLine("get child renderers false!"));
    EXPECT_EQ(baker._inputData.vDatasLength, 0);
    EXPECT_TRUE(std::filesystem::exists(baker.SavePath()));
}

// The library's result is logged, and a path outside ASCII reaches the library as its UTF-8 bytes.
TEST_F(BakeShapeTest, TheResultIsLoggedAndAUtf8PathIsKept) {
    BakeShape& baker = StartBaker({{MeshRenderer::Shape::Box, {1000, 100, 1000}}});
    baker.bakedShapeName = "云朵";
    EXPECT_EQ(baker.Bake(), CLOUDLIB_BAKE_OK);
    // u8path reads the bytes as UTF-8 whatever the platform's narrow encoding is.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(packaged() + "/clouds/云朵.bin")));
    EXPECT_TRUE(HasLogLine("BakeMultiMesh returned 0"));
    // One zero dimension is enough for the library to refuse the record, and the log line then
    // names the path as well.
    baker.dimensions = {0, 32, 128};
    EXPECT_EQ(baker.Bake(), CLOUDLIB_BAKE_BAD_ARGUMENTS);
    EXPECT_TRUE(HasLogLine("BakeMultiMesh returned 1 for " + packaged() + "/clouds/云朵.bin"));
}

}  // namespace
