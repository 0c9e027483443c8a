// upnest_soundsynth OUTPUT_DIR: writes every cue sound as OUTPUT_DIR/<cue>.wav
// (16-bit mono, 44.1 kHz). Deterministic: the same build writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "Cues.h"
#include "platform/audio/WavFile.h"

namespace {

bool writeCue(const std::filesystem::path& folder, const soundsynth::CueSound& cue) {
    const engine::AudioClip clip(cue.render(), 1, soundsynth::kSampleRate);
    return engine::saveWavFile(folder / (std::string(cue.name) + ".wav"), clip);
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status 2 means wrong usage; 1 means the folder or at least one cue could not be
    // written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // A folder that already exists is not an error, so the tool can be run again over its earlier
    // output.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
        return 1;
    }
    bool allWritten = true;
    // writeCue stands left of && so that it still runs after a failure, and the remaining cues get
    // written.
    for (const auto& cue : soundsynth::cueSounds()) allWritten = writeCue(folder, cue) && allWritten;
    return allWritten ? 0 : 1;
}
