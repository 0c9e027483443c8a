// Baking triangles into the shape's signed distance field, through BakeMultiMesh as a host calls it and
// through the distance field directly where a grid in memory shows the fault better.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <glm/geometric.hpp>

#include "CloudMesh.h"
#include "TestMeshes.h"
#include "VolumeFile.h"
#include "bake/ClosestPoint.h"
#include "bake/DistanceField.h"
#include "bake/InternalTriangles.h"
#include "bake/RowCrossing.h"
#include "bake/TriangleBvh.h"
#include "cloudlib/VessaPluginAdaptive.h"

namespace cloudlib {
namespace {

namespace fs = std::filesystem;
using test::BakeRecord;

BakeGrid Grid(glm::vec3 lo, glm::vec3 hi, glm::uvec3 cells) { return {lo, hi, cells}; }

// Checks every cell against the true signed distance: within `tolerance` near the surface, within the
// promised slack farther out, and on the right side wherever the true distance is clearly non-zero.
template <typename TrueDistance>
void ExpectField(const std::vector<float>& baked, const BakeGrid& grid, TrueDistance truth, float tolerance) {
    const glm::vec3 cell = grid.cellSize();
    const float exactWithin = kExactCells * std::max({cell.x, cell.y, cell.z});
    const float farTolerance = tolerance + kFarSlackCells * std::min({cell.x, cell.y, cell.z});
    int wrong = 0;
    for (uint32_t z = 0; z < grid.cells.z; ++z)
        for (uint32_t y = 0; y < grid.cells.y; ++y)
            for (uint32_t x = 0; x < grid.cells.x; ++x) {
                const float expected = truth(grid.CellCentre(x, y, z));
                const float got = baked[grid.CellIndex(x, y, z)];
                const float allowed = std::abs(expected) < exactWithin ? tolerance : farTolerance;
                const bool ok = std::abs(got - expected) <= allowed &&
                                (std::abs(expected) <= tolerance || (got < 0) == (expected < 0));
                if (!ok && ++wrong <= 5)
                    ADD_FAILURE() << "cell " << x << "," << y << "," << z << ": " << got << " vs "
                                  << expected;
            }
    EXPECT_EQ(wrong, 0);
}

TEST(DistanceField, CubeMatchesItsExactDistanceInsideAndOut) {
    const glm::vec3 lo(-1, -1, -1), hi(1, 1, 1);
    // Centres at odd multiples of 1/8: many rows run exactly through the faces' diagonals.
    const BakeGrid grid = Grid({-2, -2, -2}, {2, 2, 2}, {16, 16, 16});
    ExpectField(
        BakeSignedDistance(test::MakeBoxMesh(lo, hi), grid), grid,
        [&](glm::vec3 p) { return test::BoxDistance(p, lo, hi); }, 1e-4f);
}

// Centroids that tie along the axis the hierarchy splits: a box split into thousands of triangles on a
// regular pattern, and forty copies of a box on top of each other (every key the same).
TEST(DistanceField, CentroidsThatTieStillGiveTheExactBox) {
    const glm::vec3 lo(-1, -1, -1), hi(1, 1, 1);
    const BakeGrid grid = Grid({-2, -2, -2}, {2, 2, 2}, {16, 16, 16});
    TriangleMesh split = test::MakeBoxMesh(lo, hi), stacked = split;
    for (int i = 0; i < 10; ++i) split = SplitEveryTriangle(split);
    for (int i = 1; i < 40; ++i) stacked = test::Merge(stacked, test::MakeBoxMesh(lo, hi));
    for (const TriangleMesh* mesh : {&split, &stacked}) {
        SCOPED_TRACE(mesh->triangles.size());
        ExpectField(
            BakeSignedDistance(*mesh, grid), grid, [&](glm::vec3 p) { return test::BoxDistance(p, lo, hi); },
            1e-4f);
    }
}

// Centroids spread over many scales, each triangle twice as far out as the one before: splits at the middle
// of their extent then peel off one triangle a level. The hierarchy must stay shallow enough for its search
// (which holds the pending nodes of one path) and the search exact.
TEST(TriangleBvh, LopsidedSplitsStayShallowAndExact) {
    std::vector<glm::vec3> vertices;
    std::vector<glm::uvec3> triangles;
    for (uint32_t i = 0; i < 120; ++i) {
        const float x = std::ldexp(1.0f, int(i) - 60);
        vertices.insert(vertices.end(), {{x, 0, 0}, {x, x, 0}, {x, 0, x}});
        triangles.push_back({3 * i, 3 * i + 1, 3 * i + 2});
    }
    const TriangleBvh bvh(vertices, triangles);
    for (uint32_t i = 0; i < 120; i += 7) {
        const glm::vec3 p = vertices[3 * i] * glm::vec3(1.25f, -0.5f, 0.5f);
        float truth = INFINITY;
        for (const glm::uvec3& t : triangles)
            truth =
                std::min(truth, SquaredDistanceToTriangle(p, vertices[t.x], vertices[t.y], vertices[t.z]));
        EXPECT_FLOAT_EQ(bvh.Nearest(p, INFINITY, TriangleBvh::kNone).distance, std::sqrt(truth)) << i;
    }
}

// Triangles without area, one with its corners on a segment and one with all three at a point, are measured
// as the segment and the point: the search's cheap rejections must not drop them. (Far from them the
// handed-on distances of two such unlike shapes may be a cell too large, never too small.)
TEST(DistanceField, TrianglesWithoutAreaAreMeasuredAsTheirSegmentAndPoint) {
    const glm::vec3 a(-1.1f, -0.3f, 0.2f), b(1.2f, 0.4f, -0.5f), point(0.5f, -1.2f, 1.3f);
    TriangleMesh mesh;
    mesh.vertices = {a, b, (a + b) * 0.5f, point};
    mesh.triangles = {{0, 1, 2}, {3, 3, 3}};
    const BakeGrid grid = Grid({-2, -2, -2}, {2, 2, 2}, {16, 16, 16});
    const std::vector<float> baked = BakeSignedDistance(mesh, grid);
    for (uint32_t z = 0; z < 16; ++z)
        for (uint32_t y = 0; y < 16; ++y)
            for (uint32_t x = 0; x < 16; ++x) {
                const glm::vec3 p = grid.CellCentre(x, y, z);
                const float along = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
                const float truth = std::min(glm::distance(p, a + along * (b - a)), glm::distance(p, point));
                const float got = baked[grid.CellIndex(x, y, z)];
                if (truth < kExactCells * 0.25f)
                    EXPECT_NEAR(got, truth, 1e-4f) << x << "," << y << "," << z;
                else
                    EXPECT_GE(got, truth - 1e-4f) << x << "," << y << "," << z;
            }
}

TEST(DistanceField, SphereIsWithinATenthOfACellOfTheTrueSphereNearItsSurface) {
    const BakeGrid grid = Grid({-2, -1.5f, -2}, {2, 1.5f, 2}, {20, 12, 20});  // cells 0.2 x 0.25 x 0.2
    const auto sphere = test::MakeSphereMesh({0.1f, 0, -0.05f}, 1.2f, 4);
    ExpectField(
        BakeSignedDistance(sphere, grid), grid,
        [](glm::vec3 p) { return glm::distance(p, glm::vec3(0.1f, 0, -0.05f)) - 1.2f; }, 0.02f);
}

TEST(DistanceField, InsideIsRobustToWindingHolesAndOverlaps) {
    const BakeGrid grid = Grid({-2, -2, -2}, {2, 2, 2}, {16, 16, 16});
    const glm::vec3 lo(-1, -1, -1), hi(1, 1, 1);
    auto cube = [&](glm::vec3 p) { return test::BoxDistance(p, lo, hi); };

    ExpectField(BakeSignedDistance(test::FlipWinding(test::MakeBoxMesh(lo, hi)), grid), grid, cube, 1e-4f);

    // One face missing: rows through the hole see one crossing, the other two axes still agree.
    TriangleMesh open = test::MakeBoxMesh(lo, hi);
    open.triangles.erase(open.triangles.begin() + 2, open.triangles.begin() + 4);  // the +z face
    const std::vector<float> holed = BakeSignedDistance(open, grid);
    for (uint32_t z = 0; z < 16; ++z)
        for (uint32_t y = 0; y < 16; ++y)
            for (uint32_t x = 0; x < 16; ++x)
                EXPECT_EQ(holed[grid.CellIndex(x, y, z)] < 0, cube(grid.CellCentre(x, y, z)) < 0)
                    << x << "," << y << "," << z;

    // Two overlapping spheres: where they overlap is inside and as deep as either sphere alone, with no seam
    // along the surfaces that lie inside the other sphere.
    const glm::vec3 ca(-0.4f, 0, 0), cb(0.4f, 0, 0);
    const auto a = test::MakeSphereMesh(ca, 1.0f, 4), b = test::MakeSphereMesh(cb, 1.0f, 4);
    const std::vector<float> both = BakeSignedDistance(test::Merge(a, b), grid);
    for (uint32_t z = 0; z < 16; ++z)
        for (uint32_t y = 0; y < 16; ++y)
            for (uint32_t x = 0; x < 16; ++x) {
                const glm::vec3 p = grid.CellCentre(x, y, z);
                const float bound =
                    std::min(glm::distance(p, ca), glm::distance(p, cb)) - 1.0f;  // exact outside
                const float got = both[grid.CellIndex(x, y, z)];
                // Inside, only triangles that straddle the other sphere remain of the inner surfaces: they
                // may be nearer by up to their own size.
                if (bound > 0.01f) {
                    const float allowed =
                        bound < kExactCells * 0.25f ? 0.01f : 0.01f + kFarSlackCells * 0.25f;
                    EXPECT_NEAR(got, bound, allowed) << x << "," << y << "," << z;
                } else if (bound < -0.01f) {
                    EXPECT_LE(got, bound + 0.05f) << x << "," << y << "," << z;
                }
            }
    EXPECT_LT(both[grid.CellIndex(8, 8, 8)], -0.6f);  // (0.125, 0.125, 0.125): 0.67 inside sphere b
}

// The same field far from the surface, where distances are handed on between cells rather than searched: a
// cloud mesh of overlapping blobs, every sampled cell against brute force over the surface triangles.
TEST(DistanceField, FarFromTheSurfaceOfOverlappingBlobsWithinTheSlackAndNeverTooSmall) {
    const BakeGrid grid = Grid({0, 0, 0}, {2048, 256, 2048}, {64, 16, 64});  // cells 32 x 16 x 32
    const TriangleMesh mesh = MakeCloudMesh({});
    const TriangleMesh surface = SurfaceOf(mesh);
    const std::vector<float> baked = BakeSignedDistance(mesh, grid);
    auto nearest = [](const TriangleMesh& m, glm::vec3 p) {
        float best = INFINITY;
        for (const glm::uvec3& t : m.triangles)
            best = std::min(best,
                            SquaredDistanceToTriangle(p, m.vertices[t.x], m.vertices[t.y], m.vertices[t.z]));
        return std::sqrt(best);
    };
    const float slack = kFarSlackCells * 16.0f, exactWithin = kExactCells * 32.0f;
    int checked = 0;
    for (size_t cell = 7; cell < grid.cellCount(); cell += 97) {
        const uint32_t x = uint32_t(cell % 64), y = uint32_t(cell / 64 % 16), z = uint32_t(cell / (64 * 16));
        const glm::vec3 p = grid.CellCentre(x, y, z);
        const float got = baked[cell];
        // Outside, buried triangles are never the nearest; inside, only the surface counts.
        const float truth = nearest(got < 0 ? surface : mesh, p);
        EXPECT_GE(std::abs(got), truth * (1 - 1e-5f)) << x << "," << y << "," << z;
        EXPECT_LE(std::abs(got), truth + (truth < exactWithin ? truth * 1e-5f : slack))
            << x << "," << y << "," << z;
        ++checked;
    }
    EXPECT_GT(checked, 600);
}

// No cell near the surface: a sphere well outside the box still gives every cell its distance.
TEST(DistanceField, MeshOutsideTheBoxReachesEveryCell) {
    const BakeGrid grid = Grid({0, 0, 0}, {4, 2, 4}, {8, 4, 8});
    const glm::vec3 centre(12, 1, 2);
    ExpectField(
        BakeSignedDistance(test::MakeSphereMesh(centre, 2.0f, 3), grid), grid,
        [&](glm::vec3 p) { return glm::distance(p, centre) - 2.0f; }, 0.03f);
}

// Which triangles are buried, against a plain walk along +x over every triangle of every other part.
TEST(InternalTriangles, AgreeWithAWalkOverEveryTriangle) {
    auto reference = [](const TriangleMesh& mesh, const std::vector<uint32_t>& part) {
        auto insideOther = [&](uint32_t own, glm::vec3 p) {
            std::vector<std::pair<uint32_t, int>> windings;
            for (size_t t = 0; t < mesh.triangles.size(); ++t) {
                if (part[t] == own) continue;
                const glm::uvec3 tri = mesh.triangles[t];
                const glm::vec3 corners[3] = {mesh.vertices[tri.x], mesh.vertices[tri.y],
                                              mesh.vertices[tri.z]};
                Crossing c;
                if (!CrossLine(corners, AxesAlong(0), p.y, p.z, c) || c.along <= p.x) continue;
                auto w = std::find_if(windings.begin(), windings.end(),
                                      [&](auto& e) { return e.first == part[t]; });
                if (w == windings.end()) windings.push_back({part[t], 0}), w = windings.end() - 1;
                w->second -= c.sign;
            }
            return std::any_of(windings.begin(), windings.end(), [](auto& w) { return w.second != 0; });
        };
        std::vector<uint8_t> internal(mesh.triangles.size());
        for (size_t t = 0; t < mesh.triangles.size(); ++t) {
            const glm::uvec3 tri = mesh.triangles[t];
            const glm::vec3 a = mesh.vertices[tri.x], b = mesh.vertices[tri.y], c = mesh.vertices[tri.z];
            const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
            const glm::vec3 off =
                n * 1e-3f * std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
            const glm::vec3 centre = (a + b + c) / 3.0f;
            internal[t] = insideOther(part[t], centre + off) && insideOther(part[t], centre - off);
        }
        return internal;
    };
    // Parts numbered by mesh: each helper mesh below is one closed piece.
    auto withParts = [](std::vector<TriangleMesh> pieces, std::vector<uint32_t>& part) {
        TriangleMesh all;
        for (uint32_t k = 0; k < pieces.size(); ++k) {
            all = k == 0 ? pieces[0] : test::Merge(all, pieces[k]);
            part.resize(all.triangles.size(), k);
        }
        return all;
    };
    struct Case {
        const char* name;
        std::vector<TriangleMesh> pieces;
        bool someBuried;
    };
    const Case cases[] = {
        {"overlapping spheres",
         {test::MakeSphereMesh({-0.4f, 0, 0}, 1, 3), test::MakeSphereMesh({0.4f, 0.1f, 0}, 1, 3)},
         true},
        {"sphere inside a sphere",
         {test::MakeSphereMesh({0, 0, 0}, 2, 2), test::MakeSphereMesh({0.3f, 0, 0}, 1, 2)},
         true},
        {"cubes sharing a face",
         {test::MakeBoxMesh({-1, -1, -1}, {0, 1, 1}), test::MakeBoxMesh({0, -1, -1}, {1, 1, 1})},
         false},
        // Over these 24 triangles the lookup grid has cells of exactly 0.5, so the faces at x = 1.25 pass
        // through cell centres, where the windings are counted from. No corners meet: two parts.
        {"boxes touching through cell centres",
         {test::MakeBoxMesh({0, 0, 0}, {1.25f, 1.5f, 1}),
          test::MakeBoxMesh({1.25f, 0.25f, 0}, {2, 1.25f, 1})},
         false},
        {"three blobs and a loner",
         {test::MakeSphereMesh({0, 0, 0}, 1, 3), test::MakeSphereMesh({0.9f, 0.2f, 0.1f}, 0.8f, 3),
          test::MakeSphereMesh({0.4f, -0.5f, 0.6f}, 0.7f, 3), test::MakeSphereMesh({5, 5, 5}, 1, 2)},
         true},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> part;
        const TriangleMesh mesh = withParts(c.pieces, part);
        const std::vector<uint8_t> expected = reference(mesh, part);
        EXPECT_EQ(InternalTriangles(mesh), expected) << c.name;
        EXPECT_EQ(std::count(expected.begin(), expected.end(), 1) > 0, c.someBuried) << c.name;
    }
    // Many parts over a coarse grid cell each: the cloud generator's heaps.
    const TriangleMesh cloud = MakeCloudMesh({{0, 0, 0}, {2048, 256, 2048}, 12, 2, 5});
    std::vector<uint32_t> cloudPart(cloud.triangles.size());
    for (size_t t = 0; t < cloudPart.size(); ++t) cloudPart[t] = uint32_t(t / 320);  // 320 triangles a blob
    EXPECT_EQ(InternalTriangles(cloud), reference(cloud, cloudPart));
}

TEST(DistanceField, SameBytesOnEveryRun) {
    const BakeGrid grid = Grid({0, 0, 0}, {2048, 256, 2048}, {64, 16, 64});
    const TriangleMesh mesh = MakeCloudMesh({});
    EXPECT_EQ(BakeSignedDistance(mesh, grid), BakeSignedDistance(mesh, grid));
}

class BakeMultiMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cloudlib_bake_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    std::vector<float> BakeAndRead(const BakeRecord& record) {
        EXPECT_EQ(BakeMultiMesh(record.input(), Path("shape.bin").c_str()), CLOUDLIB_BAKE_OK);
        VolumeReadResult read = ReadVolumeFile(Path("shape.bin"), VolumeKind::Shape);
        EXPECT_TRUE(read.volume) << read.error;
        if (!read.volume) return {};
        const float* d = ShapeDistances(*read.volume);
        return {d, d + read.volume->voxelCount()};
    }

