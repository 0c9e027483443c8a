#pragma once
// 8-bit RGBA pictures on the CPU: textures to upload, frames read back, PNG files.
#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine::gfx {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top first, 4 bytes per pixel, no padding

    Image() = default;
    Image(int w, int h, glm::u8vec4 fill = {0, 0, 0, 0});
    bool empty() const { return width <= 0 || height <= 0; }
    glm::u8vec4 Pixel(int x, int y) const;  // (0, 0) is the top-left; coordinates must be inside
    void SetPixel(int x, int y, glm::u8vec4 value);
};

// Writes 8-bit RGBA PNG. False (and a log line) when the file cannot be written.
bool WritePng(const std::string& path, const Image& image);
// Any PNG, converted to 8-bit RGBA. Empty (and a log line) for a missing or damaged file.
std::optional<Image> ReadPng(const std::string& path);

}  // namespace engine::gfx
