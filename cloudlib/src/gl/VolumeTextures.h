#pragma once
// The noise and shape files as 3D textures (trilinear, repeating). A file is read again only when its path
// changes; a file that cannot be used is logged once and leaves the clouds transparent.
#include <GLES3/gl3.h>

#include <string>

#include "FrameSettings.h"
#include "VolumeFile.h"

namespace cloudlib {

class VolumeTextures {
public:
    VolumeTextures() = default;
    VolumeTextures(const VolumeTextures&) = delete;
    VolumeTextures& operator=(const VolumeTextures&) = delete;
    ~VolumeTextures();

    // True when both textures are usable for these paths. Cost: reads and uploads a file when its path
    // changed.
    bool Ensure(const std::string& noisePath, const std::string& shapePath);

    GLuint noise() const { return noise_.texture; }
    GLuint shape() const { return shape_.texture; }
    const ShapeInfo& shapeInfo() const { return shapeInfo_; }

private:
    struct Loaded {
        std::string path;
        bool tried = false;
        GLuint texture = 0;
    };

    bool EnsureOne(Loaded& loaded, const std::string& path, VolumeKind kind);
    GLuint Upload(const VolumeData& volume);

    Loaded noise_, shape_;
    ShapeInfo shapeInfo_;
};

}  // namespace cloudlib
