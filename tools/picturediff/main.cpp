// Compares two screenshots of the same view: the share of pixels whose colour differs by more than a
// few levels in any channel, so that a renderer change can show it leaves the pictures alone.
//   upnest_picturediff BEFORE.png AFTER.png [LEVELS=2] [MAX_PERCENT=0.1]
// Exits 0 when the share is at most MAX_PERCENT, 1 when it is more, 2 when the pictures cannot be compared.
#include <cstdio>
#include <cstdlib>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <string>

#include "platform/gfx/Image.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: %s BEFORE.png AFTER.png [LEVELS=2] [MAX_PERCENT=0.1]\n", argv[0]);
        return 2;
    }
    const int levels = argc > 3 ? std::atoi(argv[3]) : 2;
    const double maxPercent = argc > 4 ? std::atof(argv[4]) : 0.1;
    const auto before = engine::gfx::ReadPng(argv[1]), after = engine::gfx::ReadPng(argv[2]);
    if (!before || !after) {
        std::fprintf(stderr, "cannot read %s\n", before ? argv[2] : argv[1]);
        return 2;
    }
    if (before->width != after->width || before->height != after->height) {
        std::fprintf(stderr, "sizes differ: %dx%d against %dx%d\n", before->width, before->height,
                     after->width, after->height);
        return 2;
    }
    long differing = 0;
    int largest = 0;
    glm::ivec2 low{before->width, before->height}, high{-1, -1};  // where the differing pixels lie
    for (int y = 0; y < before->height; ++y)
        for (int x = 0; x < before->width; ++x) {
            const glm::u8vec4 a = before->Pixel(x, y), b = after->Pixel(x, y);
            int worst = 0;
            for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(a[c] - b[c]));
            largest = std::max(largest, worst);
            if (worst <= levels) continue;
            ++differing;
            low = glm::min(low, glm::ivec2(x, y));
            high = glm::max(high, glm::ivec2(x, y));
        }
    const double percent =
        100.0 * static_cast<double>(differing) / (static_cast<double>(before->width) * before->height);
    std::printf("%s: %ld pixels (%.4f %%) differ by more than %d levels; largest difference %d\n", argv[2],
                differing, percent, levels, largest);
    if (differing > 0) std::printf("  within x %d..%d, y %d..%d\n", low.x, high.x, low.y, high.y);
    return percent <= maxPercent ? 0 : 1;
}
