/*
 * These tests cover settings storage. LoadSettingsFromFile reads the profile file into g_settings
 * and g_plantOffsets and holds each value to a range. It writes back only keys that are missing or
 * empty. Random 0/1 fish and plant counts for such keys are drawn from CrtRand in key order, and
 * text the user wrote is never rewritten. The publishers copy held values into g_settings and set
 * the fish and plant change flags. SettingsStore resets the globals and seeds CrtRand with 1 so
 * that default draws can be replayed. CompleteFile builds a file containing every key, so loading
 * it writes nothing.
 */
#include "app/Settings.h"
#include "platform/Profile.h"
#include "platform/Rand.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Key and default-text pairs for the aquarium section, in the order a fresh start writes them. The
// whole-file comparisons depend on this order.
const char* const kAquariumDefaults[][2] = {
    {"Show Water", "1"},         {"Show Light", "1"},         {"Show Terra", "1"},
    {"FRONT GUDING", "1"},       {"FRONTCOLOR", "16777215"},  {"FRONT MANJIANBIAN", "0"},
    {"FRONT COLOR1", "16777215"}, {"FRONT COLOR2", "16777215"}, {"FRONT AUTOJIANBIAN", "0"},
    {"CHECK LOCKFORE", "0"},     {"LOCKFORE ROT", "0"},       {"BACK GUDING", "1"},
    {"BACKCOLOR", "0"},          {"BACK MANJIANBIAN", "0"},   {"BACK COLOR1", "65280"},
    {"BACK COLOR2", "0"},        {"BACK AUTOJIANBIAN", "0"},  {"CHECK LOCKBACK", "0"},
    {"LOCKBACK ROT", "0"},       {"YINLIANG", "32767.5"},     {"QIPAONUM", "100"},
    {"BACKGROUND", "0"},         {"FOGNONGDU", "0"},          {"LIGHTQIANGDU", "1"},
};

using fixture::ReadText;
using fixture::WriteText;

// A complete settings file with every key present; `values` replaces the
// text of the keys it names.
std::string CompleteFile(const std::map<std::string, std::string>& values = {})
{
    // Writes one key=value line, using the override text when `values` names the key.
    auto line = [&](const std::string& key, const std::string& text) {
        const auto it = values.find(key);
        return key + "=" + (it == values.end() ? text : it->second) + "\n";
    };
    std::string out = "[Aquarium Settings]\n";
    for (const auto& kv : kAquariumDefaults)
        out += line(kv[0], kv[1]);
    out += "[Fish Number]\n";
    for (int n = 0; n < kFishSpeciesCount; ++n)
        out += line("Fish" + std::to_string(n), "1");
    out += "[Plants Number]\n";
    for (int n = 0; n < kPlantKindCount; ++n) {
        const std::string number = std::to_string(n);
        out += line("Plants" + number, "1");
        // Plant offset keys appear only when `values` names them. They then take the override text
        // and are placed right after their Plants line.
        for (const char* axis : {"PlantsX", "PlantsY", "PlantsZ"})
            if (values.count(axis + number))
                out += line(axis + number, "");
    }
    return out;
}

class SettingsStore : public fixture::ScratchIniTest {
protected:
    void SetUp() override
    {
        ScratchIniTest::SetUp();
        // Every test loads into the same global state, so it is reset here together with the plant
        // offsets.
        g_settings = SharedSettings{};
        ResetPlantOffsets();
        CrtSrand(1);
    }
};

