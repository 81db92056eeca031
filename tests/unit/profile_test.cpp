/*
 * Tests for reading and writing profile files and for the number texts stored in them. Each
 * fixture test writes raw text into m_ini inside a scratch folder, then reads it back with
 * GetPrivateProfileString or CProfileReader, or collects changes with CProfileWriter::Set and
 * saves them with Commit. It then checks the file's exact bytes, mode, inode and the folder's
 * entries. A save that replaces the file shows up as a new inode, and a save that is not made
 * leaves the old inode in place. Link, permission and temporary-name cases cover where a save goes
 * and what it refuses to touch.
 */
#include "platform/Profile.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using fixture::ReadText;
using fixture::WriteText;

// Uses lstat, so for a link this is the link's own inode, not its target's. It returns 0 when the
// path is missing, so a missing file never equals a real inode.
ino_t InodeOf(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class ProfileFile : public fixture::ScratchIniTest {
protected:
    // Sorted so the expected lists below need not follow the order the directory listing happens
    // to return.
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names = m_folder.Entries();
        std::sort(names.begin(), names.end());
        return names;
    }
};

// ---- reading ----------------------------------------------------------------

class ProfileLineEnds : public ProfileFile, public ::testing::WithParamInterface<const char*> {};

// Runs once for each line end given below. The same expectations must hold whether lines end in
// LF, CRLF or a lone CR.
TEST_P(ProfileLineEnds, ReadsAHandEditedFileLikeThePlatform)
{
    const std::string eol = GetParam();
    const char* lines[] = {
        "; the user's own note",
        "[aquarium settings]",
        "  Show Water =  1  ",
        "show water=0",
        "Quoted = \"  7  \"",
        "Single='x'",
        "Mismatched=\"x'",
        "NoEquals",
        "Empty=",
        "Spaces=   ",
        "[ Other ]",
        "Key=v",
        "[AQUARIUM SETTINGS]",
        "Late=1",
    };
    std::string content;
    for (const char* line : lines)
        content += std::string(line) + eol;
    WriteText(m_ini, content);

    // The first "Show Water" line wins over the later "show water=0", and both key names and
    // section names match without regard to case. A value is stripped of one pair of matching
    // quotes, but a mismatched pair is kept as written. The second [AQUARIUM SETTINGS] block is
    // never searched, so Late falls back to the default.
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Aquarium Settings", "SHOW WATER", "1"}, // case-blind, first duplicate wins, trimmed
        {"Aquarium Settings", "Quoted", "  7  "},
        {"Aquarium Settings", "Single", "x"},
        {"Aquarium Settings", "Mismatched", "\"x'"},
        {"Aquarium Settings", "NoEquals", ""},
        {"Aquarium Settings", "Empty", ""},
        {"Aquarium Settings", "Spaces", ""},
        {"other", "key", "v"},
        {"Aquarium Settings", "Late", "<default>"}, // only the first of two sections counts
        {"Aquarium Settings", "Missing", "<default>"},
        {"Missing", "Key", "<default>"},
        {"Aquarium Settings", "; the user's own note", "<default>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "<default>", m_ini), c.expected)
            << c.section << " / " << c.key;
}

INSTANTIATE_TEST_SUITE_P(Eol, ProfileLineEnds, ::testing::Values("\n", "\r\n", "\r"));

// Three bytes come before [S] and must not hide that section.
TEST_F(ProfileFile, ValuesArriveThroughA128CharacterBuffer)
{
    const std::string longValue(300, 'a');
    WriteText(m_ini, "\xEF\xBB\xBF[S]\nK=" + longValue + "\nD=x");
    // With the default buffer a 300-character value comes back as 127 characters. Passing 0 as the
    // size lifts that limit, and a default longer than the buffer is cut the same way.
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", m_ini), std::string(127, 'a'));
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", m_ini, 0), longValue);
    EXPECT_EQ(GetPrivateProfileString("S", "D", "", m_ini), "x"); // last line without a line end
    EXPECT_EQ(GetPrivateProfileString("S", "Q", std::string(200, 'd'), m_ini), std::string(127, 'd'));
    EXPECT_EQ(GetPrivateProfileString("S", "K", "none", m_dir + "/absent.ini"), "none");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "none", m_dir), "none"); // a folder is no file
}

