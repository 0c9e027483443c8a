#pragma once
// RIFF/WAVE reading and writing. Reads 16-bit PCM and 32-bit float (plain or extensible
// format tags), mono or stereo, any rate from 1 kHz to 384 kHz; writes 16-bit PCM.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

// Decodes a whole WAV image. On damage returns the empty clip and sets *error (if given) to a
// reason such as "chunk 'data' runs past the end of the file"; on success clears it.
AudioClip decodeWav(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// Reads and decodes a file. A missing or damaged file logs one error line naming the file and
// the reason, and gives the empty clip (length 0).
AudioClip loadWavFile(const std::filesystem::path& path);

// 16-bit PCM image of the clip at its own rate and channel count; samples are clamped to -1..1.
std::vector<std::uint8_t> encodeWav16(const AudioClip& clip);

// Writes encodeWav16(clip). Logs an error line and returns false if the file cannot be written.
bool saveWavFile(const std::filesystem::path& path, const AudioClip& clip);

}  // namespace engine
