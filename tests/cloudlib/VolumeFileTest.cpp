// The noise and shape files on disk: what is written reads back, and every kind of damage is refused with a
// reason instead of being uploaded.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "VolumeFile.h"

namespace cloudlib {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own on disk. The process id in the name keeps test processes
// running side by side out of each other's files, and the folder is removed with its contents
// after each test.
class VolumeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cloudlib_files_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // A 4 x 3 x 2 shape whose 24 distances run from -7.5 to 15.5 in steps of one. All values
    // differ, as do the three sides, so voxels swapped or shifted on the way through the file show
    // up when the bytes are compared.
    static VolumeData SampleShape() {
        VolumeData shape = *MakeVolume(VolumeKind::Shape, {4, 3, 2});
        shape.boxMin = {-1, 0, 2};
        shape.boxMax = {3, 5, 4};
        for (size_t i = 0; i < shape.voxelCount(); ++i) ShapeDistances(shape)[i] = float(i) - 7.5f;
        return shape;
    }

    static std::vector<uint8_t> Bytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        // The stream-buffer iterator copies raw bytes; a formatted read would skip those that look
        // like white space.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Store(const std::string& file, const std::vector<uint8_t>& bytes) {
        // The temporary stream truncates an older file and closes at the end of this statement, so
        // the bytes are on file before the next read.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    fs::path dir_;
};

TEST_F(VolumeFileTest, ShapeAndNoiseReadBackAsWritten) {
    const VolumeData shape = SampleShape();
    // The writer returns an empty string on success and the reason otherwise, so comparing with ""
    // also prints the reason when the test fails.
    ASSERT_EQ(WriteVolumeFile(Path("shape.bin"), shape), "");
    const VolumeReadResult read = ReadVolumeFile(Path("shape.bin"), VolumeKind::Shape);
    ASSERT_TRUE(read.volume) << read.error;
    EXPECT_EQ(read.volume->size, shape.size);
    EXPECT_EQ(read.volume->boxMin, shape.boxMin);
    EXPECT_EQ(read.volume->boxMax, shape.boxMax);
    EXPECT_EQ(read.volume->bytes, shape.bytes);
    // The voxels take 24 x 4 = 96 bytes after the header, with no padding or trailer.
    EXPECT_EQ(fs::file_size(Path("shape.bin")), kVolumeHeaderBytes + 4 * 3 * 2 * 4);

    VolumeData noise = *MakeVolume(VolumeKind::Noise, {2, 2, 2});
    for (size_t i = 0; i < noise.bytes.size(); ++i) noise.bytes[i] = uint8_t(i * 7);
    ASSERT_EQ(WriteVolumeFile(Path("noise.bin"), noise), "");
    const VolumeReadResult readNoise = ReadVolumeFile(Path("noise.bin"), VolumeKind::Noise);
    ASSERT_TRUE(readNoise.volume) << readNoise.error;
    EXPECT_EQ(readNoise.volume->bytes, noise.bytes);
    // The writer works through a ".part" file beside the target; none may remain after a
    // successful write.
    EXPECT_FALSE(fs::exists(Path("noise.bin.part")));
}

