/*
 * Reads the vertex and face lines of a Wavefront OBJ file into a triangle mesh. ReadObjFile stops
 * at the first line it cannot read and names it in problem; other kinds of line are skipped, and a
 * file without faces gives a mesh without triangles, not an error. A face can use only vertices
 * from lines above it, since VertexOf checks against those read so far.
 */
#include "ObjFile.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace cloudlib {
namespace {

// The vertex number of one "f" entry ("7", "7/1", "7//3", "-2"), zero-based, or -1 if it is not one.
long long VertexOf(const std::string& entry, size_t vertexCount) {
    long long index = 0;
    try {
        index = std::stoll(entry.substr(0, entry.find('/')));
    } catch (...) {
        // stoll throws on text that is no number and on a number too large.
        return -1;
    }
    // Negative numbers count back from the newest vertex: -2 with 8 vertices becomes 7, returned
    // as 6.
    if (index < 0) index += static_cast<long long>(vertexCount) + 1;
    return index >= 1 && index <= static_cast<long long>(vertexCount) ? index - 1 : -1;
}

bool ReadFace(std::istringstream& line, TriangleMesh& mesh) {
    std::vector<uint32_t> corners;
    for (std::string entry; line >> entry;) {
        const long long v = VertexOf(entry, mesh.vertices.size());
        if (v < 0) return false;
        corners.push_back(uint32_t(v));
    }
    if (corners.size() < 3) return false;
    // A fan around the first corner: five corners give (0,1,2), (0,2,3) and (0,3,4), all wound
    // like the face.
    for (size_t i = 2; i < corners.size(); ++i)
        mesh.triangles.push_back({corners[0], corners[i - 1], corners[i]});
    return true;
}

}  // namespace

std::optional<TriangleMesh> ReadObjFile(const std::string& path, std::string& problem) {
    std::ifstream in(path);
    if (!in) {
        problem = "cannot open " + path;
        return std::nullopt;
    }
    TriangleMesh mesh;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        std::istringstream line(text);
        std::string kind;
        line >> kind;
        bool ok = true;
        if (kind == "v") {
            glm::vec3 p;
            ok = static_cast<bool>(line >> p.x >> p.y >> p.z);
            mesh.vertices.push_back(p);
        } else if (kind == "f") {
            ok = ReadFace(line, mesh);
        }
        if (!ok) {
            problem = path + ":" + std::to_string(number) + ": cannot read \"" + text + "\"";
            return std::nullopt;
        }
    }
    return mesh;
}

}  // namespace cloudlib
