/*
 * Loads the noise and shape volumes from disk into GL textures and keeps each until a different
 * path is asked for. Ensure runs EnsureOne per file, which frees the old texture, reads and checks
 * the new file and hands it to Upload; the shape's box also yields the sizes in shapeInfo_. An
 * upload leaves its texture bound on the active unit, so a pass binds its inputs after Ensure.
 */
#include "VolumeTextures.h"

#include "Log.h"

namespace cloudlib {
namespace {

// The host may have changed how pixels are unpacked; volumes are tightly packed rows.
class UnpackDefaults {
public:
    UnpackDefaults() {
        glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING, &buffer_);
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment_);
        glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength_);
        glGetIntegerv(GL_UNPACK_IMAGE_HEIGHT, &imageHeight_);
        // With an unpack buffer bound, GL would take the data pointer as an offset into that
        // buffer.
        glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
        // Both upload formats take 4 bytes a texel, so alignment 4 adds no padding; 0 for the
        // other two means the sizes given to the upload.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_IMAGE_HEIGHT, 0);
    }
    ~UnpackDefaults() {
        glBindBuffer(GL_PIXEL_UNPACK_BUFFER, GLuint(buffer_));
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment_);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength_);
        glPixelStorei(GL_UNPACK_IMAGE_HEIGHT, imageHeight_);
    }

private:
    GLint buffer_ = 0, alignment_ = 4, rowLength_ = 0, imageHeight_ = 0;
};

void Forget(GLuint& texture) {
    if (texture) glDeleteTextures(1, &texture);
    texture = 0;
}

}  // namespace

VolumeTextures::~VolumeTextures() {
    Forget(noise_.texture);
    Forget(shape_.texture);
}

bool VolumeTextures::Ensure(const std::string& noisePath, const std::string& shapePath) {
    // Both run before the && so that a bad noise file does not keep the shape from loading, or its
    // error from the log.
    const bool noiseOk = EnsureOne(noise_, noisePath, VolumeKind::Noise);
    const bool shapeOk = EnsureOne(shape_, shapePath, VolumeKind::Shape);
    return noiseOk && shapeOk;
}

bool VolumeTextures::EnsureOne(Loaded& loaded, const std::string& path, VolumeKind kind) {
    // A failed path counts as tried, so later calls with it cost no file read and no log line.
    if (loaded.tried && loaded.path == path) return loaded.texture != 0;
    Forget(loaded.texture);
    loaded.path = path;
    loaded.tried = true;
    VolumeReadResult read = ReadVolumeFile(path, kind);
    if (!read.volume) {
        LogError(read.error + "; the clouds stay transparent");
        return false;
    }
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_3D_TEXTURE_SIZE, &maxSide);
    for (uint32_t side : read.volume->size)
        if (side > uint32_t(maxSide)) {
            LogError(path + " is larger than this GPU's 3D textures; the clouds stay transparent");
            return false;
        }
    loaded.texture = Upload(*read.volume);
    if (kind == VolumeKind::Shape) {
        const glm::vec3 lo(read.volume->boxMin[0], read.volume->boxMin[1], read.volume->boxMin[2]);
        const glm::vec3 hi(read.volume->boxMax[0], read.volume->boxMax[1], read.volume->boxMax[2]);
        shapeInfo_.bakeSize = hi - lo;
        shapeInfo_.cellSize =
            (hi - lo) / glm::vec3(read.volume->size[0], read.volume->size[1], read.volume->size[2]);
    }
    return true;
}

GLuint VolumeTextures::Upload(const VolumeData& volume) {
    // Named so that it lives until the return; a temporary would restore the host's settings
    // before the upload.
    const UnpackDefaults unpack;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_3D, texture);
    const GLsizei x = GLsizei(volume.size[0]), y = GLsizei(volume.size[1]), z = GLsizei(volume.size[2]);
    // One-channel volumes arrive as 32-bit floats and GL converts them to half floats, which ES
    // 3.0 can filter linearly; R32F it cannot without an extension.
    if (volume.format == ChannelFormat::Rgba8)
        glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, x, y, z, 0, GL_RGBA, GL_UNSIGNED_BYTE, volume.bytes.data());
    else
        glTexImage3D(GL_TEXTURE_3D, 0, GL_R16F, x, y, z, 0, GL_RED, GL_FLOAT, volume.bytes.data());
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(GL_TEXTURE_3D, wrap, GL_REPEAT);
    return texture;
}

}  // namespace cloudlib
