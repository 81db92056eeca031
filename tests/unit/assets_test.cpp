// Extraction and unscrambling of the built-in assets, and the assets that the
// build step has painted and embedded.
#include "app/Assets.h"
#include "app/BmpReader.h"
#include "app/ScrambleTable.h"
#include "platform/Resources.h"
#include "tests/BmpFixtures.h"
#include "tests/TestSupport.h"
#include "tests/WavReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every test gets a fresh scratch folder, m_folder. In appends a name straight onto its Path()
// with no separator added, so Path() is expected to end in one; the unwritable-folder case passes
// "no-such-folder/" for the same reason.
class AssetsTest : public ::testing::Test {
protected:
    std::string In(const std::string& name) const { return m_folder.Path() + name; }
    // lstat does not follow links, so a dangling symlink still counts as existing here.
    static bool Exists(const std::string& path)
    {
        struct stat st {};
        return lstat(path.c_str(), &st) == 0;
    }
    // A symlink is never a regular file under lstat, so this is true only once a link has been
    // replaced by a real file.
    static bool IsRegularFile(const std::string& path)
    {
        struct stat st {};
        return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }
    // Gives deterministic, non-constant bytes. With seed 3: byte 0 is 3, byte 1 is 10, and byte
    // 256 is (3 + 1792 + 1) mod 256 = 4. The i >> 8 term shifts each 256-byte block by one, so the
    // sequence does not repeat every 256 bytes.
    static std::vector<unsigned char> Pattern(size_t size, unsigned char seed)
    {
        std::vector<unsigned char> bytes(size);
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<unsigned char>(seed + i * 7 + (i >> 8));
        return bytes;
    }
    fixture::ScratchFolder m_folder;
};

TEST_F(AssetsTest, UnscramblingUndoesTheScrambleAndReplacesALongerOlderFile)
{
    // More than one read's worth, not a multiple of 50.
    const std::vector<unsigned char> plain = Pattern(65536 + 1237, 3);
    std::vector<unsigned char> scrambled = plain;
    ScrambleBuffer(scrambled.data(), scrambled.size());
    // Byte k, numbered from 1, loses K[k % 50], whether scrambled in one go or in pieces.
    std::vector<unsigned char> pieces = plain;
    // Piece lengths run 7, 22, 67, 202 and so on, and the last piece is clipped by min. The third
    // argument is the 1-based number of the piece's first byte: the first piece covers numbers 1
    // to 7, and the next starts at 8.
    for (size_t at = 0, n = 7; at < pieces.size(); at += n, n = n * 3 + 1)
        ScrambleBuffer(pieces.data() + at, std::min(n, pieces.size() - at), at + 1);
    for (size_t i = 0; i < plain.size(); ++i)
        ASSERT_EQ(scrambled[i], static_cast<unsigned char>(plain[i] - kScrambleTable[(i + 1) % 50])) << i;
    EXPECT_TRUE(pieces == scrambled);
    fixture::WriteBytes(In("x.ad"), scrambled);
    // The stale output is 999 bytes longer than the result and filled with 0xAA. Equality with
    // plain below therefore shows that the output was truncated, not just overwritten.
    fixture::WriteBytes(In("x.bmp"), std::vector<unsigned char>(plain.size() + 999, 0xAA));

    ASSERT_TRUE(DescrambleFile(m_folder.Path(), "x"));
    EXPECT_TRUE(fixture::ReadBytes(In("x.bmp")) == plain);
    // The scrambled input is left in place, byte for byte.
    EXPECT_TRUE(fixture::ReadBytes(In("x.ad")) == scrambled);
}

TEST_F(AssetsTest, OnlyMusicSpelledExactlyBecomesASound)
{
    struct Case {
        const char* name;
        const char* made;
        const char* notMade;
    };
    const Case cases[] = {{"Music", "Music.wav", "Music.bmp"},
                          {"music", "music.bmp", "music.wav"},
                          {"MUSIC", "MUSIC.bmp", "MUSIC.wav"},
                          {"Music2", "Music2.bmp", "Music2.wav"}};
    for (const Case& c : cases) {
        // Ten bytes are enough here; only the output's extension is checked, not its content.
        fixture::WriteBytes(In(std::string(c.name) + ".ad"), Pattern(10, 1));
        ASSERT_TRUE(DescrambleFile(m_folder.Path(), c.name)) << c.name;
        EXPECT_TRUE(Exists(In(c.made))) << c.name;
        EXPECT_FALSE(Exists(In(c.notMade))) << c.name;
    }
}

TEST_F(AssetsTest, AnUnreadableInputIsReportedAndLeavesTheAssetOut)
{
    // A stale output of an earlier run must not stand in for the asset.
    fixture::WriteBytes(In("gone.bmp"), Pattern(100, 9));
    // Stderr is captured so the test can check the reported message.
    testing::internal::CaptureStderr();
    const bool ok = DescrambleFile(m_folder.Path(), "gone");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok);
    EXPECT_NE(err.find("cannot open infile"), std::string::npos) << err;
    // The earlier .bmp has been removed, not left behind.
    EXPECT_FALSE(Exists(In("gone.bmp")));
    // Still running: the failure did not end the process.
}