TEST_F(SettingsStore, AFreshStartWritesTheCompleteFileWithTheDefaultTexts)
{
    LoadSettingsFromFile(m_ini);

    // The random counts are drawn in key order: fish 0..24, then plants 0..16.
    CrtSrand(1);
    std::string expected = "[Aquarium Settings]\n";
    for (const auto& kv : kAquariumDefaults)
        expected += std::string(kv[0]) + "=" + kv[1] + "\n";
    int fish[kFishSpeciesCount];
    int plants[kPlantKindCount];
    expected += "[Fish Number]\n";
    for (int n = 0; n < kFishSpeciesCount; ++n) {
        fish[n] = CrtRand() % 2;
        expected += "Fish" + std::to_string(n) + "=" + std::to_string(fish[n]) + "\n";
    }
    expected += "[Plants Number]\n";
    for (int n = 0; n < kPlantKindCount; ++n) {
        plants[n] = CrtRand() % 2;
        expected += "Plants" + std::to_string(n) + "=" + std::to_string(plants[n]) + "\n";
    }
    EXPECT_EQ(ReadText(m_ini), expected);

    const SharedSettings& s = g_settings;
    EXPECT_EQ(s.m_showShadow, 1);
    EXPECT_EQ(s.m_showLights, 1);
    EXPECT_EQ(s.m_showTerrain, 1);
    EXPECT_EQ(s.m_frontFixed, 1);
    EXPECT_EQ(s.m_frontColor, 16777215u);
    EXPECT_EQ(s.m_frontColor1, 16777215u);
    EXPECT_EQ(s.m_frontColor2, 16777215u);
    EXPECT_EQ(s.m_backFixed, 1);
    EXPECT_EQ(s.m_backColor, 0u);
    EXPECT_EQ(s.m_backColor1, 65280u);
    // The default "32767.5" is truncated to 32767.
    EXPECT_EQ(s.m_volume, 32767);
    EXPECT_EQ(s.m_bubbleAmount, 100);
    EXPECT_EQ(s.m_background, 0);
    EXPECT_EQ(s.m_fogDensity, 0);
    EXPECT_EQ(s.m_bubbleSpeed, 1);
    for (int n = 0; n < kFishSpeciesCount; ++n) {
        EXPECT_EQ(s.m_fishCount[n], fish[n]);
        EXPECT_FALSE(s.m_fishChanged[n]);
    }
    for (int n = 0; n < kPlantKindCount; ++n) {
        EXPECT_EQ(s.m_plantCount[n], plants[n]);
        // After loading, each plant offset slot holds its own index.
        EXPECT_EQ(g_plantOffsets[n].m_index, n);
    }
    EXPECT_EQ(g_movedPlant, -1);

    // A second start finds every key: nothing is written and no random number
    // is drawn, so the tank's layout stays that of the first start.
    struct stat before {};
    ASSERT_EQ(stat(m_ini.c_str(), &before), 0);
    // Seeding 77 and taking one draw shows what the next draw should be. If the reseeded load took
    // any random number, the draw after it would differ.
    CrtSrand(77);
    const int nextDraw = CrtRand();
    CrtSrand(77);
    LoadSettingsFromFile(m_ini);
    EXPECT_EQ(CrtRand(), nextDraw);
    struct stat after {};
    ASSERT_EQ(stat(m_ini.c_str(), &after), 0);
    // The inode is unchanged, so the file was not replaced with a new one.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(ReadText(m_ini), expected);
}

TEST_F(SettingsStore, TheIniFileLivesInTheTemporaryFolder)
{
    const fixture::ScopedEnv cache("XDG_CACHE_HOME", m_dir);
    // The path is built from XDG_CACHE_HOME, which the scoped variable points at the scratch
    // folder.
    EXPECT_EQ(IniPath(), m_dir + "/tidelume/Tidelume.ini");
}

// The defined reading quirks, and what the user wrote stays in the file.
TEST_F(SettingsStore, ValuesLoadWithTheirDefinedQuirksAndTheFileKeepsTheirText)
{
    // Expected readings: "yes" gives 0. "5.9" and "-2.7" truncate toward zero, to 5 and -2.
    // Fish3's 80 is held to 50, and Plants2's 3 to 1. "abc" gives 0. Plant 4 has no offset keys,
    // so its offsets stay 0.
    const std::string file = CompleteFile({{"Show Water", "yes"},
                                           {"YINLIANG", "32767.5"},
                                           {"LOCKBACK ROT", "5.9"},
                                           {"LOCKFORE ROT", "-2.7"},
                                           {"Fish3", "80"},
                                           {"Plants2", "3"},
                                           {"PlantsX1", "abc"},
                                           {"PlantsY1", "2.5"},
                                           {"PlantsZ1", "-0.75"}});
    WriteText(m_ini, file);
    LoadSettingsFromFile(m_ini);

    EXPECT_EQ(g_settings.m_showShadow, 0);
    EXPECT_EQ(g_settings.m_volume, 32767);
    EXPECT_EQ(g_settings.m_backStartPhase, 5.0f);
    EXPECT_EQ(g_settings.m_frontStartPhase, -2.0f);
    EXPECT_EQ(g_settings.m_fishCount[3], 50);
    EXPECT_EQ(g_settings.m_plantCount[2], 1);
    EXPECT_EQ(g_plantOffsets[1].m_x, 0.0f);
    EXPECT_EQ(g_plantOffsets[1].m_y, 2.5f);
    EXPECT_EQ(g_plantOffsets[1].m_z, -0.75f);
    EXPECT_EQ(g_plantOffsets[4].m_x, 0.0f);
    // Every key is present, so the file is left byte for byte as written, including the text of
    // values that were clamped.
    EXPECT_EQ(ReadText(m_ini), file); // "80", "yes" and "3" stay; no offset key is made
}