// The largest file read (16 MB) is one short line millions of times: the
// keys after the flood are found, the first of duplicates still wins, and a
// save changes only the lines it sets, at either end of the flood.
TEST_F(ProfileFile, AFloodOfSectionsOrKeysIsReadAndASaveKeepsEveryLine)
{
    // Each flood line is 4 bytes ("[x]\r" or "k=1\n"), so 4,000,000 of them make 16,000,000 bytes.
    // That puts the file at the read limit described above.
    const std::size_t kLines = 4'000'000;
    struct Read {
        const char* section;
        const char* key;
        const char* expected;
    };
    const struct {
        const char* name;
        std::string head, flood, tail;    // the file: head + flood + tail
        std::vector<Read> reads;
        std::vector<ProfileEntry> sets;   // one save
        // The flood is not repeated in the expectations. Only the lines before and after it may
        // change.
        std::string headAfter, tailAfter; // the file after it: headAfter + flood + tailAfter
    } cases[] = {
        {"one-line sections",
         "[S]\rK=first\r", fixture::RepeatText("[x]\r", kLines), "[S]\rK=late\r[T]\rK=real\r",
         {{"S", "K", "first"}, {"T", "k", "real"}, {"x", "K", "<default>"}},
         {{"S", "K", "new"}, {"T", "Added", "1"}, {"U", "K", "u"}},
         "[S]\rK=new\r", "[S]\rK=late\r[T]\rK=real\rAdded=1\r[U]\rK=u\r"},
        {"keys in one section",
         "[Aquarium Settings]\nk=first\n", fixture::RepeatText("k=1\n", kLines), "QIPAONUM=7\n[T]\nK=real",
         {{"aquarium settings", "K", "first"}, {"Aquarium Settings", "qipaonum", "7"}, {"T", "K", "real"},
          {"Aquarium Settings", "Fish0", "<default>"}},
         {{"Aquarium Settings", "QIPAONUM", "8"}, {"Aquarium Settings", "K", "2"}, {"T", "Added", "1"}},
         "[Aquarium Settings]\nk=2\n", "QIPAONUM=8\n[T]\nK=real\nAdded=1\n"},
    };
    for (const auto& c : cases) {
        WriteText(m_ini, c.head + c.flood + c.tail);

        std::vector<ProfileKey> keys;
        for (const Read& r : c.reads)
            keys.push_back({r.section, r.key});
        // The reader is handed up front the keys that will later be asked of it.
        const CProfileReader reader(m_ini, keys);
        for (const Read& r : c.reads)
            EXPECT_EQ(reader.GetString(r.section, r.key, "<default>"), r.expected) << c.name << ": " << r.key;

        // In case one, K is replaced in the first [S] and the late one stays. Added goes after T's
        // last key and [U] is appended at the end. In case two, QIPAONUM is found past the flood
        // and k is found before it.
        CProfileWriter writer(m_ini);
        for (const ProfileEntry& e : c.sets)
            ASSERT_TRUE(writer.Set(e.section, e.key, e.value)) << c.name;
        ASSERT_TRUE(writer.Commit()) << c.name;
        const std::string after = ReadText(m_ini);
        // Not EXPECT_EQ: a failure would print 16 MB.
        EXPECT_TRUE(after == c.headAfter + c.flood + c.tailAfter)
            << c.name << ": " << after.size() << " bytes, beginning \"" << after.substr(0, 40)
            << "\", end \"" << after.substr(after.size() - std::min<std::size_t>(after.size(), 80)) << '"';
    }
}

// ---- writing ----------------------------------------------------------------

