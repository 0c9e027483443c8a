/*
 * Converts between WAV bytes and AudioClip samples. Decoding first walks the chunks to find the
 * format and the data, then checks the format, and only then converts samples to float, so the
 * later steps rely on sizes the earlier ones have checked. A step that fails hands back a Failure
 * whose reason travels up to decodeWav and, for files, into the log. Encoding goes the other way
 * in a single pass, filling a buffer whose exact size is computed first.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/base/Log.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Neither reader checks bounds: the caller must know that the two or four bytes from `at` exist.
std::uint16_t readU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Each byte is widened before its shift; as a promoted int, a top byte of 0x80 or more would be
// shifted into the sign bit.
std::uint32_t readU32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

bool hasTag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct WavFormat {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
};

struct WavChunks {
    std::optional<WavFormat> format;
    // A view into the caller's bytes, not a copy, so it is valid only as long as they are.
    std::optional<std::span<const std::uint8_t>> data;
};

struct Failure {
    // Must not be empty, since loadWavFile takes an empty error text to mean success.
    std::string reason;
};

// The format tag of an extensible header sits in the first two bytes of its sub-format GUID.
WavFormat parseFormat(std::span<const std::uint8_t> body) {
    // Needs at least 16 bytes, which collectChunks checks. The four bytes at offset 8, the byte
    // rate, are skipped because nothing here uses them.
    WavFormat f{readU16(body, 0), readU16(body, 2), readU32(body, 4), readU16(body, 12), readU16(body, 14)};
    // An extensible header shorter than 40 bytes keeps its tag, which checkFormat then refuses.
    if (f.tag == kFormatExtensible && body.size() >= 40) f.tag = readU16(body, 24);
    return f;
}

// Chunks may come in either order and unknown ones are skipped. If a chunk repeats, the last one
// wins, and fewer than 8 bytes left at the end are ignored.
std::optional<Failure> collectChunks(std::span<const std::uint8_t> bytes, WavChunks& out) {
    if (bytes.size() < 12) return Failure{"too short for a RIFF header"};
    if (!hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE")) return Failure{"not a RIFF/WAVE file"};
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id(reinterpret_cast<const char*>(bytes.data() + at), 4);
        const std::size_t size = readU32(bytes, at + 4);
        // The loop condition guarantees that this subtraction cannot wrap, whereas adding an
        // untrusted size to `at` could overflow where size_t has 32 bits.
        if (size > bytes.size() - at - 8) return Failure{"chunk '" + id + "' runs past the end of the file"};
        const auto body = bytes.subspan(at + 8, size);
        if (id == "fmt ") {
            if (size < 16) return Failure{"'fmt ' chunk is too short"};
            out.format = parseFormat(body);
        } else if (id == "data") {
            out.data = body;
        }
        // A 5-byte chunk advances by 8 + 5 + 1 = 14, past its header, body and pad byte.
        at += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!out.format) return Failure{"no 'fmt ' chunk"};
    if (!out.data) return Failure{"no 'data' chunk"};
    return std::nullopt;
}

std::optional<Failure> checkFormat(const WavFormat& f) {
    const bool pcm16 = f.tag == kFormatPcm && f.bitsPerSample == 16;
    const bool float32 = f.tag == kFormatFloat && f.bitsPerSample == 32;
    if (!pcm16 && !float32) {
        return Failure{"unsupported sample format (tag " + std::to_string(f.tag) + ", " +
                       std::to_string(f.bitsPerSample) + " bits); 16-bit PCM and 32-bit float are read"};
    }
    if (f.channels != 1 && f.channels != 2) {
        return Failure{"unsupported channel count " + std::to_string(f.channels)};
    }
    if (f.sampleRate < 1000 || f.sampleRate > 384000) {
        return Failure{"unsupported sample rate " + std::to_string(f.sampleRate)};
    }
    // 16-bit stereo must give 2 * 16 / 8 = 4. As channels and bits are already checked, a match
    // also proves blockAlign nonzero, and convertSamples divides by it.
    if (f.blockAlign != f.channels * f.bitsPerSample / 8) return Failure{"inconsistent block alignment"};
    return std::nullopt;
}

// Non-finite floats would poison the whole mix, so they become silence.
float floatSample(std::span<const std::uint8_t> data, std::size_t at) {
    const std::uint32_t bits = readU32(data, at);
    float value;
    // Copying the bits reinterprets them as a float without breaking the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? value : 0.0f;
}

std::vector<float> convertSamples(const WavFormat& f, std::span<const std::uint8_t> data) {
    const std::size_t bytesPerSample = f.bitsPerSample / 8;
    // Dividing first drops a partial last frame: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames,
    // hence 4 samples.
    const std::size_t count = data.size() / f.blockAlign * f.channels;
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = i * bytesPerSample;
        // Going through int16_t restores the sign: 0x8000 becomes -32768 and so exactly -1.0.
        samples[i] = f.tag == kFormatFloat ? floatSample(data, at)
                                           : static_cast<std::int16_t>(readU16(data, at)) / 32768.0f;
    }
    return samples;
}

std::optional<Failure> decodeInto(std::span<const std::uint8_t> bytes, AudioClip& clip) {
    WavChunks chunks;
    if (auto failure = collectChunks(bytes, chunks)) return failure;
    if (auto failure = checkFormat(*chunks.format)) return failure;
    if (chunks.data->size() < chunks.format->blockAlign) return Failure{"holds no sample frames"};
    // Assigned only after the last check, so a failure leaves the caller's clip as it was.
    clip = AudioClip(convertSamples(*chunks.format, *chunks.data), chunks.format->channels,
                     static_cast<int>(chunks.format->sampleRate));
    return std::nullopt;
}

// Writes little-endian fields into a buffer sized in advance.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    // Takes 32 bits but writes only the low 16. There is no bounds check, so the buffer must have
    // room for each field.
    void u16(std::uint32_t v) {
        out_[at_++] = static_cast<std::uint8_t>(v & 0xFF);
        out_[at_++] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void tag(const char* fourCharacters) {
        for (int i = 0; i < 4; ++i) out_[at_++] = static_cast<std::uint8_t>(fourCharacters[i]);
    }

private:
    std::vector<std::uint8_t>& out_;
    std::size_t at_ = 0;
};

std::int16_t toPcm16(float sample) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    // Scaling by 32767 keeps +1.0 within int16_t; 0.5 gives 16383.5, which rounds away from zero
    // to 16384.
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

AudioClip decodeWav(std::span<const std::uint8_t> bytes, std::string* error) {
    AudioClip clip;
    const auto failure = decodeInto(bytes, clip);
    if (error) *error = failure ? failure->reason : std::string();
    return failure ? AudioClip() : clip;
}

AudioClip loadWavFile(const std::filesystem::path& path) {
    const auto bytes = readWholeFile(path);
    if (!bytes) {
        LogError("cannot load sound '" + path.string() + "': cannot open the file");
        return {};
    }
    std::string error;
    AudioClip clip = decodeWav(*bytes, &error);
    if (!error.empty()) LogError("cannot load sound '" + path.string() + "': " + error);
    return clip;
}

std::vector<std::uint8_t> encodeWav16(const AudioClip& clip) {
    const auto samples = clip.samples();
    const auto channels = static_cast<std::uint32_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // The 44 bytes are the 12-byte RIFF header, 24 for the 'fmt ' chunk and 8 for the 'data'
    // header. The writes below must add up to exactly this size.
    std::vector<std::uint8_t> out(44 + dataBytes);
    ByteWriter w(out);
    w.tag("RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes: 100 stereo frames make 400
    // data bytes, a 444-byte image and 436 here.
    w.u32(36 + dataBytes);
    w.tag("WAVE");
    w.tag("fmt ");
    w.u32(16);
    w.u16(kFormatPcm);
    w.u16(channels);
    w.u32(rate);
    w.u32(rate * channels * 2);
    w.u16(channels * 2);
    w.u16(16);
    w.tag("data");
    w.u32(dataBytes);
    for (float s : samples) w.u16(static_cast<std::uint16_t>(toPcm16(s)));
    return out;
}

bool saveWavFile(const std::filesystem::path& path, const AudioClip& clip) {
    const auto bytes = encodeWav16(clip);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so the test below also catches errors that appear only then, as well as a
    // failed open or write.
    out.close();
    if (!out) {
        LogError("cannot write sound '" + path.string() + "'");
        return false;
    }
    return true;
}

}  // namespace engine