TEST_F(SettingsStore, AnEmptyValueCountsAsMissing)
{
    // An empty value, a value of only spaces, and a pair of double quotes all count as missing.
    // Fish4 is the only missing random key, so it takes the first draw of seed 1, and the two
    // aquarium keys get their default texts written back.
    WriteText(m_ini, CompleteFile({{"Fish4", ""}, {"FOGNONGDU", "   "}, {"LIGHTQIANGDU", "\"\""}}));
    CrtSrand(1);
    const int firstDraw = CrtRand() % 2;
    CrtSrand(1);
    LoadSettingsFromFile(m_ini);
    EXPECT_EQ(g_settings.m_fishCount[4], firstDraw);
    EXPECT_EQ(GetPrivateProfileString("Fish Number", "Fish4", "", m_ini), std::to_string(firstDraw));
    EXPECT_EQ(GetPrivateProfileString("Aquarium Settings", "FOGNONGDU", "", m_ini), "0");
    EXPECT_EQ(GetPrivateProfileString("Aquarium Settings", "LIGHTQIANGDU", "", m_ini), "1");
    EXPECT_EQ(g_settings.m_bubbleSpeed, 1);
}

// A hand-edited or damaged file is outside input: every value is held to the
// range the program can use, and the text stays as the user wrote it.
struct HostileCase {
    const char* key;
    const char* text;
    // Reads the loaded field as a double, so one table covers int, unsigned and float fields.
    double (*field)();
    double expected;
};

// A lambda with no captures converts to the plain function pointer that HostileCase stores.
#define FIELD(expr) [] { return static_cast<double>(expr); }