TEST_F(ProfileFile, AWriteKeepsEveryOtherLineAsTheUserLeftIt)
{
    // This file uses CRLF line ends, has no line end after its last line, and has spaces around
    // one value.
    WriteText(m_ini, "\xEF\xBB\xBF; settings\r\n"
                     "[Aquarium Settings]\r\n"
                     "Show Water = 0 \r\n"
                     "; keep me\r\n"
                     "Custom=yes\r\n"
                     "\r\n"
                     "[Custom Settings]\r\n"
                     "OwnMusic=1\r\n"
                     "[Fish Number]\r\n"
                     "Fish0=3");

    // After the save, the existing key keeps its spelling "Show Water" and loses the spaces around
    // its value. A new key goes after the section's last key line, before the blank line. Fish0
    // gains the missing CRLF, and the new section is appended at the end, all in the file's own
    // line ends.
    CProfileWriter writer(m_ini);
    EXPECT_TRUE(writer.Set("AQUARIUM SETTINGS", "show water", "1"));
    EXPECT_TRUE(writer.Set("Aquarium Settings", "QIPAONUM", "100"));
    EXPECT_TRUE(writer.Set("Fish Number", "Fish1", "2"));
    EXPECT_TRUE(writer.Set("Plants Number", "Plants0", "1"));
    EXPECT_TRUE(writer.Commit());

    EXPECT_EQ(ReadText(m_ini), "\xEF\xBB\xBF; settings\r\n"
                               "[Aquarium Settings]\r\n"
                               "Show Water=1\r\n"
                               "; keep me\r\n"
                               "Custom=yes\r\n"
                               "QIPAONUM=100\r\n"
                               "\r\n"
                               "[Custom Settings]\r\n"
                               "OwnMusic=1\r\n"
                               "[Fish Number]\r\n"
                               "Fish0=3\r\n"
                               "Fish1=2\r\n"
                               "[Plants Number]\r\n"
                               "Plants0=1\r\n");
}

TEST_F(ProfileFile, AWriteCreatesAMissingFileAndRoundTrips)
{
    // When the file does not exist, it is created with LF line ends. The later read finds the
    // value by a differently cased section and key.
    EXPECT_TRUE(WritePrivateProfileString("Custom Settings", "MusicList0", "/music/a b.mp3", m_ini));
    EXPECT_TRUE(WritePrivateProfileString("Custom Settings", "MusicSum", "1", m_ini));
    EXPECT_EQ(ReadText(m_ini), "[Custom Settings]\nMusicList0=/music/a b.mp3\nMusicSum=1\n");
    EXPECT_EQ(GetPrivateProfileString("custom settings", "musiclist0", "", m_ini), "/music/a b.mp3");

    struct stat st {};
    ASSERT_EQ(stat(m_ini.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Tidelume.ini"}); // no temporary file left
}

TEST_F(ProfileFile, TextsALineCannotHoldAreRefused)
{
    WriteText(m_ini, "[S]\nK=old\n");
    CProfileWriter writer(m_ini);
    // Refused: a value holding a line break or a NUL, a key holding '=', a blank key, a key
    // starting with ';', and a section name holding ']'.
    EXPECT_FALSE(writer.Set("S", "K", "two\nlines"));
    EXPECT_FALSE(writer.Set("S", "K", std::string("nul\0", 4)));
    EXPECT_FALSE(writer.Set("S", "A=B", "v"));
    EXPECT_FALSE(writer.Set("S", "  ", "v"));
    EXPECT_FALSE(writer.Set("S", ";K", "v"));
    EXPECT_FALSE(writer.Set("S]x", "K", "v"));
    EXPECT_TRUE(writer.Set("S", "Good", "v"));
    EXPECT_TRUE(writer.Commit());
    EXPECT_EQ(ReadText(m_ini), "[S]\nK=old\nGood=v\n");
}

// One save is one replacement of the file; an unchanged file is not rewritten.
TEST_F(ProfileFile, ABatchIsOneReplacementAndANoChangeBatchNone)
{
    WriteText(m_ini, "[Fish Number]\n");
    const ino_t before = InodeOf(m_ini);
    CProfileWriter writer(m_ini);
    // One Commit of 68 sets gives exactly one new file, seen as one inode change. The second
    // identical batch changes nothing, so Commit succeeds and keeps the inode.
    for (int i = 0; i < 68; ++i)
        writer.Set("Fish Number", "Fish" + std::to_string(i), std::to_string(i % 3));
    ASSERT_TRUE(writer.Commit());
    const ino_t afterSave = InodeOf(m_ini);
    EXPECT_NE(afterSave, before);
    EXPECT_EQ(GetPrivateProfileString("Fish Number", "Fish67", "", m_ini), "1");

    for (int i = 0; i < 68; ++i)
        writer.Set("Fish Number", "Fish" + std::to_string(i), std::to_string(i % 3));
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(InodeOf(m_ini), afterSave);
}

TEST_F(ProfileFile, AFailedWriteReturnsFalseAndLeavesTheOldFile)
{
    // Each of the 100 temporary names is taken by a folder. The test counts on a write trying only
    // these names.
    const std::string original = "[S]\nK=old\n";
    WriteText(m_ini, original);

    // Every name a write could use is taken: no new file can be made.
    for (int attempt = 0; attempt < 100; ++attempt)
        ASSERT_EQ(mkdir(ProfileTempName(m_ini, attempt).c_str(), 0700), 0);
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "new", m_ini));
    EXPECT_EQ(ReadText(m_ini), original);
    for (int attempt = 0; attempt < 100; ++attempt)
        rmdir(ProfileTempName(m_ini, attempt).c_str());

    if (geteuid() != 0) { // permissions do not bind root
        // Removing write permission from the folder means no temporary file can be made beside
        // m_ini.
        ASSERT_EQ(chmod(m_dir.c_str(), 0500), 0);
        EXPECT_FALSE(WritePrivateProfileString("S", "K", "new", m_ini));
        chmod(m_dir.c_str(), 0700);
        EXPECT_EQ(ReadText(m_ini), original);
    }

    // The path is a folder, or lies in a folder that does not exist, or under a file.
    const std::string folder = m_dir + "/folder.ini";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // A folder at the file's path survives the failed write, and neither failure leaves anything
    // new in m_dir.
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "new", folder));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "new", m_dir + "/missing/Tidelume.ini"));
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "new", m_ini + "/Tidelume.ini"));
    EXPECT_EQ(ReadText(m_ini), original);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Tidelume.ini", "folder.ini"}));
}