TEST_F(AssetsTest, ExtractionWritesTheResourceScrambledAndItsUnscrambledFile)
{
    // Several pieces of inflated bytes: the numbering runs on across them.
    const EmbeddedResource* resource = FindEmbeddedResource("TLMX", IDR_BACKGROUND0);
    ASSERT_NE(resource, nullptr);
    const size_t size = resource->plainSize;
    // The size floor makes sure the resource is large enough to span several pieces.
    ASSERT_GT(size, 200000u);
    // Older, longer files of the same names.
    fixture::WriteBytes(In("BackGround0.ad"), std::vector<unsigned char>(size + 999, 0x55));
    fixture::WriteBytes(In("BackGround0.bmp"), std::vector<unsigned char>(size + 999, 0x55));

    ASSERT_TRUE(ExtractResourceFile(IDR_BACKGROUND0, m_folder.Path(), "BackGround0"));
    std::vector<unsigned char> plain = fixture::ReadBytes(In("BackGround0.bmp"));
    EXPECT_EQ(plain.size(), size);
    BmpImage image;
    EXPECT_TRUE(ReadBmpFile(In("BackGround0.bmp"), &image));
    // Scrambling the unscrambled output in one go must give exactly the .ad file. This proves that
    // the .ad holds the resource scrambled and the .bmp is its inverse.
    ScrambleBuffer(plain.data(), plain.size());
    EXPECT_TRUE(fixture::ReadBytes(In("BackGround0.ad")) == plain);

    DeleteTempFile(In("BackGround0.ad"));
    DeleteTempFile(In("BackGround0.bmp"));
    DeleteTempFile(In("BackGround0.bmp")); // a second deletion is ignored
    // An empty folder shows that both files are gone and that extraction left no other files.
    EXPECT_TRUE(m_folder.Entries().empty());
}

TEST_F(AssetsTest, MissingResourceOrUnwritableFolderIsAFailure)
{
    // An id with no resource: nothing is written.
    EXPECT_FALSE(ExtractResourceFile(99999, m_folder.Path(), "fish99"));
    EXPECT_TRUE(m_folder.Entries().empty());

    testing::internal::CaptureStderr();
    // The folder does not exist, so creating the files fails. Stderr is captured only to keep the
    // output quiet.
    const bool ok = ExtractResourceFile(IDR_BACKGROUND0, In("no-such-folder/"), "BackGround0");
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok);
}

TEST_F(AssetsTest, LinksPlantedAtTheTemporaryNamesAreNotFollowed)
{
    fixture::ScratchFolder outside;
    const std::string kept = outside.Path() + "kept";
    fixture::WriteBytes(kept, Pattern(64, 42));
    const std::string dangling = outside.Path() + "created";
    // One link points at an existing file and the other at a path that does not exist yet.
    // Extraction must neither overwrite the first target nor create the second.
    ASSERT_EQ(symlink(kept.c_str(), In("BackGround0.ad").c_str()), 0);
    ASSERT_EQ(symlink(dangling.c_str(), In("BackGround0.bmp").c_str()), 0);

    ASSERT_TRUE(ExtractResourceFile(IDR_BACKGROUND0, m_folder.Path(), "BackGround0"));
    EXPECT_EQ(fixture::ReadBytes(kept), Pattern(64, 42));
    EXPECT_FALSE(Exists(dangling));
    EXPECT_TRUE(IsRegularFile(In("BackGround0.ad")));
    EXPECT_TRUE(IsRegularFile(In("BackGround0.bmp")));
    BmpInfoHeader info;
    // A non-empty result shows that the real file left at the .bmp name decodes as a picture.
    EXPECT_FALSE(ColorKeyToRgba(In("BackGround0.bmp"), &info).empty());
}

// ---- the painted assets -------------------------------------------------------