// Fish counts are held to 0..50, plant counts to 0..1, background to 0..3, bubble amount to
// 0..200, bubble speed to 1..100 (0 and below give 1), volume to 0..65535, fog to 0..100, colours
// to 0..0xFFFFFF and flags to 0..1. Numbers past 32 bits saturate rather than wrap, so
// "4294967295" gives the top of the range, not 0. Surrounding spaces and quotes are dropped, and
// text after the digits is ignored. A phase saturates at 2147483647. Offsets that are inf, nan or
// beyond float range give 0, while -1e38 is kept.
const HostileCase kHostileCases[] = {
    {"Fish0", "-5", FIELD(g_settings.m_fishCount[0]), 0},
    {"Fish0", "4294967295", FIELD(g_settings.m_fishCount[0]), 50},
    {"Fish0", "2147483648", FIELD(g_settings.m_fishCount[0]), 50},
    {"Fish0", "-2147483649", FIELD(g_settings.m_fishCount[0]), 0},
    {"Fish0", "99999999999999999999", FIELD(g_settings.m_fishCount[0]), 50},
    {"Fish0", "garbage", FIELD(g_settings.m_fishCount[0]), 0},
    {"Fish0", "   7  ", FIELD(g_settings.m_fishCount[0]), 7},
    {"Fish0", "\"7\"", FIELD(g_settings.m_fishCount[0]), 7},
    {"Fish24", "12abc", FIELD(g_settings.m_fishCount[24]), 12},
    {"Plants16", "-1", FIELD(g_settings.m_plantCount[16]), 0},
    {"Plants16", "4294967295", FIELD(g_settings.m_plantCount[16]), 1},
    {"BACKGROUND", "7", FIELD(g_settings.m_background), 3},
    {"BACKGROUND", "-1", FIELD(g_settings.m_background), 0},
    {"BACKGROUND", "4294967295", FIELD(g_settings.m_background), 3},
    {"QIPAONUM", "-50", FIELD(g_settings.m_bubbleAmount), 0},
    {"QIPAONUM", "500", FIELD(g_settings.m_bubbleAmount), 200},
    {"LIGHTQIANGDU", "0", FIELD(g_settings.m_bubbleSpeed), 1},
    {"LIGHTQIANGDU", "-3", FIELD(g_settings.m_bubbleSpeed), 1},
    {"LIGHTQIANGDU", "1000", FIELD(g_settings.m_bubbleSpeed), 100},
    {"YINLIANG", "70000", FIELD(g_settings.m_volume), 65535},
    {"YINLIANG", "-1", FIELD(g_settings.m_volume), 0},
    {"YINLIANG", "4294967295", FIELD(g_settings.m_volume), 65535},
    {"FOGNONGDU", "101", FIELD(g_settings.m_fogDensity), 100},
    {"FOGNONGDU", "-1", FIELD(g_settings.m_fogDensity), 0},
    {"FRONTCOLOR", "-1", FIELD(g_settings.m_frontColor), 0},
    {"FRONTCOLOR", "16777216", FIELD(g_settings.m_frontColor), 0xFFFFFF},
    {"BACK COLOR2", "4294967295", FIELD(g_settings.m_backColor2), 0xFFFFFF},
    {"Show Water", "2", FIELD(g_settings.m_showShadow), 1},
    {"CHECK LOCKBACK", "-1", FIELD(g_settings.m_lockBack), 0},
    {"FRONT AUTOJIANBIAN", "9", FIELD(g_settings.m_frontAutoGradient), 1},
    {"LOCKFORE ROT", "99999999999", FIELD(g_settings.m_frontStartPhase), 2147483647.0f},
    {"PlantsX0", "inf", FIELD(g_plantOffsets[0].m_x), 0},
    {"PlantsY0", "nan", FIELD(g_plantOffsets[0].m_y), 0},
    {"PlantsZ0", "1e39", FIELD(g_plantOffsets[0].m_z), 0},
    {"PlantsX0", "-1e38", FIELD(g_plantOffsets[0].m_x), -1e38f},
};

class SettingsHostileValue : public SettingsStore, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(SettingsHostileValue, LoadsHeldToItsRangeAndLeavesTheText)
{
    const HostileCase& c = GetParam();
    const std::string file = CompleteFile({{c.key, c.text}});
    WriteText(m_ini, file);
    LoadSettingsFromFile(m_ini);
    EXPECT_EQ(c.field(), c.expected) << c.key << "=" << c.text;
    // The file is unchanged even when a value was clamped.
    EXPECT_EQ(ReadText(m_ini), file);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsHostileValue, ::testing::ValuesIn(kHostileCases));

// The largest file read (16 MB), one line millions of times before the
// settings: they are read, and the write-back of a missing key keeps every
// other byte.
TEST_F(SettingsStore, AFloodBeforeTheSettingsIsReadAndTheWriteBackKeepsIt)
{
    // Every key is present except Fish4, which is empty. The load must therefore write exactly one
    // key back.
    const std::string settings = CompleteFile({{"QIPAONUM", "7"}, {"Fish4", ""}});
    const std::string header = "[Aquarium Settings]\n";
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"one-line sections", fixture::RepeatText("[s]\n", 4'000'000) + settings},
        {"keys in the aquarium section", header + fixture::RepeatText("k=1\n", 4'000'000) + settings.substr(header.size())},
    };
    CrtSrand(1);
    // Fish4 is the only missing random key, so the load uses seed 1's first draw for it.
    const std::string draw = std::to_string(CrtRand() % 2);
    for (const auto& c : cases) {
        g_settings = SharedSettings{};
        CrtSrand(1);
        WriteText(m_ini, c.file);
        LoadSettingsFromFile(m_ini);
        EXPECT_EQ(g_settings.m_bubbleAmount, 7) << c.name;
        EXPECT_EQ(g_settings.m_fishCount[3], 1) << c.name;
        EXPECT_EQ(std::to_string(g_settings.m_fishCount[4]), draw) << c.name;

        std::string expected = c.file;
        const std::size_t at = expected.find("\nFish4=\n");
        ASSERT_NE(at, std::string::npos);
        // "\nFish4=" is 7 characters long, so the draw goes right after the '='.
        expected.insert(at + 7, draw);
        const std::string after = ReadText(m_ini);
        // The comparison is a plain ==, so a failure prints two sizes rather than 16 MB of text.
        EXPECT_TRUE(after == expected) << c.name << ": " << after.size() << " bytes for " << expected.size();
    }
}