// A save that would take the file past the size a read takes is not made:
// written, the file could no longer be read, and every setting in it would be
// lost to the next start. Said once on stderr; saves that fit are made.
TEST_F(ProfileFile, ASaveNeverTakesTheFilePastTheReadLimit)
{
    // "[S]\nK=ab\n", then comment lines up to `size` bytes.
    const auto fileOf = [](std::size_t size) {
        // Builds a file of exactly size bytes. The header is 9 bytes, then (size - 9) / 64 comment
        // lines of 64 bytes each, then one last comment line of size - len bytes. For example,
        // size 1000 gives 9 + 15 × 64 = 969, so the last line is "; " + 28 'y' + "\n" = 31 bytes.
        std::string text = "[S]\nK=ab\n";
        text += fixture::RepeatText("; " + std::string(61, 'x') + "\n", (size - text.size()) / 64);
        text += "; " + std::string(size - text.size() - 3, 'y') + "\n";
        return text;
    };
    // At the limit, only a value of equal or shorter length fits. "New=1\n" adds 6 bytes, so at
    // kMaxProfileFileBytes - 6 it lands exactly on the limit, while "New=12\n" goes over by one
    // byte.
    const struct {
        const char* name;
        std::size_t size;
        ProfileEntry set;
        bool saved;
    } cases[] = {
        {"a value of the same length, at the limit", kMaxProfileFileBytes, {"S", "K", "cd"}, true},
        {"a shorter value, at the limit", kMaxProfileFileBytes, {"S", "K", "c"}, true},
        {"one byte more, at the limit", kMaxProfileFileBytes, {"S", "K", "abc"}, false},
        {"a new key, at the limit", kMaxProfileFileBytes, {"S", "New", "1"}, false},
        {"a new section, at the limit", kMaxProfileFileBytes, {"T", "K", "1"}, false},
        {"a new key that just fits", kMaxProfileFileBytes - 6, {"S", "New", "1"}, true},
        {"a new key one byte too long", kMaxProfileFileBytes - 6, {"S", "New", "12"}, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A file of its own: the refusal is said once for each file.
        const std::string ini = m_dir + "/" + std::to_string(n++) + ".ini";
        const std::string before = fileOf(c.size);
        ASSERT_EQ(before.size(), c.size);
        WriteText(ini, before);
        testing::internal::CaptureStderr();
        // The same change is tried twice. A refused change must fail both times and print only
        // once. An accepted change is a no-change batch the second time, so it prints nothing.
        for (int save = 0; save < 2; ++save) {
            CProfileWriter writer(ini);
            ASSERT_TRUE(writer.Set(c.set.section, c.set.key, c.set.value));
            EXPECT_EQ(writer.Commit(), c.saved) << c.name;
        }
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string after = ReadText(ini);
        EXPECT_LE(after.size(), kMaxProfileFileBytes) << c.name;
        // A refused change to S/K leaves the old value "ab". A refused new key or section stays
        // absent.
        EXPECT_EQ(CProfileReader(ini).GetString(c.set.section, c.set.key, "<missing>"),
                  c.saved ? c.set.value : c.set.key == "K" && c.set.section == "S" ? "ab" : "<missing>")
            << c.name;
        if (!c.saved) {
            EXPECT_TRUE(after == before) << c.name << ": " << after.size() << " bytes";
        }
        // The refusal message is one line, so one newline means one message.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.saved ? 0 : 1) << c.name << ": " << err;
        std::filesystem::remove(ini);
    }
}

TEST_F(ProfileFile, AReadOnlyFileIsNotReplaced)
{
    const std::string original = "[S]\nK=old\n";
    WriteText(m_ini, original);
    // The folder stays writable, so the file could still be replaced by a new one. It must not be:
    // the inode and the 0444 mode are both checked.
    ASSERT_EQ(chmod(m_ini.c_str(), 0444), 0);
    const ino_t before = InodeOf(m_ini);

    EXPECT_FALSE(WritePrivateProfileString("S", "K", "new", m_ini));
    CProfileWriter writer(m_ini);
    ASSERT_TRUE(writer.Set("S", "Other", "1"));
    EXPECT_FALSE(writer.Commit());

    EXPECT_EQ(ReadText(m_ini), original);
    EXPECT_EQ(InodeOf(m_ini), before);
    struct stat st {};
    ASSERT_EQ(stat(m_ini.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"Tidelume.ini"}));
}

