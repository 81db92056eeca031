// Writes the music files and play lists bench/run_hostile_music_bench.sh
// measures with: MPEG audio built to make the decoder work (resynchronising
// through junk, dropping tag after tag, parsing or allocating one huge tag),
// a file that passes the program's check but the decoder refuses, WAVs for
// the quiet baseline, and the lists that repeat them.
// Each case is a list file, list_NAME.txt, of one file path a line; the rows
// of a list are distinct copies (list_NAME/), so nothing that tells files
// apart by path or inode makes a long list cheaper than it is.
// usage: tidelume_make_hostile_music FOLDER
#include "tests/MusicFixtures.h"

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using fixture::Bytes;
using fixture::operator<<;

std::string g_folder;
bool g_ok = true;

bool Fail(const std::string& what)
{
    std::fprintf(stderr, "cannot write %s\n", what.c_str());
    g_ok = false;
    return false;
}

bool WriteFile(const std::string& path, const Bytes& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f && std::fclose(f) != 0)
        return Fail(path);
    return ok || Fail(path);
}

// The list of one row, FOLDER/NAME, named after NAME without its extension.
void ListOfOne(const std::string& name)
{
    const std::string row = g_folder + "/" + name + "\n";
    WriteFile(g_folder + "/list_" + name.substr(0, name.find('.')) + ".txt", Bytes(row.begin(), row.end()));
}

// Writes FOLDER/NAME and its list of one row.
void Case(const std::string& name, const Bytes& bytes)
{
    if (WriteFile(g_folder + "/" + name, bytes))
        ListOfOne(name);
}

// A list of distinct copies: `rows` of (name, bytes) taken in turn.
void List(const std::string& name, const std::vector<std::pair<std::string, Bytes>>& rows)
{
    const std::string dir = g_folder + "/list_" + name;
    if (mkdir(dir.c_str(), 0700) != 0) {
        Fail(dir);
        return;
    }
    std::string list;
    char number[32];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::snprintf(number, sizeof number, "%04zu_", i);
        const std::string path = dir + "/" + number + rows[i].first;
        WriteFile(path, rows[i].second);
        list += path + "\n";
    }
    WriteFile(g_folder + "/list_" + name + ".txt", Bytes(list.begin(), list.end()));
}

// The header of an MPEG-1 layer III frame at 44.1 kHz, stereo or mono, no
// CRC: `bitrateIndex` 9 is 128 kbit/s, 0 makes it a free-format header (whose
// frame length the decoder has to search for).
Bytes LayerThreeHeader(bool stereo, int bitrateIndex = 9)
{
    const auto mode = static_cast<unsigned char>(stereo ? 0x00 : 0xC0);
    return Bytes{0xFF, 0xFB, static_cast<unsigned char>(bitrateIndex << 4), mode};
}
// A frame at 128 kbit/s (417 bytes, no padding) whose side information and
// main data are all zero: every granule is empty, so it decodes to silence.
constexpr std::size_t kLayerThreeFrameBytes = 417;
Bytes SilentFrame(bool stereo)
{
    Bytes frame = LayerThreeHeader(stereo);
    frame.resize(kLayerThreeFrameBytes, 0);
    return frame;
}
// 39 frames of 1152 samples: just over a second.
Bytes OneSecond(bool stereo = true)
{
    Bytes out;
    for (int i = 0; i < 39; ++i)
        out << SilentFrame(stereo);
    return out;
}

// A second of frames, then `unit` repeated up to `total` bytes, then `tail`.
Bytes SecondThenRepeated(const Bytes& unit, std::size_t total, const Bytes& tail = {})
{
    Bytes out = OneSecond();
    out.reserve(total + tail.size());
    while (out.size() + unit.size() <= total)
        out << unit;
    out << tail;
    return out;
}

// An ID3v2.3 TXXX frame: Latin-1, a description, its terminator, a value.
Bytes UserText(const std::string& description, const std::string& value)
{
    Bytes body{0};
    body << description.c_str();
    body.push_back(0);
    body << value.c_str();
    Bytes out;
    out << "TXXX" << fixture::Be(static_cast<uint32_t>(body.size()), 4) << fixture::Be(0, 2) << body;
    return out;
}

// A second of frames, an ID3v2.4 tag declaring the largest size there is
// (2^28 - 1 bytes, all zero: a hole in a sparse file), a second of frames.
void WriteHugeTag(const std::string& name)
{
    const std::string path = g_folder + "/" + name;
    Bytes head = OneSecond();
    head << fixture::Id3v2(4, {});
    const std::size_t sizeAt = head.size() - 4;
    for (int i = 0; i < 4; ++i)
        head[sizeAt + i] = 0x7F;
    const off_t tagEnd = static_cast<off_t>(head.size()) + ((off_t{1} << 28) - 1);
    const Bytes tail = OneSecond();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool ok = fd >= 0 && write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size()) &&
                    pwrite(fd, tail.data(), tail.size(), tagEnd) == static_cast<ssize_t>(tail.size());
    if ((fd >= 0 && close(fd) != 0) || !ok) {
        Fail(path);
        return;
    }
    ListOfOne(name);
}