    fs::path dir_;
};

// The host's merged list: a tetrahedron (4 vertices) and a two-sided card (3 vertices) whose indices come
// shifted by 4. The file holds both: inside from the tetrahedron, nearest distance from either.
TEST_F(BakeMultiMeshTest, SecondMeshIndicesCountFromTheFirstMeshsVertices) {
    TriangleMesh tetrahedron;
    tetrahedron.vertices = {{-1, -1, -1}, {1, -1, -1}, {0, 1, -1}, {0, 0, 1}};
    tetrahedron.triangles = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}};
    TriangleMesh card;
    card.vertices = {{1.5f, 1, 1}, {1.9f, 1, 1}, {1.5f, 1.9f, 1}};
    card.triangles = {{0, 1, 2}, {0, 2, 1}};
    const TriangleMesh merged = test::Merge(tetrahedron, card);
    ASSERT_EQ(merged.triangles[4], glm::uvec3(4, 5, 6));
    const BakeGrid grid = Grid({-2, -2, -2}, {2, 2, 2}, {8, 8, 8});
    const BakeRecord record = test::MakeBakeRecord(merged, grid.boxMin, grid.boxMax, glm::ivec3(grid.cells));
    ASSERT_EQ(record.input().vDatasLength, 21);

    const std::vector<float> baked = BakeAndRead(record);
    const std::vector<float> first = BakeSignedDistance(tetrahedron, grid);
    const std::vector<float> second = BakeSignedDistance(card, grid);
    ASSERT_EQ(baked.size(), grid.cellCount());
    for (size_t i = 0; i < baked.size(); ++i) {
        // Cells are 0.5 a side: beyond a cell from the surface each field may be off by the far slack.
        EXPECT_NEAR(std::abs(baked[i]), std::min(std::abs(first[i]), std::abs(second[i])),
                    kFarSlackCells * 0.5f)
            << i;
        EXPECT_EQ(baked[i] < 0, first[i] < 0) << i;
    }
}