// The user's link stays; the file it leads to is replaced in its own folder.
TEST_F(ProfileFile, ALinkTheUserMadeIsKeptAndItsFileReplaced)
{
    // Case by case, the link's text is unchanged and the target is rewritten in place with its
    // content, a regular file and its 0640 mode kept. A relative link resolves from the link's own
    // folder, and a chain is followed through chain.ini to end.ini.
    const std::string elsewhere = m_dir + "/elsewhere";
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    const struct {
        const char* name;
        std::string linkText; // what the link holds
        std::string file;     // where it leads
        bool exists;
    } cases[] = {
        {"absolute", elsewhere + "/real.ini", elsewhere + "/real.ini", true},
        {"relative", "elsewhere/rel.ini", elsewhere + "/rel.ini", true},
        {"chain", "chain.ini", elsewhere + "/end.ini", true},
        {"to a file not yet made", elsewhere + "/new.ini", elsewhere + "/new.ini", false},
    };
    for (const auto& c : cases) {
        fs::remove(m_ini);
        if (c.exists) {
            WriteText(c.file, "; mine\n[S]\nK=old\n");
            ASSERT_EQ(chmod(c.file.c_str(), 0640), 0);
        }
        if (std::string(c.name) == "chain") {
            ASSERT_EQ(symlink("elsewhere/end.ini", (m_dir + "/chain.ini").c_str()), 0);
        }
        ASSERT_EQ(symlink(c.linkText.c_str(), m_ini.c_str()), 0) << c.name;

        EXPECT_TRUE(WritePrivateProfileString("S", "K", "new", m_ini)) << c.name;

        EXPECT_TRUE(fs::is_symlink(m_ini)) << c.name;
        EXPECT_EQ(fs::read_symlink(m_ini).string(), c.linkText) << c.name;
        EXPECT_EQ(ReadText(c.file), c.exists ? "; mine\n[S]\nK=new\n" : "[S]\nK=new\n") << c.name;
        struct stat st {};
        ASSERT_EQ(lstat(c.file.c_str(), &st), 0) << c.name;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << c.name;
        if (c.exists) {
            EXPECT_EQ(st.st_mode & 0777, 0640u) << c.name;
        }
        // Only .ini files may remain in the target's folder, so no temporary file is left where
        // the target lives.
        for (const auto& entry : fs::directory_iterator(elsewhere)) {
            EXPECT_EQ(entry.path().extension(), ".ini") << c.name << ": left " << entry.path();
        }
    }
    // A loop of links is no file to write.
    fs::remove(m_ini);
    // The link points to itself, so there is no file at the end of it. The write fails and the
    // link is left as it was.
    ASSERT_EQ(symlink("Tidelume.ini", m_ini.c_str()), 0);
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "new", m_ini));
    EXPECT_TRUE(fs::is_symlink(m_ini));
}