TEST_F(SettingsStore, AFileThatCannotBeWrittenGivesTheDefaults)
{
    // A folder at the settings path can be neither read nor written. Loading must still leave the
    // defaults in g_settings and leave the folder in place.
    ASSERT_EQ(mkdir(m_ini.c_str(), 0700), 0); // the settings path is a folder
    LoadSettingsFromFile(m_ini);
    EXPECT_EQ(g_settings.m_bubbleAmount, 100);
    EXPECT_EQ(g_settings.m_volume, 32767);
    EXPECT_EQ(g_settings.m_bubbleSpeed, 1);
    EXPECT_TRUE(fs::is_directory(m_ini));
}

// ---- publishers ---------------------------------------------------------------

TEST_F(SettingsStore, FishCountsRaiseTheirFlagOnlyWhenTheyChange)
{
    int counts[kFishSpeciesCount] = {};
    for (int n = 0; n < kFishSpeciesCount; ++n)
        g_settings.m_fishCount[n] = counts[n] = n % 3;
    g_settings.m_fishCount[5] = 50;

    counts[5] = 50;
    PublishFishCounts(counts);
    for (int n = 0; n < kFishSpeciesCount; ++n)
        EXPECT_FALSE(g_settings.m_fishChanged[n]) << n;

    // 60 differs from the stored 50, so the flag is raised while the stored value stays 50. -4 is
    // flagged and held to 0.
    counts[5] = 60; // compared before it is held
    counts[6] = -4;
    PublishFishCounts(counts);
    EXPECT_TRUE(g_settings.m_fishChanged[5]);
    EXPECT_EQ(g_settings.m_fishCount[5], 50);
    EXPECT_TRUE(g_settings.m_fishChanged[6]);
    EXPECT_EQ(g_settings.m_fishCount[6], 0);
    EXPECT_FALSE(g_settings.m_fishChanged[7]);
}

TEST_F(SettingsStore, PlantSwitchesRaiseTheirFlagAndHoldToOne)
{
    int counts[kPlantKindCount] = {};
    // All zeros match the freshly reset counts, so no flag is raised. Later, a 5 is held to 1.
    PublishPlantCounts(counts);
    for (int n = 0; n < kPlantKindCount; ++n)
        EXPECT_FALSE(g_settings.m_plantChanged[n]);
    counts[3] = 1;
    counts[4] = 5;
    PublishPlantCounts(counts);
    EXPECT_TRUE(g_settings.m_plantChanged[3]);
    EXPECT_EQ(g_settings.m_plantCount[3], 1);
    EXPECT_TRUE(g_settings.m_plantChanged[4]);
    EXPECT_EQ(g_settings.m_plantCount[4], 1);
    EXPECT_FALSE(g_settings.m_plantChanged[5]);
}

TEST_F(SettingsStore, AquariumSettingsArePublishedHeldAndAloneOfTheCounts)
{
    g_settings.m_fishCount[2] = 7;
    g_settings.m_fishChanged[2] = true;
    g_settings.m_plantCount[1] = 1;
    g_plantOffsets[1].m_x = 3.0f;

    SharedSettings in;
    in.m_showShadow = 1;
    in.m_frontColor = RGB(10, 20, 30);
    in.m_backColor1 = 0xFF000000u;
    in.m_frontStartPhase = 2.5f;
    in.m_backStartPhase = std::numeric_limits<float>::quiet_NaN();
    in.m_volume = 70000;
    in.m_bubbleAmount = -1;
    in.m_background = 9;
    in.m_fogDensity = 40;
    in.m_bubbleSpeed = 0;
    in.m_fishCount[2] = 49;
    in.m_plantCount[1] = 0;
    // Aquarium values are held to range: 0xFF000000 gives 0xFFFFFF, a NaN phase gives 0, 70000
    // gives 65535, -1 gives 0, 9 gives 3 and a bubble speed of 0 gives 1. The fish and plant
    // counts, their flags and the offsets in `in` are all ignored.
    PublishAquariumSettings(in);

    EXPECT_EQ(g_settings.m_showShadow, 1);
    EXPECT_EQ(g_settings.m_frontColor, RGB(10, 20, 30));
    EXPECT_EQ(g_settings.m_backColor1, 0xFFFFFFu);
    EXPECT_EQ(g_settings.m_frontStartPhase, 2.5f);
    EXPECT_EQ(g_settings.m_backStartPhase, 0.0f);
    EXPECT_EQ(g_settings.m_volume, 65535);
    EXPECT_EQ(g_settings.m_bubbleAmount, 0);
    EXPECT_EQ(g_settings.m_background, 3);
    EXPECT_EQ(g_settings.m_fogDensity, 40);
    EXPECT_EQ(g_settings.m_bubbleSpeed, 1);
    EXPECT_EQ(g_settings.m_fishCount[2], 7);
    EXPECT_TRUE(g_settings.m_fishChanged[2]);
    EXPECT_EQ(g_settings.m_plantCount[1], 1);
    EXPECT_EQ(g_plantOffsets[1].m_x, 3.0f);
}

