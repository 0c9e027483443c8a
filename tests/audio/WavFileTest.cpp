/*
 * Builds WAV images in memory byte by byte and checks what decodeWav, loadWavFile and saveWavFile
 * make of them. The small helpers stack up: integers go into chunks, chunks into a RIFF image, and
 * a test hands that image to the decoder or puts it on disk through the fixture. Good input must
 * come back with its samples, rate and channels; bad input must give an empty clip together with a
 * reason, either in the error string or as one log line. Files live in a temporary folder that the
 * fixture makes before a test and removes after it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "AudioTestSupport.h"
#include "platform/audio/WavFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Appends the low 16 bits of v, low byte first, whatever the host's byte order; higher bits are
// dropped.
void PutU16(Bytes& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
// The low half goes first, so 44100 (0xAC44) becomes 44 AC 00 00.
void PutU32(Bytes& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
// The declared size is a separate argument so that a test can make it disagree with the body. The
// id must have four characters, which is why "fmt " carries a space.
void PutChunk(Bytes& out, const char* id, const Bytes& body, std::uint32_t declaredSize) {
    out.insert(out.end(), id, id + 4);
    PutU32(out, declaredSize);
    out.insert(out.end(), body.begin(), body.end());
    // RIFF chunks start at even offsets. The pad byte is not counted in the declared size: a body
    // of 3 bytes declares 3 but takes up 4.
    if (body.size() % 2) out.push_back(0);
}

// The defaults describe 16-bit mono PCM. Tests fill it by position, so the order of the fields
// matters.
struct Format {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    // Added to the correct block alignment; any value but 0 makes the header contradict itself.
    int blockAlignDelta = 0;
    bool extensibleWithTag = false;  // tag 0xFFFE carrying `tag` in its sub-format
};

// Gives 16 bytes for a plain format and 40 for the extensible one.
Bytes FormatBody(const Format& f) {
    Bytes body;
    // Bytes per frame: 2 channels of 32 bits give 2 * 32 / 8 = 8.
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(f.channels * f.bits / 8 + f.blockAlignDelta);
    PutU16(body, f.extensibleWithTag ? 0xFFFE : f.tag);
    PutU16(body, f.channels);
    PutU32(body, f.rate);
    PutU32(body, f.rate * blockAlign);
    PutU16(body, blockAlign);
    PutU16(body, f.bits);
    if (f.extensibleWithTag) {
        // Size of the extension after this field: 2 bytes of valid bits, 4 of channel mask and 16
        // of sub-format make 22.
        PutU16(body, 22);
        PutU16(body, f.bits);
        PutU32(body, 0);
        PutU16(body, f.tag);
        body.resize(body.size() + 14, 0);  // rest of the sub-format GUID
    }
    return body;
}

// A WAV image: RIFF header, the given chunks in order.
Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes out{'R', 'I', 'F', 'F'};
    Bytes body{'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    // The RIFF size counts "WAVE" and the chunks but not the 8 bytes before them. A default fmt
    // chunk (24 bytes) and 100 frames of data (208) give 4 + 24 + 208 = 236 in an image of 244
    // bytes.
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A chunk whose declared size is true to its body.
Bytes Chunk(const char* id, const Bytes& body) {
    Bytes out;
    PutChunk(out, id, body, static_cast<std::uint32_t>(body.size()));
    return out;
}

Bytes FloatData(const std::vector<float>& samples) {
    Bytes out;
    for (float s : samples) {
        std::uint32_t bits;
        // Copying the bits keeps them exact, NaN and infinity included; 0.5f is written as 00 00
        // 00 3F.
        std::memcpy(&bits, &s, 4);
        PutU32(out, bits);
    }
    return out;
}

// Silence for one 16-bit channel, at two bytes a frame.
Bytes Pcm16Data(std::size_t frames) { return Bytes(frames * 2, 0); }

class WavFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        folder_ =
            fs::temp_directory_path() / ("upnest-wav-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path File(const char* name) const { return folder_ / name; }
    void WriteBytes(const fs::path& path, const Bytes& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before a test reads it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    fs::path folder_;
};

TEST_F(WavFiles, RoundTripKeepsLengthRateChannelsAndSamples) {
    struct Case {
        int channels, rate;
        double seconds;
    };
    // Seconds times rate is a whole number of frames in these cases, for example 0.5 * 22050 =
    // 11025, so the length can be compared without rounding.
    for (const Case c :
         {Case{1, 44100, 1.0}, Case{2, 22050, 0.5}, Case{1, 8000, 0.25}, Case{2, 48000, 1.5}}) {
        SCOPED_TRACE(std::to_string(c.channels) + " ch at " + std::to_string(c.rate));
        const AudioClip written = test::SineClip(c.seconds, c.rate, c.channels);
        ASSERT_TRUE(saveWavFile(File("clip.wav"), written));
        const AudioClip read = loadWavFile(File("clip.wav"));
        EXPECT_DOUBLE_EQ(read.lengthSeconds(), c.seconds);
        EXPECT_EQ(read.channels(), c.channels);
        EXPECT_EQ(read.sampleRate(), c.rate);
        // Stops the test on a different size, since the loop below indexes both clips.
        ASSERT_EQ(read.samples().size(), written.samples().size());
        for (std::size_t i = 0; i < read.samples().size(); ++i) {
            // One step of a 16-bit sample is the most that a sample may move on its way through
            // the file.
            ASSERT_NEAR(read.samples()[i], written.samples()[i], 1.0 / 32767) << "sample " << i;
        }
    }
}

TEST_F(WavFiles, ReadsFloatPlainAndExtensibleAndSkipsOtherChunks) {
    const Bytes data = FloatData({0.25f, -0.5f, 0.75f, -1.0f});
    for (bool extensible : {false, true}) {
        // Tag 3 is IEEE float in the WAV format; the extensible round puts the same tag into the
        // sub-format instead.
        Format f{3, 2, 32000, 32};
        f.extensibleWithTag = extensible;
        const Bytes list = Chunk("LIST", Bytes{'a', 'b', 'c'});  // odd size: padded
        std::string error;
        const AudioClip clip =
            decodeWav(Riff({Chunk("fmt ", FormatBody(f)), list, Chunk("data", data)}), &error);
        EXPECT_EQ(error, "");
        EXPECT_EQ(clip.channels(), 2);
        // Four samples in two channels make two frames.
        EXPECT_EQ(clip.frameCount(), 2u);
        EXPECT_DOUBLE_EQ(clip.lengthSeconds(), 2.0 / 32000);
        EXPECT_EQ(std::vector<float>(clip.samples().begin(), clip.samples().end()),
                  (std::vector<float>{0.25f, -0.5f, 0.75f, -1.0f}));
    }
}

TEST_F(WavFiles, NonFiniteFloatsBecomeSilence) {
    // NaN and infinity stand before an ordinary sample, which shows that they are replaced one by
    // one and the rest of the clip is kept.
    const Bytes data = FloatData({std::nanf(""), INFINITY, 0.5f});
    const AudioClip clip =
        decodeWav(Riff({Chunk("fmt ", FormatBody({3, 1, 44100, 32})), Chunk("data", data)}));
    EXPECT_EQ(std::vector<float>(clip.samples().begin(), clip.samples().end()),
              (std::vector<float>{0.0f, 0.0f, 0.5f}));
}

TEST_F(WavFiles, DamagedImagesGiveEmptyClipAndReason) {
    const Bytes fmt = Chunk("fmt ", FormatBody({}));
    const Bytes data = Chunk("data", Pcm16Data(100));
    Bytes truncated = Riff({fmt, data});
    // Cuts 10 of the 200 data bytes while the sizes in the headers still speak of the whole.
    truncated.resize(truncated.size() - 10);
    Bytes cutHeader = Riff({fmt, data});
    // Leaves "RIFF" and the size, without "WAVE".
    cutHeader.resize(8);
    Bytes overlong;
    // Here the RIFF size matches the image and just the chunk's own size is wrong: 1000 declared
    // for 8 bytes.
    PutChunk(overlong, "data", Pcm16Data(4), 1000);
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    // An entry spoils one thing and keeps the rest well formed, so the reason found can be tied to
    // it. The block align entry adds 2 to the correct 2 and declares 4 bytes a frame for 16-bit
    // mono.
    const std::vector<Case> cases{
        {"empty", {}, "too short"},
        {"header cut", cutHeader, "too short"},
        {"not RIFF", Bytes(64, 'x'), "not a RIFF/WAVE file"},
        {"data cut off", truncated, "chunk 'data' runs past the end"},
        {"chunk size too large", Riff({fmt, overlong}), "chunk 'data' runs past the end"},
        {"no fmt", Riff({data}), "no 'fmt ' chunk"},
        {"no data", Riff({fmt}), "no 'data' chunk"},
        {"fmt too short", Riff({Chunk("fmt ", Bytes(10, 0)), data}), "'fmt ' chunk is too short"},
        {"8-bit", Riff({Chunk("fmt ", FormatBody({1, 1, 44100, 8})), data}), "unsupported sample format"},
        {"24-bit", Riff({Chunk("fmt ", FormatBody({1, 1, 44100, 24})), data}), "unsupported sample format"},
        {"3 channels", Riff({Chunk("fmt ", FormatBody({1, 3, 44100, 16})), data}),
         "unsupported channel count 3"},
        {"rate 0", Riff({Chunk("fmt ", FormatBody({1, 1, 0, 16})), data}), "unsupported sample rate 0"},
        {"block align", Riff({Chunk("fmt ", FormatBody({1, 1, 44100, 16, 2})), data}),
         "inconsistent block alignment"},
        {"no frames", Riff({fmt, Chunk("data", {})}), "holds no sample frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const AudioClip clip = decodeWav(c.bytes, &error);
        EXPECT_TRUE(clip.isEmpty());
        EXPECT_EQ(clip.lengthSeconds(), 0.0);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(WavFiles, MissingOrDamagedFileLogsOneLineNamingIt) {
    WriteBytes(File("damaged.wav"), Bytes(64, 'x'));
    for (const char* name : {"missing.wav", "damaged.wav"}) {
        SCOPED_TRACE(name);
        // Made anew for each name, so the count below covers a single load.
        test::LogCatcher log;
        EXPECT_EQ(loadWavFile(File(name)).lengthSeconds(), 0.0);
        ASSERT_EQ(log.Lines().size(), 1u);
        // rfind from position 0 matches just at the start of the line, so this is a prefix test.
        EXPECT_EQ(log.Lines()[0].rfind("error: cannot load sound", 0), 0u) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(name), std::string::npos);
    }
}

TEST_F(WavFiles, UnwritableFileLogsAndFails) {
    test::LogCatcher log;
    // The parent folder does not exist, so the file cannot be opened for writing.
    EXPECT_FALSE(saveWavFile(folder_ / "no-such-folder" / "clip.wav", test::SineClip(0.1)));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("cannot write sound"), std::string::npos);
}

}  // namespace
}  // namespace engine
