// Draws every UI picture of the game into a folder: artgen OUTPUT_FOLDER. Deterministic: the same
// pictures, byte for byte, on every run.
#include <cstdio>
#include <fstream>
#include <string>

#include "Art.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: upnest_artgen OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const art::Sprite& sprite : art::Sprites()) {
        art::Raster raster(sprite.width, sprite.height);
        raster.SetView(sprite.width / 100.0f);
        sprite.draw(raster);
        const std::string base = folder + "/" + std::string(sprite.name);
        std::string error;
        if (!raster.WritePng(base + ".png", error)) {
            std::fprintf(stderr, "upnest_artgen: %s\n", error.c_str());
            return 1;
        }
        {
            std::ofstream border(base + ".border");
            border << sprite.border << ' ' << sprite.border << ' ' << sprite.border << ' ' << sprite.border << '\n';
            if (!border) {
                std::fprintf(stderr, "upnest_artgen: cannot write %s.border\n", base.c_str());
                return 1;
            }
        }
    }
    return 0;
}
