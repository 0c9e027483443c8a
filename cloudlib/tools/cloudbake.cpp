// Bakes the packaged cloud shape through the library's BakeMultiMesh, from generated cloud heaps or from an
// OBJ mesh, over a box and grid (the defaults are the baker component's: (0,0,0)-(2048,256,2048),
// 128x32x128).
//   cloudbake --out <shape.bin> [--obj mesh.obj] [--min x y z] [--max x y z] [--cells x y z]
//             [--blobs n] [--subdivisions n] [--seed n]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CloudMesh.h"
#include "ObjFile.h"
#include "cloudlib/VessaPluginAdaptive.h"

namespace {

struct Options {
    std::string out, obj;
    float boxMin[3] = {0, 0, 0};
    float boxMax[3] = {2048, 256, 2048};
    int32_t cells[3] = {128, 32, 128};
    cloudlib::CloudMeshSpec mesh;
};

// Reads "--flag v..." pairs; false on anything it does not know.
bool ReadOptions(int argc, char** argv, Options& o) {
    auto number = [&](int& i) { return i + 1 < argc ? std::strtod(argv[++i], nullptr) : 0.0; };
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--out" && i + 1 < argc)
            o.out = argv[++i];
        else if (flag == "--obj" && i + 1 < argc)
            o.obj = argv[++i];
        else if (flag == "--min")
            for (float& v : o.boxMin) v = float(number(i));
        else if (flag == "--max")
            for (float& v : o.boxMax) v = float(number(i));
        else if (flag == "--cells")
            for (int32_t& v : o.cells) v = int32_t(number(i));
        else if (flag == "--blobs")
            o.mesh.blobs = int(number(i));
        else if (flag == "--subdivisions")
            o.mesh.subdivisions = int(number(i));
        else if (flag == "--seed")
            o.mesh.seed = uint32_t(number(i));
        else
            return false;
    }
    return !o.out.empty() && o.mesh.subdivisions >= 0 && o.mesh.subdivisions <= 6;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ReadOptions(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: cloudbake --out <shape.bin> [--obj mesh.obj] [--min x y z] [--max x y z] "
                     "[--cells x y z] [--blobs n] [--subdivisions 0..6] [--seed n]\n");
        return 2;
    }
    cloudlib::TriangleMesh mesh;
    if (!o.obj.empty()) {
        std::string problem;
        auto read = cloudlib::ReadObjFile(o.obj, problem);
        if (!read) {
            std::fprintf(stderr, "cloudbake: %s\n", problem.c_str());
            return 1;
        }
        mesh = std::move(*read);
    } else {
        o.mesh.boxMin = {o.boxMin[0], o.boxMin[1], o.boxMin[2]};
        o.mesh.boxMax = {o.boxMax[0], o.boxMax[1], o.boxMax[2]};
        mesh = cloudlib::MakeCloudMesh(o.mesh);
    }
    // The record as a host fills it: flat float arrays, indices stored as floats.
    std::vector<float> vertices, indices;
    for (const auto& v : mesh.vertices) vertices.insert(vertices.end(), {v.x, v.y, v.z});
    for (const auto& t : mesh.triangles) indices.insert(indices.end(), {float(t.x), float(t.y), float(t.z)});
    InputData input{vertices.data(),
                    int32_t(vertices.size()),
                    0,
                    indices.data(),
                    int32_t(indices.size()),
                    0,
                    o.boxMin,
                    o.boxMax,
                    o.cells};
    const int32_t result = BakeMultiMesh(input, o.out.c_str());
    std::fprintf(stderr, "cloudbake: %zu triangles -> %s (%s)\n", mesh.triangles.size(), o.out.c_str(),
                 result == CLOUDLIB_BAKE_OK ? "ok" : "failed");
    return result == CLOUDLIB_BAKE_OK ? 0 : 1;
}