// Each case starts from a new copy of one good file and applies a single change, so a refusal can
// come only from that change. The offsets are the header's byte layout, and a change to that
// layout must be carried over here, or a case may damage a different field than its name says.
TEST_F(VolumeFileTest, DamagedFilesAreRefusedWithAReason) {
    ASSERT_EQ(WriteVolumeFile(Path("good.bin"), SampleShape()), "");
    const std::vector<uint8_t> good = Bytes(Path("good.bin"));
    // Copying with memcpy writes at any offset without needing alignment, in the byte order of the
    // machine running the test.
    auto putU32 = [](std::vector<uint8_t>& b, size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
    auto putF32 = [](std::vector<uint8_t>& b, size_t at, float v) { std::memcpy(&b[at], &v, 4); };
    const std::vector<std::pair<const char*, std::function<void(std::vector<uint8_t>&)>>> damages = {
        {"empty", [](auto& b) { b.clear(); }},
        {"cut in the header", [](auto& b) { b.resize(20); }},
        {"cut in the voxels", [](auto& b) { b.pop_back(); }},
        {"a byte too many", [](auto& b) { b.push_back(0); }},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }},
        {"noise magic", [](auto& b) { b[3] = 'N'; }},
        {"future version", [&](auto& b) { putU32(b, 4, 2); }},
        {"wrong channel format", [&](auto& b) { putU32(b, 8, 1); }},
        {"zero side", [&](auto& b) { putU32(b, 12, 0); }},
        {"huge side", [&](auto& b) { putU32(b, 16, 100000); }},
        {"inverted box", [&](auto& b) { putF32(b, 24, 10.0f); }},
        {"box not finite", [&](auto& b) { putF32(b, 40, NAN); }},
        {"payload size wrong", [&](auto& b) { putU32(b, 48, 4); }},
        {"flipped voxel bit", [](auto& b) { b[kVolumeHeaderBytes + 5] ^= 0x10; }},
    };
    // A few cases depend on the sample's values. The inverted box puts 10 at offset 24, above the
    // sample's largest x of 3, and the wrong payload size says 4 where 96 bytes follow. The
    // flipped bit leaves the length and the header as they were, so only a check over the voxel
    // bytes can notice it.
    for (const auto& [name, damage] : damages) {
        std::vector<uint8_t> bytes = good;
        damage(bytes);
        Store(Path("bad.bin"), bytes);
        const VolumeReadResult read = ReadVolumeFile(Path("bad.bin"), VolumeKind::Shape);
        EXPECT_FALSE(read.volume) << name;
        // The reason must contain the file's path, so that a message in a log tells which file was
        // refused.
        EXPECT_NE(read.error.find(Path("bad.bin")), std::string::npos) << name << ": " << read.error;
    }
    EXPECT_FALSE(ReadVolumeFile(Path("missing.bin"), VolumeKind::Shape).volume);
}

// The writer does not create missing parent folders: it returns a reason and leaves nothing at the
// target.
TEST_F(VolumeFileTest, FailedWriteLeavesNoFileBehind) {
    const std::string target = Path("no/such/folder/shape.bin");
    EXPECT_NE(WriteVolumeFile(target, SampleShape()), "");
    EXPECT_FALSE(fs::exists(target));

    // A good file is not damaged by a later failed replacement.
    ASSERT_EQ(WriteVolumeFile(Path("keep.bin"), SampleShape()), "");
    // A folder already holding the temporary's name blocks the write before keep.bin is touched.
    // This depends on the ".part" suffix; with another suffix the second write would succeed and
    // the next expectation fail.
    fs::create_directory(Path("keep.bin.part"));  // the temporary cannot be made
    EXPECT_NE(WriteVolumeFile(Path("keep.bin"), SampleShape()), "");
    EXPECT_TRUE(ReadVolumeFile(Path("keep.bin"), VolumeKind::Shape).volume);
}

// Covers a zero side, a side one above the limit and a request for 1024 x 1024 x 1024 = 2^30
// voxels, then the smallest volume that must still be made. No files are involved, so the fixture
// is not used.
TEST(VolumeLimits, SizesOutsideTheLimitsMakeNoVolume) {
    EXPECT_FALSE(MakeVolume(VolumeKind::Shape, {0, 1, 1}));
    EXPECT_FALSE(MakeVolume(VolumeKind::Shape, {kMaxVolumeSide + 1, 1, 1}));
    EXPECT_FALSE(MakeVolume(VolumeKind::Noise, {1024, 1024, 1024}));
    EXPECT_TRUE(MakeVolume(VolumeKind::Noise, {1, 1, 1}));
}

}  // namespace
}  // namespace cloudlib