TEST_F(AssetsTest, FloorPicturesAreOpaqueDistinctAndRepeatWithoutSeams)
{
    const struct {
        int id;
        const char* name;
    } floors[] = {{IDR_BACKGROUND0, "BackGround0"},
                  {IDR_BACKGROUND1, "BackGround1"},
                  {IDR_BACKGROUND2, "BackGround2"},
                  {IDR_BACKGROUND3, "BackGround3"}};
    std::vector<std::vector<unsigned char>> seen;
    for (const auto& f : floors) {
        ASSERT_TRUE(ExtractResourceFile(f.id, m_folder.Path(), f.name)) << f.name;
        BmpInfoHeader info;
        const std::vector<unsigned char> rgba = ColorKeyToRgba(In(f.name) + ".bmp", &info);
        ASSERT_FALSE(rgba.empty()) << f.name;
        ASSERT_EQ(info.width, 512) << f.name;
        ASSERT_EQ(info.height, 256) << f.name;
        const int w = info.width, h = info.height;
        // Loaded colour keyed: a single black pixel would be a hole in the floor.
        size_t clear = 0;
        // Alpha is byte 3 of each 4-byte RGBA pixel; a value of 0 marks a colour-keyed,
        // transparent pixel.
        for (size_t i = 0; i < rgba.size(); i += 4)
            clear += rgba[i + 3] == 0;
        EXPECT_EQ(clear, 0u) << f.name;

        // The texture repeats: the step across each wrapped edge is no rougher
        // than an ordinary step between neighbouring columns or rows.
        const auto step = [&](int x0, int y0, int x1, int y1) {
            // The pixel index is row-major, cast to size_t before multiplying so the product
            // cannot overflow int.
            const unsigned char* a = &rgba[(static_cast<size_t>(y0) * w + x0) * 4];
            const unsigned char* b = &rgba[(static_cast<size_t>(y1) * w + x1) * 4];
            // The step is the sum of absolute R, G and B differences, from 0 to 765.
            return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
        };
        double acrossX = 0, insideX = 0, acrossY = 0, insideY = 0;
        for (int y = 0; y < h; ++y) {
            // At width 512 this compares column 511 with column 0 (the wrap) against columns 255
            // and 256 (an ordinary seam in the middle).
            acrossX += step(w - 1, y, 0, y);
            insideX += step(w / 2 - 1, y, w / 2, y);
        }
        for (int x = 0; x < w; ++x) {
            acrossY += step(x, h - 1, x, 0);
            insideY += step(x, h / 2 - 1, x, h / 2);
        }
        // The wrapped edge may be up to 1.5 times as rough as the middle seam before the test
        // fails.
        EXPECT_LT(acrossX, insideX * 1.5) << f.name;
        EXPECT_LT(acrossY, insideY * 1.5) << f.name;
        seen.push_back(rgba);
    }
    // Each floor is compared only with floor 0, not with every other floor.
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_NE(seen[i], seen[0]) << "floor " << i << " repeats floor 0";
}

TEST_F(AssetsTest, BubblesAreRoundSpritesOnBlack)
{
    for (const auto& [id, name] : {std::pair{IDR_PARTICLE1, "Particle1"}, std::pair{IDR_PARTICLE2, "Particle2"}}) {
        ASSERT_TRUE(ExtractResourceFile(id, m_folder.Path(), name));
        BmpImage image;
        ASSERT_TRUE(ReadBmpFile(In(name) + ".bmp", &image)) << name;
        const int w = image.info.width, h = image.info.height;
        ASSERT_EQ(image.info.bitCount, 24);
        ASSERT_EQ(w, h);
        // BMP rows are padded, so rows are addressed by the padded stride, not by w * 3.
        const size_t stride = static_cast<size_t>(BmpRowStride(24, w));
        auto brightness = [&](int x, int y) {
            const unsigned char* p = image.Pixels() + y * stride + x * 3;
            // Brightness is the sum of the three 24-bit channel bytes, from 0 to 765.
            return p[0] + p[1] + p[2];
        };
        // All four corners must be exactly black, since any brightness at all would show under
        // additive blending.
        EXPECT_EQ(brightness(0, 0) + brightness(w - 1, 0) + brightness(0, h - 1) + brightness(w - 1, h - 1), 0)
            << name << ": corners add nothing under additive blending";
        int brightOnRow = 0;
        for (int x = 0; x < w; ++x)
            brightOnRow += brightness(x, h / 2) > 150;
        EXPECT_GT(brightOnRow, 0) << name;
    }
}

TEST_F(AssetsTest, AmbientSoundIsAFewSecondsOfPcmThatLoopsWithoutAClick)
{
    // The name is spelled exactly "Music", so extraction writes a .wav rather than a .bmp.
    ASSERT_TRUE(ExtractResourceFile(IDR_MUSIC, m_folder.Path(), "Music"));
    const fixture::Wav wav = fixture::ParseWav(fixture::ReadBytes(In("Music.wav")));
    // WAV format tag 1 is uncompressed PCM.
    ASSERT_EQ(wav.format, 1);
    ASSERT_EQ(wav.bits, 16);
    ASSERT_GE(wav.channels, 1);
    // Samples are interleaved, so there is one frame per channel count of samples. For example,
    // 88200 frames at 22050 Hz give 4.0 seconds.
    const size_t frames = wav.samples.size() / wav.channels;
    const double seconds = static_cast<double>(frames) / wav.rate;
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 15.0);

    for (int c = 0; c < wav.channels; ++c) {
        // Reads channel c of the given frame from the interleaved samples.
        auto at = [&](size_t frame) { return static_cast<double>(wav.samples[frame * wav.channels + c]); };
        double step = 0.0, power = 0.0;
        for (size_t i = 0; i + 1 < frames; ++i) {
            step += std::fabs(at(i + 1) - at(i));
            power += at(i) * at(i);
        }
        step /= static_cast<double>(frames - 1);
        // The root-mean-square level must exceed 300 in 16-bit sample units, so the sound is not
        // near silence.
        EXPECT_GT(std::sqrt(power / frames), 300.0) << "audible";
        // The join from the last sample back to the first is an ordinary step.
        EXPECT_LE(std::fabs(at(0) - at(frames - 1)), 4.0 * step);
    }
}

} // namespace