// ---- locale -------------------------------------------------------------------

// Puts the process in a locale whose decimal point is a comma for the life of
// the object. Machines without such a locale get one compiled into the test's
// own folder with localedef (from the locales package), found through LOCPATH.
class CommaLocale {
public:
    explicit CommaLocale(const std::string& scratch)
    {
        // The name is copied into a string because the pointer setlocale returns can be
        // overwritten by later setlocale calls.
        m_saved = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
            if (TryLocale(name))
                return;
        const std::string dir = scratch + "/locales";
        fs::create_directories(dir);
        // When none of the named locales works, de_DE is compiled into the scratch folder and
        // LOCPATH is pointed at it.
        const std::string command = "localedef -i de_DE -f UTF-8 '" + dir + "/de_DE.UTF-8' >/dev/null 2>&1";
        // system returns -1 only when no shell could be started, so the locale file's existence is
        // what confirms that localedef worked.
        if (std::system(command.c_str()) != -1 && fs::exists(dir + "/de_DE.UTF-8")) {
            m_locpath.emplace("LOCPATH", dir);
            TryLocale("de_DE.UTF-8");
        }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    bool Active() const { return m_active; }

private:
    bool TryLocale(const char* name)
    {
        if (!std::setlocale(LC_ALL, name))
            return false;
        // A locale can be set without using a comma, so it only counts when its decimal point
        // really is ",".
        m_active = std::string(std::localeconv()->decimal_point) == ",";
        return m_active;
    }
    std::string m_saved;
    // LOCPATH is set only when the locale was compiled, and it lives as long as this object.
    std::optional<fixture::ScopedEnv> m_locpath;
    bool m_active = false;
};

TEST_F(SettingsStore, NumbersIgnoreACommaDecimalLocale)
{
    CommaLocale locale(m_dir);
    // The build compiles a comma-decimal locale for this test: without it the
    // test would prove nothing, so it fails.
    ASSERT_TRUE(locale.Active()) << "no comma-decimal locale could be set (LOCPATH, locales package)";
    // atof stopping at the '.' shows that the C library really follows the comma locale here.
    ASSERT_EQ(std::atof("2.5"), 2.0); // the process locale really is in the way

    // Profile text always uses a dot and six decimals, whatever the locale.
    EXPECT_EQ(ProfileRealText(2.5), "2.500000");
    CProfileWriter writer(m_ini);
    writer.Set("Plants Number", "PlantsX0", ProfileRealText(-1.25));
    writer.Set("Plants Number", "PlantsY0", "2.5");
    writer.Set("Plants Number", "PlantsZ0", "2,5");
    ASSERT_TRUE(writer.Commit());
    LoadSettingsFromFile(m_ini);
    // The written text stays in the file as given, and the reading is -1.25 even under the comma
    // locale.
    EXPECT_EQ(GetPrivateProfileString("Plants Number", "PlantsX0", "", m_ini), "-1.250000");
    EXPECT_EQ(g_plantOffsets[0].m_x, -1.25f);
    EXPECT_EQ(g_plantOffsets[0].m_y, 2.5f);
    EXPECT_EQ(g_plantOffsets[0].m_z, 2.0f); // the comma ends the number, as in the C locale
}

} // namespace