TEST_F(ProfileFile, ALinkPlantedAtTheTemporaryNameDoesNotRedirectTheWrite)
{
    WriteText(m_ini, "[S]\nK=old\n");
    // Links at the first two temporary names lead to an existing file and to a path not yet made.
    // The write still succeeds without writing through either of them.
    const std::string victim = m_dir + "/victim";
    const std::string notYetThere = m_dir + "/created-through-link";
    WriteText(victim, "precious\n");
    ASSERT_EQ(symlink(victim.c_str(), ProfileTempName(m_ini, 0).c_str()), 0);
    ASSERT_EQ(symlink(notYetThere.c_str(), ProfileTempName(m_ini, 1).c_str()), 0);

    EXPECT_TRUE(WritePrivateProfileString("S", "K", "new", m_ini));

    EXPECT_EQ(ReadText(m_ini), "[S]\nK=new\n");
    EXPECT_EQ(ReadText(victim), "precious\n");
    EXPECT_FALSE(fs::exists(notYetThere));
    // The planted link stays, and m_ini ends up a regular file rather than a link.
    EXPECT_TRUE(fs::is_symlink(ProfileTempName(m_ini, 0)));
    EXPECT_FALSE(fs::is_symlink(m_ini));
}

// ---- numbers ----------------------------------------------------------------

TEST(ProfileNumbers, IntegersReadLikeAtoiButHoldOverflowAtTheLimits)
{
    // Reads optional leading whitespace, one sign and digits, stopping at the first other
    // character. "32767.5" gives 32767, and "- 5", "--5" and "0x1F" give 0. Overflow holds at
    // INT_MAX or INT_MIN instead of wrapping.
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"32767.5", 32767}, {"yes", 0}, {"12abc", 12}, {"   7  ", 7}, {"\t\n-5", -5},
        {"+3", 3}, {"", 0}, {"- 5", 0}, {"--5", 0}, {"0x1F", 0},
        {"2147483647", INT_MAX}, {"2147483648", INT_MAX}, {"4294967295", INT_MAX},
        {"99999999999999999999999999", INT_MAX}, {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN}, {"-99999999999999999999999999", INT_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileToInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(ProfileNumbers, RealsReadLikeAtofAndWriteLikePercentF)
{
    // Parsing stops at the first character a real number cannot hold, so "2,5" gives 2.
    // Out-of-range and "nan" texts give infinity and NaN rather than 0.
    EXPECT_DOUBLE_EQ(ProfileToReal("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(ProfileToReal("  -1.25e2x"), -125.0);
    EXPECT_DOUBLE_EQ(ProfileToReal("2,5"), 2.0);
    EXPECT_DOUBLE_EQ(ProfileToReal("abc"), 0.0);
    EXPECT_DOUBLE_EQ(ProfileToReal(""), 0.0);
    EXPECT_TRUE(std::isinf(ProfileToReal("1e400")));
    EXPECT_TRUE(std::isnan(ProfileToReal("nan")));

    // Six decimals, with rounding: -0.0000004 rounds to zero but keeps its sign, giving
    // "-0.000000".
    EXPECT_EQ(ProfileRealText(2.5), "2.500000");
    EXPECT_EQ(ProfileRealText(-0.0000004), "-0.000000");
    EXPECT_EQ(ProfileRealText(2.718282), "2.718282");
    EXPECT_EQ(ProfileIntText(-7), "-7");
    EXPECT_EQ(ProfileIntText(16777215), "16777215");
}

} // namespace
