// Writes the packaged detail-noise file.
//   cloudnoise --out <noise.bin> [--size 64] [--seed 1]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "NoiseGenerator.h"
#include "VolumeFile.h"

// Exit status 2 means bad usage, 1 a failed write and 0 success.
int main(int argc, char** argv) {
    std::string out;
    unsigned size = 64, seed = 1;
    // Arguments are read in pairs: a last flag without its value is ignored, and an unknown flag
    // is skipped along with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--out")
            out = argv[i + 1];
        else if (flag == "--size")
            size = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
        else if (flag == "--seed")
            seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
    }
    // Text that strtoul cannot parse gives size 0 and fails the lower bound; 72 is in range but
    // fails because 72 % 16 is 8.
    if (out.empty() || size < 16 || size > 256 || size % 16 != 0) {
        std::fprintf(stderr,
                     "usage: cloudnoise --out <noise.bin> [--size 16..256, a multiple of 16] [--seed n]\n");
        return 2;
    }
    const cloudlib::VolumeData noise = cloudlib::GenerateNoiseVolume(size, seed);
    if (const std::string failure = cloudlib::WriteVolumeFile(out, noise); !failure.empty()) {
        std::fprintf(stderr, "cloudnoise: %s\n", failure.c_str());
        return 1;
    }
    return 0;
}