TEST_F(BakeMultiMeshTest, EmptyInputBakesAnAllOutsideVolume) {
    BakeRecord record = test::MakeBakeRecord({}, {0, 0, 0}, {2048, 256, 2048}, {16, 4, 16});
    InputData input = record.input();
    input.vDatas = nullptr;  // a host with nothing to bake may pass no arrays at all
    input.fDatas = nullptr;
    ASSERT_EQ(BakeMultiMesh(input, Path("shape.bin").c_str()), CLOUDLIB_BAKE_OK);
    const VolumeReadResult read = ReadVolumeFile(Path("shape.bin"), VolumeKind::Shape);
    ASSERT_TRUE(read.volume) << read.error;
    EXPECT_EQ(read.volume->size, (std::array<uint32_t, 3>{16, 4, 16}));
    EXPECT_EQ(read.volume->boxMax, (std::array<float, 3>{2048, 256, 2048}));
    for (size_t i = 0; i < read.volume->voxelCount(); ++i) ASSERT_GT(ShapeDistances(*read.volume)[i], 0.0f);
}

TEST_F(BakeMultiMeshTest, BadArgumentsFailWithoutWritingAFile) {
    const BakeRecord good =
        test::MakeBakeRecord(test::MakeBoxMesh({-1, -1, -1}, {1, 1, 1}), {-2, -2, -2}, {2, 2, 2}, {4, 4, 4});
    std::vector<float> fractional = good.indices, outOfRange = good.indices, negative = good.indices,
                       badVertex = good.vertices;
    fractional[4] = 1.5f;
    outOfRange[7] = 8.0f;
    negative[0] = -1.0f;
    badVertex[5] = NAN;
    const float inverted[3] = {3, -2, -2};
    const int32_t zeroCells[3] = {4, 0, 4}, hugeCells[3] = {4, 4, 5000};
    const std::vector<std::pair<const char*, std::function<void(InputData&)>>> cases = {
        {"negative vertex length", [](InputData& in) { in.vDatasLength = -3; }},
        {"vertex length not a multiple of 3", [](InputData& in) { in.vDatasLength -= 1; }},
        {"index length not a multiple of 3", [](InputData& in) { in.fDatasLength -= 2; }},
        {"missing vertex array", [](InputData& in) { in.vDatas = nullptr; }},
        {"missing index array", [](InputData& in) { in.fDatas = nullptr; }},
        {"missing box", [](InputData& in) { in.maxBox = nullptr; }},
        {"missing size", [](InputData& in) { in.volumeSize = nullptr; }},
        {"fractional index", [&](InputData& in) { in.fDatas = fractional.data(); }},
        {"index past the vertices", [&](InputData& in) { in.fDatas = outOfRange.data(); }},
        {"negative index", [&](InputData& in) { in.fDatas = negative.data(); }},
        {"vertex not finite", [&](InputData& in) { in.vDatas = badVertex.data(); }},
        {"inverted box", [&](InputData& in) { in.minBox = inverted; }},
        {"no cells", [&](InputData& in) { in.volumeSize = zeroCells; }},
        {"too many cells", [&](InputData& in) { in.volumeSize = hugeCells; }},
    };
    for (const auto& [name, spoil] : cases) {
        InputData input = good.input();
        spoil(input);
        EXPECT_EQ(BakeMultiMesh(input, Path("bad.bin").c_str()), CLOUDLIB_BAKE_BAD_ARGUMENTS) << name;
        EXPECT_FALSE(fs::exists(Path("bad.bin"))) << name;
    }
    EXPECT_EQ(BakeMultiMesh(good.input(), nullptr), CLOUDLIB_BAKE_BAD_ARGUMENTS);
    EXPECT_EQ(BakeMultiMesh(good.input(), ""), CLOUDLIB_BAKE_BAD_ARGUMENTS);
    EXPECT_EQ(BakeMultiMesh(good.input(), Path("no/folder/shape.bin").c_str()), CLOUDLIB_BAKE_WRITE_FAILED);
    EXPECT_EQ(BakeMultiMesh(good.input(), Path("ok.bin").c_str()), CLOUDLIB_BAKE_OK);
}

}  // namespace
}  // namespace cloudlib
