/*
 * Stores an image as tightly packed RGBA bytes, top row first, and reads and writes it as PNG
 * through libpng's simplified API. A row takes width * 4 bytes, the stride given to libpng both
 * ways. Failure comes back as false or an empty optional.
 */
#include "platform/gfx/Image.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/base/Log.h"

namespace engine::gfx {

Image::Image(int w, int h, glm::u8vec4 fill) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {
    for (size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], &fill[0], 4);
}

glm::u8vec4 Image::Pixel(int x, int y) const {
    // In an image 10 wide, pixel (3,2) is number 23 and starts at byte 92. Coordinates are not
    // checked, so they must lie inside the image.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, glm::u8vec4 value) {
    std::memcpy(&rgba[(static_cast<size_t>(y) * width + x) * 4], &value[0], 4);
}

namespace {
using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

FilePtr OpenFile(const std::string& path, const char* mode) {
    // unique_ptr skips its deleter on null, so a failed open does not reach fclose.
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

// A damaged header must not make us allocate gigabytes.
constexpr png_uint_32 maxSide = 16384;
}  // namespace

bool WritePng(const std::string& path, const Image& image) {
    if (image.empty()) {
        LogError("PNG not written, the image is empty: " + path);
        return false;
    }
    FilePtr file = OpenFile(path, "wb");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // libpng's simplified API keeps its longjmp error handling inside libpng.
    if (!file ||
        !png_image_write_to_stdio(&png, file.get(), 0, image.rgba.data(), image.width * 4, nullptr)) {
        LogError("cannot write PNG " + path + (png.warning_or_error ? std::string(": ") + png.message : ""));
        return false;
    }
    // Buffered data may fail to reach the disk only now, and the close in FilePtr discards its
    // result.
    return std::fflush(file.get()) == 0;
}

std::optional<Image> ReadPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        LogError("cannot read PNG " + path + ": " + png.message);
        return std::nullopt;
    }
    // Checked before Image allocates; the largest accepted size, 16384x16384, already takes 1 GiB.
    if (png.width > maxSide || png.height > maxSide) {
        LogError("PNG too large, not read: " + path);
        // A successful begin holds libpng state that an early return has to free; a completed read
        // frees it itself.
        png_image_free(&png);
        return std::nullopt;
    }
    // Set after the header is read, because that step fills in the file's own format. Grey and
    // palette files are thereby converted to RGBA.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), image.width * 4, nullptr)) {
        LogError("damaged PNG " + path + ": " + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace engine::gfx