// A list whose rows take long to look up: `count` distinct refused files,
// each named through 40 links (the most a look-up follows) whose texts are
// 4,000 characters of "./", with the path itself as long; then `last`.
void SlowPathList(const std::string& name, int count, const std::pair<std::string, Bytes>& last)
{
    const std::string dir = g_folder + "/list_" + name;
    if (mkdir(dir.c_str(), 0700) != 0) {
        Fail(dir);
        return;
    }
    std::string dots;
    for (int i = 0; i < 2000; ++i)
        dots += "./";
    constexpr int kLinks = 40;
    for (int i = 0; i < kLinks; ++i) {
        const std::string target = dots + (i + 1 < kLinks ? "link" + std::to_string(i + 1) : ".");
        const std::string link = dir + "/link" + std::to_string(i);
        if (symlink(target.c_str(), link.c_str()) != 0)
            Fail(link);
    }
    const std::string through = dir + "/" + dots.substr(0, 3900 - dir.size()) + "link0/";
    const std::string text = "no music in here\n";
    std::string list;
    for (int i = 0; i < count; ++i) {
        const std::string file = "refused" + std::to_string(i) + ".mp3";
        WriteFile(dir + "/" + file, Bytes(text.begin(), text.end()));
        list += through + file + "\n";
    }
    WriteFile(dir + "/" + last.first, last.second);
    list += dir + "/" + last.first + "\n";
    WriteFile(g_folder + "/list_" + name + ".txt", Bytes(list.begin(), list.end()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    g_folder = argv[1];
    constexpr std::size_t kMB = 1u << 20;

    // The baseline: a quiet tone of two seconds, and a WAV of one sample.
    const Bytes quiet = fixture::ToneWav(2.0);
    const Bytes oneSample = fixture::Riff({fixture::WaveFormat(1, 2, 44100, 16),
                                           fixture::Chunk("data", fixture::Tone(1, 2, 16, 44100))});
    Case("quiet.wav", quiet);
    Case("one_sample.wav", oneSample);

    // Free-format headers every 1,000 bytes, zeros between, of the four
    // channel modes in turn: no header finds its like within the largest
    // frame, so the decoder cannot tell the frame's length and resynchronises
    // at every one (headers all alike would be played as free-format frames).
    Bytes freeFormat;
    for (const unsigned char mode : {0x00, 0x40, 0x80, 0xC0}) {
        Bytes header = LayerThreeHeader(true, 0);
        header[3] = mode;
        header.resize(1000, 0);
        freeFormat << header;
    }
    Case("freeformat_8mb.mp3", SecondThenRepeated(freeFormat, 8 * kMB));
    Case("freeformat_64mb.mp3", SecondThenRepeated(freeFormat, 64 * kMB));

    // Tags the decoder drops one after another: "ID3" and a version of 0xFF,
    // empty ID3v2.3 headers, APE footers of size 0. The APE run ends in a
    // second of frames: ending in a damaged APE footer, the file is refused
    // by the program's own check before the decoder sees it.
    Case("id3ff_64mb.mp3", SecondThenRepeated(Bytes{'I', 'D', '3', 0xFF}, 64 * kMB));
    Case("empty_id3v2_64mb.mp3", SecondThenRepeated(fixture::Id3v2(3, {}), 64 * kMB));
    Bytes apeFooter;
    apeFooter << "APETAGEX" << fixture::Le(2000, 4) << fixture::Le(0, 4) << fixture::Le(0, 4) << fixture::Le(0, 4)
              << fixture::Le(0, 8);
    Case("ape0_64mb.mp3", SecondThenRepeated(apeFooter, 64 * kMB, OneSecond()));

    // One ID3v2.3 tag in the stream: 58,000 user text frames, each with a
    // description of its own and a value (one without is dropped unread),
    // about 1 MB, between two seconds of frames.
    Bytes userTexts;
    char description[16];
    for (int i = 0; i < 58000; ++i) {
        std::snprintf(description, sizeof description, "%05d", i);
        userTexts << UserText(description, "v");
    }
    Bytes manyTexts = OneSecond();
    manyTexts << fixture::Id3v2(3, userTexts) << OneSecond();
    Case("txxx_58000.mp3", manyTexts);

    WriteHugeTag("tag_256mb.mp3");

    // Stereo and mono frames by turns, 64 KB and more: every frame passes the
    // program's check (same version, layer and rate as the next), but no two
    // neighbours agree in their channels.
    Bytes stereoMono;
    for (int i = 0; i < 200; ++i)
        stereoMono << SilentFrame(i % 2 == 0);
    Case("stereo_mono.mp3", stereoMono);

    // The lists.
    std::vector<std::pair<std::string, Bytes>> rows(1000, {"stereo_mono.mp3", stereoMono});
    List("stereo_mono_1000", rows);
    rows.resize(20);
    rows.emplace_back("one_sample.wav", oneSample);
    List("stereo_mono_20_one_sample", rows);
    const std::string text = "no music in here\n";
    rows.assign(999, {"refused.mp3", Bytes(text.begin(), text.end())});
    rows.emplace_back("short.wav", fixture::ToneWav(0.1));
    List("refused_999_short", rows);
    SlowPathList("slow_paths_999_one_sample", 999, {"one_sample.wav", oneSample});

    // A row of 16,000,000 bytes, nearly the largest settings file read, that
    // begins with the one-sample WAV's name, then that WAV: the long row
    // names no file and comes round at every end of the short track.
    std::string longRow = g_folder + "/one_sample.wav";
    longRow.resize(16000000, 'x');
    longRow += "\n" + g_folder + "/one_sample.wav\n";
    WriteFile(g_folder + "/list_long_row_one_sample.txt", Bytes(longRow.begin(), longRow.end()));
    return g_ok ? 0 : 1;
}
