// The Fish, Plants and Aquarium Settings dialogs driven without a window:
// what clicks, keys and sliders do to the values, what is written to the
// settings file and what is published to the tank.
#include "app/Settings.h"
#include "platform/Dialog.h"
#include "platform/Profile.h"
#include "platform/Rand.h"
#include "platform/Sound.h"
#include "render/Backdrop.h"
#include "tests/TestSupport.h"
#include "ui/AquariumSettingsDlg.h"
#include "ui/FishSettingsDlg.h"
#include "ui/PictureGrid.h"
#include "ui/PlantsSettingsDlg.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <wx/defs.h>

namespace fs = std::filesystem;

namespace {

// Counts the times a file is put in place in its folder: every write of the
// settings file replaces it with one rename.
class ReplaceCounter {
public:
    // The inotify descriptor is non-blocking, so Take can drain pending events without waiting.
    // Names moved into the folder and files closed after writing are watched.
    explicit ReplaceCounter(const std::string& folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // If init fails, no watch is added and Ok reports false. Tests that need the counter
        // assert on Ok.
        if (m_fd >= 0)
            inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~ReplaceCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool Ok() const { return m_fd >= 0; }
    // Renames onto `name` since the last call.
    int Take(const std::string& name)
    {
        int count = 0;
        // Aligned for inotify_event, so that records can be read in place.
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            // Reads until no event is pending (the non-blocking read then returns -1), so each
            // call consumes every event since the previous call.
            const ssize_t n = read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                // Only IN_MOVED_TO records for exactly this name count. Close-after-write records
                // are read and dropped.
                if ((event->mask & IN_MOVED_TO) && event->len > 0 && name == event->name)
                    ++count;
                // Each record is the fixed header followed by `len` bytes of name.
                p += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    int m_fd;
};

class SettingsFile : public fixture::ScratchIniTest {
protected:
    // Resets the global shared settings, the plant offsets and both phases, so each test starts
    // from defaults whatever earlier dialogs published.
    void SetUp() override
    {
        ScratchIniTest::SetUp();
        g_settings = SharedSettings();
        ResetPlantOffsets();
        g_frontPhase = 0.0f;
        g_backPhase = 0.0f;
    }

    void Write(const std::string& content) { fixture::WriteText(m_ini, content); }
    std::string Key(const char* section, const std::string& key) const
    {
        // "<missing>" as the default tells an absent key apart from an empty value.
        return CProfileReader(m_ini).GetString(section, key, "<missing>");
    }
};

// A comma as the decimal point for the life of the object, when the machine
// has such a locale (the test build compiles one and points LOCPATH at it).
class CommaLocale {
public:
    // Tries three spellings of the locale and stops at the first that gives a comma decimal point.
    // If none does, the saved locale is restored, so Active reports false.
    CommaLocale() : m_saved(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_ALL, name) && std::string(std::localeconv()->decimal_point) == ",")
                return;
        std::setlocale(LC_ALL, m_saved.c_str());
    }
    ~CommaLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    bool Active() const { return std::string(std::localeconv()->decimal_point) == ","; }

private:
    std::string m_saved;
};

wxPoint CellCenter(int cell)
{
    // The centre of a 100 by 90 cell: its top left plus (50, 45).
    return GridCellRect(cell, 100, 90).GetPosition() + wxPoint(50, 45);
}

// ---- Fish Settings --------------------------------------------------------------

class FishDialog : public SettingsFile {
protected:
    void Open(const std::string& section)
    {
        Write(section);
        m_dlg.m_iniPath = m_ini;
        m_dlg.OnInitDialog();
    }
    // Zeroes every species, sets the given pairs, then recomputes the total so that m_total
    // matches the counts.
    void SetCounts(std::initializer_list<std::pair<int, int>> counts)
    {
        for (int& c : m_dlg.m_counts)
            c = 0;
        for (const auto& [species, count] : counts)
            m_dlg.m_counts[species] = count;
        m_dlg.UpdateTotal();
    }
    CFishSettingsDlg m_dlg;
};

TEST_F(FishDialog, AddStopsAtFiftyFishInAll)
{
    Open("");
    // The total is 49, so one add to species 3 reaches 50. After that, every other route of adding
    // is refused.
    SetCounts({{0, 30}, {7, 19}});
    m_dlg.m_selected = 3;
    EXPECT_TRUE(m_dlg.PreTranslateKeyDown('A'));
    EXPECT_EQ(m_dlg.m_counts[3], 1);
    EXPECT_EQ(m_dlg.m_total, 50);
    EXPECT_EQ(m_dlg.TotalText(), "Total(Max:50): 50");
    // Keys, buttons, double-click and wheel all stop at the cap.
    m_dlg.PreTranslateKeyDown('A');
    // The button, the left double-click and a wheel step up are each an add route, and each is
    // refused at the cap.
    m_dlg.OnAddFish();
    m_dlg.OnLButtonDblClk();
    m_dlg.OnMouseWheel(120);
    EXPECT_EQ(m_dlg.m_counts[3], 1);
    EXPECT_EQ(m_dlg.m_total, 50);

    // One species reaches 50 only when every other one is empty.
    SetCounts({{5, 49}});
    // 49 in one species: the first add reaches 50 and the second is refused.
    m_dlg.m_selected = 5;
    m_dlg.OnAddFish();
    m_dlg.OnAddFish();
    EXPECT_EQ(m_dlg.m_counts[5], 50);
}

TEST_F(FishDialog, StoredCountsAreHeldSoTheCapHolds)
{
    // A negative count must not lower the total and let more than 50 in.
    Open("[Fish Number]\nFish0=-40\nFish1=60\nFish2=abc\nFish3= 7\n");
    // Stored values are held to 0 to 50: -40 gives 0, 60 gives 50, a non-number gives 0, and " 7"
    // gives 7. The total of 57 is already over the cap, so adding to species 4 does nothing.
    // Saving writes the held values to both the file and the shared block.
    EXPECT_EQ(m_dlg.m_counts[0], 0);
    EXPECT_EQ(m_dlg.m_counts[1], 50);
    EXPECT_EQ(m_dlg.m_counts[2], 0);
    EXPECT_EQ(m_dlg.m_counts[3], 7);
    EXPECT_EQ(m_dlg.m_counts[4], 0); // missing
    EXPECT_EQ(m_dlg.m_total, 57);
    m_dlg.m_selected = 4;
    m_dlg.OnAddFish();
    EXPECT_EQ(m_dlg.m_counts[4], 0);
    m_dlg.SaveFishCounts();
    EXPECT_EQ(Key(kFishSection, "Fish0"), "0");
    EXPECT_EQ(g_settings.m_fishCount[1], 50);
}

TEST_F(FishDialog, WithoutSelectionNothingChangesAndKeysAreConsumed)
{
    Open("[Fish Number]\nFish2=3\n");
    const std::vector<int> before(std::begin(m_dlg.m_counts), std::end(m_dlg.m_counts));
    // With nothing selected (-1), these six keys are still consumed but change nothing. Unrelated
    // keys such as 'X' and Enter are not consumed.
    for (int key : {int('A'), int('D'), int(WXK_LEFT), int(WXK_RIGHT), int(WXK_UP), int(WXK_DOWN)})
        EXPECT_TRUE(m_dlg.PreTranslateKeyDown(key)) << key;
    m_dlg.OnLButtonDblClk();
    m_dlg.OnRButtonDblClk();
    m_dlg.OnMouseWheel(120);
    m_dlg.OnMouseWheel(-120);
    EXPECT_EQ(std::vector<int>(std::begin(m_dlg.m_counts), std::end(m_dlg.m_counts)), before);
    EXPECT_EQ(m_dlg.m_selected, -1);
    EXPECT_FALSE(m_dlg.PreTranslateKeyDown('X'));
    EXPECT_FALSE(m_dlg.PreTranslateKeyDown(WXK_RETURN));
}

TEST_F(FishDialog, DeleteRandomAndClear)
{
    // Species 4 holds 2. Delete, right double-click and a wheel step down each try to remove one,
    // and the count ends at 0 without going below it.
    Open("[Fish Number]\nFish4=2\n");
    m_dlg.m_selected = 4;
    m_dlg.OnDeleteFish();
    m_dlg.OnRButtonDblClk();
    m_dlg.OnMouseWheel(-120);
    EXPECT_EQ(m_dlg.m_counts[4], 0);

    m_dlg.m_selected = 9;
    // 'R' gives every species 0 or 1 and clears the selection. With seed 1, at least one species
    // is set, and the total follows the counts.
    CrtSrand(1);
    m_dlg.PreTranslateKeyDown('R');
    EXPECT_EQ(m_dlg.m_selected, -1);
    int ones = 0;
    for (int c : m_dlg.m_counts) {
        EXPECT_TRUE(c == 0 || c == 1);
        ones += c;
    }
    EXPECT_GT(ones, 0);
    EXPECT_EQ(m_dlg.m_total, ones);

    // 'C' clears every count but keeps the selection.
    m_dlg.m_selected = 6;
    m_dlg.PreTranslateKeyDown('C');
    EXPECT_EQ(m_dlg.m_total, 0);
    EXPECT_EQ(m_dlg.m_selected, 6);
}

TEST_F(FishDialog, ArrowKeysWalkTheGridWithoutWrapping)
{
    Open("");
    // Five-wide grid of 25 cells: right and left move by 1, up and down move by 5. At an edge the
    // selection stays put: 24 right, 0 left, 3 up, 20 down. 19 down lands on 24.
    const struct {
        int from;
        int key;
        int to;
    } cases[] = {
        {4, WXK_RIGHT, 5},  {5, WXK_LEFT, 4},   {24, WXK_RIGHT, 24}, {0, WXK_LEFT, 0},
        {3, WXK_UP, 3},     {7, WXK_UP, 2},     {19, WXK_DOWN, 24},  {20, WXK_DOWN, 20},
    };
    for (const auto& c : cases) {
        m_dlg.m_selected = c.from;
        EXPECT_TRUE(m_dlg.PreTranslateKeyDown(c.key));
        EXPECT_EQ(m_dlg.m_selected, c.to) << "from " << c.from << " key " << c.key;
    }
}

TEST_F(FishDialog, ClicksSelectTheCellUnderThePoint)
{
    Open("");
    // Cells span x 2 to 501 and y 32 to 481, in steps of 100 and 90. A point on a cell's left or
    // top edge belongs to that cell. x 101 is still cell 0 and x 102 is cell 1. Points above,
    // below or to the right of the grid clear the selection.
    const struct {
        wxPoint point;
        int selected;
    } cases[] = {
        {CellCenter(0), 0},   {CellCenter(24), 24}, {{2, 32}, 0},     {{101, 32}, 0},
        {{102, 32}, 1},       {{50, 31}, -1},       {{50, 482}, -1},  {{502, 100}, -1},
    };
    for (const auto& c : cases) {
        m_dlg.m_selected = 12;
        m_dlg.OnLButtonDown(c.point);
        EXPECT_EQ(m_dlg.m_selected, c.selected) << c.point.x << "," << c.point.y;
    }
    // Clicking the selected cell again keeps it selected; a click does not toggle.
    m_dlg.OnLButtonDown(CellCenter(8));
    m_dlg.OnLButtonDown(CellCenter(8));
    EXPECT_EQ(m_dlg.m_selected, 8);
}

TEST_F(FishDialog, SaveWritesAllCountsInOneWriteThenPublishes)
{
    // The file starts with a comment line and a different section, and both must survive the
    // rewrite.
    Open("; the user's note\n[Aquarium Settings]\nQIPAONUM=20\n\n[Fish Number]\nFish0=1\n");
    ReplaceCounter replaces(m_dir);
    ASSERT_TRUE(replaces.Ok());
    // The shared count for species 0 starts at 1, matching the file. Only species 0 and 11
    // therefore change and are flagged; species 5 stays unflagged.
    g_settings.m_fishCount[0] = 1;
    m_dlg.m_selected = 0;
    m_dlg.OnAddFish();
    m_dlg.m_selected = 11;
    m_dlg.OnAddFish();
    // The tick saves and publishes, and the counter must see exactly one rename onto the ini file.
    m_dlg.OnTimer();
    EXPECT_EQ(replaces.Take("Tidelume.ini"), 1);
    for (int n = 0; n < kFishSpeciesCount; ++n)
        EXPECT_EQ(Key(kFishSection, "Fish" + std::to_string(n)), std::to_string(m_dlg.m_counts[n])) << n;
    EXPECT_EQ(Key(kAquariumSection, "QIPAONUM"), "20");
    EXPECT_NE(fixture::ReadText(m_ini).find("; the user's note"), std::string::npos);
    EXPECT_EQ(g_settings.m_fishCount[0], 2);
    EXPECT_EQ(g_settings.m_fishCount[11], 1);
    EXPECT_TRUE(g_settings.m_fishChanged[0]);
    EXPECT_TRUE(g_settings.m_fishChanged[11]);
    EXPECT_FALSE(g_settings.m_fishChanged[5]);
}

TEST_F(FishDialog, EnterAndCloseBoxSaveWhileEscapeDoesNot)
{
    const struct {
        // Enter and the close box both end with IDOK and save. Escape ends with IDCANCEL and
        // leaves both the file and the shared count at 0.
        void (CFishSettingsDlg::*end)();
        int result;
        bool saved;
    } cases[] = {
        {&CFishSettingsDlg::OnOK, IDOK, true},
        {&CFishSettingsDlg::OnClose, IDOK, true},
        {&CFishSettingsDlg::OnCancel, IDCANCEL, false},
    };
    for (const auto& c : cases) {
        // Each case uses a fresh dialog, file and shared block, so one case's save cannot satisfy
        // the next.
        CFishSettingsDlg dlg;
        Write("[Fish Number]\nFish1=0\n");
        g_settings = SharedSettings();
        dlg.m_iniPath = m_ini;
        dlg.OnInitDialog();
        dlg.m_selected = 1;
        dlg.OnAddFish();
        (dlg.*c.end)();
        EXPECT_EQ(dlg.m_result, c.result);
        EXPECT_EQ(Key(kFishSection, "Fish1"), c.saved ? "1" : "0");
        EXPECT_EQ(g_settings.m_fishCount[1], c.saved ? 1 : 0);
    }
}

// ---- Plants Settings ------------------------------------------------------------

class PlantsDialog : public SettingsFile {
protected:
    void Open(const std::string& content)
    {
        Write(content);
        m_dlg.m_iniPath = m_ini;
        m_dlg.OnInitDialog();
    }
    CPlantsSettingsDlg m_dlg;
};

TEST_F(PlantsDialog, OpeningResetsOffsetsAndReadsTheSavedOnes)
{
    // Building the dialog clears the offsets and the moved-plant index before any file is read.
    g_plantOffsets[3] = {3, 5.0f, 6.0f, 7.0f};
    g_movedPlant = 3;
    CPlantsSettingsDlg dlg;
    EXPECT_EQ(g_plantOffsets[3].m_x, 0.0f);
    EXPECT_EQ(g_movedPlant, -1);

    // Counts are switches: any positive value reads as 1, while negatives and missing keys read as
    // 0. Kind 4's offsets are read along with their index. NaN, infinity and non-numbers leave
    // offsets at 0.
    Write("[Plants Number]\nPlants0=1\nPlants1=5\nPlants2=-3\nPlantsX4=1.5\nPlantsY4=-2.25\nPlantsZ4=0.5\n"
          "PlantsX5=nan\nPlantsY5=inf\nPlantsX6=abc\n");
    dlg.m_iniPath = m_ini;
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_counts[0], 1);
    EXPECT_EQ(dlg.m_counts[1], 1); // a hand-edited 5 is a switch that is on
    EXPECT_EQ(dlg.m_counts[2], 0);
    EXPECT_EQ(dlg.m_counts[3], 0); // missing
    EXPECT_EQ(g_plantOffsets[4].m_x, 1.5f);
    EXPECT_EQ(g_plantOffsets[4].m_y, -2.25f);
    EXPECT_EQ(g_plantOffsets[4].m_z, 0.5f);
    EXPECT_EQ(g_plantOffsets[4].m_index, 4);
    EXPECT_EQ(g_plantOffsets[5].m_x, 0.0f);
    EXPECT_EQ(g_plantOffsets[5].m_y, 0.0f);
    EXPECT_EQ(g_plantOffsets[6].m_x, 0.0f);
    EXPECT_EQ(g_plantOffsets[3].m_x, 0.0f);
}

TEST_F(PlantsDialog, MovesChangeOneCoordinateOfTheSelectedKindAtOnce)
{
    // Each case resets first, so only one step is measured. Left and right change X by 0.1, up and
    // down change Y by 0.1. Z is 0 even though the file held 4.5 for kind 2, so the reset clears
    // read offsets too. The moved index becomes the selection, and other kinds stay put.
    Open("[Plants Number]\nPlantsZ2=4.5\n");
    const struct {
        void (CPlantsSettingsDlg::*move)();
        float dx;
        float dy;
    } cases[] = {
        {&CPlantsSettingsDlg::OnMoveLeft, -0.1f, 0.0f},
        {&CPlantsSettingsDlg::OnMoveRight, 0.1f, 0.0f},
        {&CPlantsSettingsDlg::OnMoveUp, 0.0f, 0.1f},
        {&CPlantsSettingsDlg::OnMoveDown, 0.0f, -0.1f},
    };
    for (const auto& c : cases) {
        m_dlg.OnResetPlants();
        m_dlg.m_selected = 2;
        (m_dlg.*c.move)();
        EXPECT_EQ(g_movedPlant, 2);
        EXPECT_EQ(g_plantOffsets[2].m_x, c.dx);
        EXPECT_EQ(g_plantOffsets[2].m_y, c.dy);
        EXPECT_EQ(g_plantOffsets[2].m_z, 0.0f);
        EXPECT_EQ(g_plantOffsets[3].m_x, 0.0f);
    }
    // Without a selection nothing moves and no plant counts as moved.
    m_dlg.m_selected = -1;
    // The last case moved down, leaving Y at -0.1. A move with no selection leaves that value as
    // it is.
    m_dlg.OnMoveRight();
    EXPECT_EQ(g_movedPlant, -1);
    EXPECT_EQ(g_plantOffsets[2].m_y, -0.1f);
}

TEST_F(PlantsDialog, TenStepsRightAreSavedWithSixDecimalsWhateverTheLocale)
{
    Open("[Plants Number]\nPlantsZ2=4.5\n");
    m_dlg.m_selected = 2;
    for (int i = 0; i < 10; ++i)
        m_dlg.OnMoveRight();
    // The expected value is built by the same ten float additions, so it equals the stored value
    // bit for bit. With six decimals it prints as 1.000000.
    float expected = 0.0f;
    for (int i = 0; i < 10; ++i)
        expected += 0.1f;
    EXPECT_EQ(g_plantOffsets[2].m_x, expected);
    {
        // The save runs inside a comma-decimal locale, yet the keys must use a point. Z keeps the
        // 4.5 read from the file, since no reset ran here.
        CommaLocale comma;
        ASSERT_TRUE(comma.Active()) << "no comma-decimal locale could be set (LOCPATH, locales package)";
        m_dlg.SavePlantSettings();
    }
    EXPECT_EQ(Key(kPlantsSection, "PlantsX2"), "1.000000");
    EXPECT_EQ(Key(kPlantsSection, "PlantsY2"), "0.000000");
    EXPECT_EQ(Key(kPlantsSection, "PlantsZ2"), "4.500000");
}

TEST_F(PlantsDialog, SwitchesAddDeleteRandomClear)
{
    // Kind 3 is on. An add keeps it at 1, and two deletes end at 0. A wheel step up turns it on.
    // The right double-click then turns it off, and the left double-click turns it back on.
    Open("[Plants Number]\nPlants3=1\n");
    m_dlg.m_selected = 3;
    m_dlg.OnAddPlant();
    EXPECT_EQ(m_dlg.m_counts[3], 1); // already on
    m_dlg.OnDeletePlant();
    m_dlg.OnDeletePlant();
    EXPECT_EQ(m_dlg.m_counts[3], 0); // never below off
    m_dlg.OnMouseWheel(120);
    EXPECT_EQ(m_dlg.m_counts[3], 1);
    m_dlg.OnRButtonDblClk();
    m_dlg.OnLButtonDblClk();
    EXPECT_EQ(m_dlg.m_counts[3], 1);

    CrtSrand(2);
    // Random sets every kind to 0 or 1 and clears the selection. Clear turns every kind off but
    // keeps the selection.
    m_dlg.OnRandomPlants();
    EXPECT_EQ(m_dlg.m_selected, -1);
    for (int c : m_dlg.m_counts)
        EXPECT_TRUE(c == 0 || c == 1);

    m_dlg.m_selected = 7;
    m_dlg.OnClearPlants();
    for (int c : m_dlg.m_counts)
        EXPECT_EQ(c, 0);
    EXPECT_EQ(m_dlg.m_selected, 7);
}

TEST_F(PlantsDialog, ArrowsAndClicksStayWithinTheSeventeenKinds)
{
    Open("");
    // 17 kinds on a five-wide grid. Down from 11 reaches 16, but down from 12 would pass the last
    // kind, so it stays. Right from 16 stays, and up subtracts 5.
    const struct {
        int from;
        int key;
        int to;
    } keys[] = {{11, WXK_DOWN, 16}, {12, WXK_DOWN, 12}, {16, WXK_RIGHT, 16}, {15, WXK_UP, 10}, {0, WXK_LEFT, 0}};
    for (const auto& k : keys) {
        m_dlg.m_selected = k.from;
        EXPECT_TRUE(m_dlg.PreTranslateKeyDown(k.key));
        EXPECT_EQ(m_dlg.m_selected, k.to) << k.from;
    }
    EXPECT_FALSE(m_dlg.PreTranslateKeyDown('A'));
    m_dlg.OnLButtonDown(CellCenter(16));
    EXPECT_EQ(m_dlg.m_selected, 16);
    // Cell 17 lies past the last kind, so a click there clears the selection.
    m_dlg.OnLButtonDown(CellCenter(17)); // an empty grid position
    EXPECT_EQ(m_dlg.m_selected, -1);
}

TEST_F(PlantsDialog, ResetPutsPlantsBackButKeepsValuesAndSelection)
{
    // X1=3.0 is read, then kind 1 is moved up and the plants are reset. Every offset returns to 0,
    // while the selection and the switch stay.
    Open("[Plants Number]\nPlants1=1\nPlantsX1=3.0\n");
    m_dlg.m_selected = 1;
    m_dlg.OnMoveUp();
    m_dlg.OnResetPlants();
    EXPECT_EQ(g_plantOffsets[1].m_x, 0.0f);
    EXPECT_EQ(g_plantOffsets[1].m_y, 0.0f);
    EXPECT_EQ(g_movedPlant, -1);
    EXPECT_EQ(m_dlg.m_selected, 1);
    EXPECT_EQ(m_dlg.m_counts[1], 1);
    // Escape right after: the tank already shows the reset, the file still
    // holds the old offset.
    m_dlg.OnCancel();
    EXPECT_EQ(m_dlg.m_result, IDCANCEL);
    EXPECT_EQ(Key(kPlantsSection, "PlantsX1"), "3.0");
}

TEST_F(PlantsDialog, SaveWritesAllKeysInOneWriteThenPublishes)
{
    // After OK there is one rename. Every kind's switch is written, and all three offsets are
    // written with six decimals; here they are all zero because nothing moved. Kind 0 stays on
    // from the file.
    Open("[Plants Number]\nPlants0=1\n");
    ReplaceCounter replaces(m_dir);
    ASSERT_TRUE(replaces.Ok());
    m_dlg.m_selected = 5;
    m_dlg.OnAddPlant();
    m_dlg.OnOK();
    EXPECT_EQ(m_dlg.m_result, IDOK);
    EXPECT_EQ(replaces.Take("Tidelume.ini"), 1);
    for (int n = 0; n < kPlantKindCount; ++n) {
        const std::string number = std::to_string(n);
        EXPECT_EQ(Key(kPlantsSection, "Plants" + number), std::to_string(m_dlg.m_counts[n]));
        for (const char* prefix : {"PlantsX", "PlantsY", "PlantsZ"})
            EXPECT_EQ(Key(kPlantsSection, prefix + number), "0.000000");
    }
    EXPECT_EQ(g_settings.m_plantCount[5], 1);
    EXPECT_TRUE(g_settings.m_plantChanged[5]);
    EXPECT_EQ(g_settings.m_plantCount[0], 1);
}

// ---- Aquarium Settings ----------------------------------------------------------

class AquariumDialog : public SettingsFile {
protected:
    void Open(const std::string& content)
    {
        Write(content);
        m_dlg.m_iniPath = m_ini;
        m_dlg.OnInitDialog();
    }
    CAquariumSettingsDlg m_dlg;
};

// The 24 keys of the Aquarium Settings section. The round-trip test checks that its case count
// matches this list, and the save test checks that each key is written.
const char* const kAllAquariumKeys[] = {
    "Show Water",  "Show Light",        "Show Terra",   "FRONT GUDING",      "FRONTCOLOR",     "FRONT MANJIANBIAN",
    "FRONT COLOR1", "FRONT COLOR2",     "FRONT AUTOJIANBIAN", "CHECK LOCKFORE", "LOCKFORE ROT",  "BACK GUDING",
    "BACKCOLOR",   "BACK MANJIANBIAN",  "BACK COLOR1",  "BACK COLOR2",       "BACK AUTOJIANBIAN", "CHECK LOCKBACK",
    "LOCKBACK ROT", "YINLIANG",         "QIPAONUM",     "BACKGROUND",        "FOGNONGDU",      "LIGHTQIANGDU",
};

TEST_F(AquariumDialog, TheTwentyFourKeysRoundTrip)
{
    // Check keys keep only 1. Colours are held to 0 to 16777215. Rotations save with six decimals,
    // and NaN saves as 0. YINLIANG drops its fraction. QIPAONUM is capped at 200, FOGNONGDU is
    // held at 0 or above, and LIGHTQIANGDU is held to 1 or above. With FRONT GUDING and FRONT
    // MANJIANBIAN both 1, only GUDING saves as 1.
    const struct {
        const char* key;
        const char* stored;
        const char* saved;
    } cases[] = {
        {"Show Water", "1", "1"},          {"Show Light", "yes", "0"},       {"Show Terra", "2", "0"},
        {"FRONT GUDING", "1", "1"},        {"FRONTCOLOR", "16777215", "16777215"},
        {"FRONT MANJIANBIAN", "1", "0"},   {"FRONT COLOR1", "-5", "0"},      {"FRONT COLOR2", "99999999", "16777215"},
        {"FRONT AUTOJIANBIAN", "0", "0"},  {"CHECK LOCKFORE", "1", "1"},     {"LOCKFORE ROT", "2.5", "2.500000"},
        {"BACK GUDING", "0", "0"},         {"BACKCOLOR", "255", "255"},      {"BACK MANJIANBIAN", "1", "1"},
        {"BACK COLOR1", "65280", "65280"}, {"BACK COLOR2", "", "0"},         {"BACK AUTOJIANBIAN", "0", "0"},
        {"CHECK LOCKBACK", "1", "1"},      {"LOCKBACK ROT", "nan", "0.000000"},
        {"YINLIANG", "32767.5", "32767"},  {"QIPAONUM", "250", "200"},       {"BACKGROUND", "2", "2"},
        {"FOGNONGDU", "-4", "0"},          {"LIGHTQIANGDU", "0", "1"},
    };
    std::string content = "[Aquarium Settings]\n";
    for (const auto& c : cases)
        content += std::string(c.key) + "=" + c.stored + "\n";
    Open(content);
    m_dlg.SaveSettings();
    for (const auto& c : cases)
        EXPECT_EQ(Key(kAquariumSection, c.key), c.saved) << c.key;
    // The case table covers every key in the list.
    EXPECT_EQ(sizeof kAllAquariumKeys / sizeof kAllAquariumKeys[0], sizeof cases / sizeof cases[0]);

    // Published as saved; the start phases and the unused gradient go as 0.
    EXPECT_EQ(g_settings.m_showShadow, 1);
    EXPECT_EQ(g_settings.m_frontColor, 0xFFFFFFu);
    EXPECT_EQ(g_settings.m_frontColor2, 0xFFFFFFu);
    EXPECT_EQ(g_settings.m_frontGradient, 0);
    EXPECT_EQ(g_settings.m_backGradient, 1);
    EXPECT_EQ(g_settings.m_volume, 32767);
    EXPECT_EQ(g_settings.m_bubbleAmount, 200);
    EXPECT_EQ(g_settings.m_background, 2);
    EXPECT_EQ(g_settings.m_bubbleSpeed, 1);
    EXPECT_EQ(g_settings.m_frontStartPhase, 0.0f);
    EXPECT_EQ(g_frontPhase, 2.5f);
}

TEST_F(AquariumDialog, RepublishedValuesStayInTheirRanges)
{
    // Values read from the file are held to range: BACKGROUND 9 gives 3, QIPAONUM -20 gives 0,
    // LIGHTQIANGDU 500 gives 100, and YINLIANG 70000 gives 65535. The three ticks show that the
    // timer publishes the held values, not the file's.
    Open("[Aquarium Settings]\nBACKGROUND=9\nQIPAONUM=-20\nLIGHTQIANGDU=500\nYINLIANG=70000\n");
    EXPECT_EQ(m_dlg.m_background, 3);
    EXPECT_EQ(m_dlg.m_bubbleAmount, 0);
    EXPECT_EQ(m_dlg.m_bubbleSpeed, 100);
    EXPECT_EQ(m_dlg.m_volume, 65535);
    for (int tick = 0; tick < 3; ++tick) {
        m_dlg.OnTimer();
        EXPECT_EQ(g_settings.m_background, 3);
        EXPECT_EQ(g_settings.m_bubbleAmount, 0);
        EXPECT_EQ(g_settings.m_bubbleSpeed, 100);
    }
    // Slider positions outside their ranges are held as well.
    m_dlg.OnVScroll({-1, 999, 101, 0});
    // The four positions go, in order, to volume, bubble amount, fog and bubble speed: -1 gives 0,
    // 999 gives 200, 101 gives 100, and 0 gives 1.
    EXPECT_EQ(m_dlg.m_volume, 0);
    EXPECT_EQ(m_dlg.m_bubbleAmount, 200);
    EXPECT_EQ(m_dlg.m_fogDensity, 100);
    EXPECT_EQ(m_dlg.m_bubbleSpeed, 1);
}

TEST_F(AquariumDialog, RadiosAndChecksFollowTheFileThenTheClicks)
{
    // FRONT GUDING and FRONT AUTOJIANBIAN are both 1, so both read as selected. Clicking
    // auto-gradient then clears fixed.
    Open("[Aquarium Settings]\nFRONT GUDING=1\nFRONT AUTOJIANBIAN=1\nBACK GUDING=1\nCHECK LOCKFORE=0\n");
    // Two set keys show two selected radios until one is clicked.
    EXPECT_EQ(m_dlg.m_frontFixed, 1);
    EXPECT_EQ(m_dlg.m_frontAutoGradient, 1);
    m_dlg.OnFrontAutoGradient();
    EXPECT_EQ(m_dlg.m_frontFixed, 0);
    EXPECT_EQ(m_dlg.m_frontAutoGradient, 1);
    m_dlg.OnFrontAutoGradient(); // the selected radio stays selected
    EXPECT_EQ(m_dlg.m_frontAutoGradient, 1);

    // Each back radio click selects that radio and clears the other two.
    const struct {
        void (CAquariumSettingsDlg::*click)();
        int fixed, gradient, autoGradient;
    } back[] = {
        {&CAquariumSettingsDlg::OnBackGradient, 0, 1, 0},
        {&CAquariumSettingsDlg::OnBackAutoGradient, 0, 0, 1},
        {&CAquariumSettingsDlg::OnBackFixed, 1, 0, 0},
    };
    for (const auto& b : back) {
        (m_dlg.*b.click)();
        EXPECT_EQ(m_dlg.m_backFixed, b.fixed);
        EXPECT_EQ(m_dlg.m_backGradient, b.gradient);
        EXPECT_EQ(m_dlg.m_backAutoGradient, b.autoGradient);
    }

    // Lock fore toggles on each click. Lock back starts at 0, so one click saves 1. Front fixed
    // saves 0 after the auto-gradient click above.
    m_dlg.OnLockFore();
    EXPECT_EQ(m_dlg.m_lockFore, 1);
    m_dlg.OnLockFore();
    EXPECT_EQ(m_dlg.m_lockFore, 0);
    m_dlg.OnLockBack();
    m_dlg.SaveSettings();
    EXPECT_EQ(Key(kAquariumSection, "CHECK LOCKBACK"), "1");
    EXPECT_EQ(Key(kAquariumSection, "FRONT GUDING"), "0");
    EXPECT_EQ(Key(kAquariumSection, "BACK GUDING"), "1");
}

TEST_F(AquariumDialog, ColourChooserOkStoresCancelKeepsAndSaveWritesDecimal)
{
    Open("[Aquarium Settings]\nBACKCOLOR=255\n");
    bool answer = true;
    COLORREF offered = RGB(255, 255, 255);
    // The chooser is replaced by a lambda that writes `offered` and returns `answer`, so OK and
    // Cancel can be played without a window. On Cancel the back colour stays 255, even though the
    // lambda wrote (1, 2, 3).
    m_dlg.m_chooseColor = [&](COLORREF* chosen) {
        *chosen = offered;
        return answer;
    };
    m_dlg.OnFrontColor();
    EXPECT_EQ(m_dlg.m_frontColor, 0xFFFFFFu);
    answer = false;
    offered = RGB(1, 2, 3);
    m_dlg.OnBackColor();
    EXPECT_EQ(m_dlg.m_backColor, 255u);
    answer = true;
    m_dlg.OnBackColor2();
    m_dlg.SaveSettings();
    EXPECT_EQ(Key(kAquariumSection, "FRONTCOLOR"), "16777215");
    EXPECT_EQ(Key(kAquariumSection, "BACKCOLOR"), "255");
    EXPECT_EQ(Key(kAquariumSection, "BACK COLOR2"), std::to_string(RGB(1, 2, 3)));
    EXPECT_EQ(g_settings.m_backColor2, RGB(1, 2, 3));
}

TEST_F(AquariumDialog, VolumeSliderSetsBothChannelsAtOnce)
{
    Open("[Aquarium Settings]\nYINLIANG=100\n");
    const struct {
        int position;
        unsigned int level;
    } cases[] = {{0, 0xFFFFFFFFu}, {65535, 0u}, {0x8000, 0x7FFF7FFFu}};
    for (const auto& c : cases) {
        m_dlg.OnVScroll({c.position, 100, 0, 49});
        EXPECT_EQ(GetWaveOutVolume(), c.level) << c.position;
    }
    // The key and the shared block follow with the next tick.
    m_dlg.OnTimer();
    EXPECT_EQ(Key(kAquariumSection, "YINLIANG"), "32768");
    EXPECT_EQ(g_settings.m_volume, 32768);
    // Reading the file sets the slider but not the sound.
    SetWaveOutVolume(0x12341234u);
    // Rereading the file moves the slider but leaves the output volume as it was set.
    m_dlg.LoadSettings();
    EXPECT_EQ(GetWaveOutVolume(), 0x12341234u);
}

TEST_F(AquariumDialog, CloseBoxSavesWhileEnterAndEscapeDoNot)
{
    // Only the close box saves, and it ends with IDCANCEL. Enter ends with IDOK but writes
    // nothing, so the file keeps fog 10 and the shared block keeps its reset 0.
    const struct {
        void (CAquariumSettingsDlg::*end)();
        int result;
        bool saved;
    } cases[] = {
        {&CAquariumSettingsDlg::OnClose, IDCANCEL, true},
        {&CAquariumSettingsDlg::OnOK, IDOK, false},
        {&CAquariumSettingsDlg::OnCancel, IDCANCEL, false},
    };
    for (const auto& c : cases) {
        CAquariumSettingsDlg dlg;
        Write("[Aquarium Settings]\nFOGNONGDU=10\n");
        g_settings = SharedSettings();
        dlg.m_iniPath = m_ini;
        dlg.OnInitDialog();
        // Moves the fog slider to 60; the other three positions are in range.
        dlg.OnVScroll({0, 0, 60, 1});
        (dlg.*c.end)();
        EXPECT_EQ(dlg.m_result, c.result);
        EXPECT_EQ(Key(kAquariumSection, "FOGNONGDU"), c.saved ? "60" : "10");
        EXPECT_EQ(g_settings.m_fogDensity, c.saved ? 60 : 0);
    }
}

TEST_F(AquariumDialog, SaveIsOneWriteWithPointDecimalsAndLeavesCountsAlone)
{
    // The fish and plant counts in the file and the shared block must survive this dialog's save.
    // The front phase of 12.25 is saved as "12.250000" with a point, although the locale uses a
    // comma.
    Open("[Fish Number]\nFish0=3\n");
    g_settings.m_fishCount[0] = 3;
    g_settings.m_plantCount[2] = 1;
    g_frontPhase = 12.25f;
    ReplaceCounter replaces(m_dir);
    ASSERT_TRUE(replaces.Ok());
    {
        CommaLocale comma;
        ASSERT_TRUE(comma.Active()) << "no comma-decimal locale could be set (LOCPATH, locales package)";
        m_dlg.SaveSettings();
    }
    EXPECT_EQ(replaces.Take("Tidelume.ini"), 1);
    for (const char* key : kAllAquariumKeys)
        EXPECT_NE(Key(kAquariumSection, key), "<missing>") << key;
    EXPECT_EQ(Key(kAquariumSection, "LOCKFORE ROT"), "12.250000");
    EXPECT_EQ(Key(kFishSection, "Fish0"), "3");
    EXPECT_EQ(g_settings.m_fishCount[0], 3);
    EXPECT_EQ(g_settings.m_plantCount[2], 1);
}

// When the settings folder is refused while the program runs, each dialog
// reports it once when it opens (not again at every save of its timer, where
// reports would pile up), starts from what the tank shows and writes nothing
// anywhere: not the folder's old file, not a file in the working folder, not
// through a link planted there. The tank keeps its values.
TEST_F(SettingsFile, ARefusedSettingsFolderIsReportedOnceAndNothingIsWritten)
{
    // The working folder is saved here and restored at the end. The test moves into a work folder
    // that holds a link named like the settings file, pointing at a "planted" file that does not
    // exist, so that any write falling back to the working folder shows up.
    const fs::path cwd = fs::current_path();
    const std::string work = m_dir + "/work";
    fs::create_directory(work);
    fs::create_symlink(m_dir + "/planted", work + "/Tidelume.ini");
    fs::current_path(work);

    const std::string cache = m_dir + "/cache";
    const std::string folder = fixture::MakePrivateFolder(cache);
    // The stored file holds values unlike the tank's (Fish0 9, fog 77), so any read of it would
    // show up in the checks below.
    const std::string saved = "[Fish Number]\nFish0=9\n[Aquarium Settings]\nFOGNONGDU=77\n";
    fixture::WriteText(folder + "Tidelume.ini", saved);
    const fixture::ScopedEnv home("XDG_CACHE_HOME", cache);
    const struct {
        const char* name;
        std::function<bool()> refuse;
    } refusals[] = {
        {"a file in the folder's place",
         [&] {
             // First refusal: the folder is moved aside, and a plain file takes its name under the
             // cache.
             fs::rename(folder, m_dir + "/moved");
             fixture::WriteText(cache + "/tidelume", "x");
             return true;
         }},
        // Only the superuser can give the folder away.
        {"the folder given to another user",
         [&] {
             // Second refusal: undoes the first, then gives the folder to another owner. Without
             // root, chown is never called and the case is skipped.
             fs::remove(cache + "/tidelume");
             fs::rename(m_dir + "/moved", folder);
             return geteuid() == 0 && chown(folder.c_str(), 65534, 65534) == 0;
         }},
    };

    // Runs one dialog's life with standard error captured and counts the "Error Find TempPath."
    // reports.
    const auto countReports = [](const std::function<void()>& run) {
        testing::internal::CaptureStderr();
        run();
        const std::string err = testing::internal::GetCapturedStderr();
        int count = 0;
        for (std::size_t at = err.find("Error Find TempPath."); at != std::string::npos;
             at = err.find("Error Find TempPath.", at + 1))
            ++count;
        return count;
    };
    for (const auto& refusal : refusals) {
        if (!refusal.refuse()) {
            std::printf("skipped: %s (needs the superuser)\n", refusal.name);
            continue;
        }
        // The shared block gets values that differ from both the defaults and the file, and is
        // copied, so any change a dialog makes is visible.
        g_settings = SharedSettings();
        g_settings.m_fishCount[3] = 2;
        g_settings.m_plantCount[4] = 1;
        g_settings.m_fogDensity = 40;
        g_settings.m_bubbleSpeed = 12;
        g_settings.m_backColor = 0x123456;
        g_plantOffsets[4] = {4, 1.5f, 0.0f, -2.0f};
        const SharedSettings tank = g_settings;

        // Opening, four ticks and OK together must produce exactly one report.
        EXPECT_EQ(countReports([] {
                      CFishSettingsDlg dlg;
                      dlg.OnInitDialog();
                      for (int tick = 0; tick < 4; ++tick)
                          dlg.OnTimer();
                      dlg.OnOK();
                  }),
                  1)
            << refusal.name;
        EXPECT_EQ(countReports([] {
                      CPlantsSettingsDlg dlg;
                      dlg.OnInitDialog();
                      dlg.OnTimer();
                      dlg.OnClose();
                  }),
                  1)
            << refusal.name;
        EXPECT_EQ(countReports([] {
                      CAquariumSettingsDlg dlg;
                      dlg.OnInitDialog();
                      for (int tick = 0; tick < 4; ++tick)
                          dlg.OnTimer();
                      dlg.OnClose();
                  }),
                  1)
            << refusal.name;

        // After all three dialogs the tank's values stand, and species 0 did not take the file's
        // 9. The link must still point at nothing, the work folder must hold only the link, and
        // the stored file must be unchanged.
        EXPECT_EQ(g_settings.m_fishCount[3], tank.m_fishCount[3]) << refusal.name;
        EXPECT_EQ(g_settings.m_fishCount[0], 0) << refusal.name;
        EXPECT_EQ(g_settings.m_plantCount[4], tank.m_plantCount[4]) << refusal.name;
        EXPECT_EQ(g_plantOffsets[4].m_x, 1.5f) << refusal.name;
        EXPECT_EQ(g_plantOffsets[4].m_z, -2.0f) << refusal.name;
        EXPECT_EQ(g_settings.m_fogDensity, tank.m_fogDensity) << refusal.name;
        EXPECT_EQ(g_settings.m_bubbleSpeed, tank.m_bubbleSpeed) << refusal.name;
        EXPECT_EQ(g_settings.m_backColor, tank.m_backColor) << refusal.name;
        EXPECT_TRUE(fs::is_symlink(work + "/Tidelume.ini")) << refusal.name;
        EXPECT_FALSE(fs::exists(m_dir + "/planted")) << refusal.name;
        EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 1) << refusal.name;
        // After the first refusal the old folder sits at "moved"; after the second it is back in
        // its place.
        const std::string old = fs::exists(folder) ? folder : m_dir + "/moved/";
        EXPECT_EQ(fixture::ReadText(old + "Tidelume.ini"), saved) << refusal.name;
    }

    fs::current_path(cwd);
}

TEST_F(AquariumDialog, AnUnwritableFileLeavesTheTankFollowing)
{
    // The folder is gone: nothing can be written, the tank still follows.
    m_dlg.m_iniPath = m_dir + "/gone/Tidelume.ini";
    // The ini path lies in a folder that does not exist. The fog position of 30 still reaches the
    // shared block on the tick, and no file is created.
    m_dlg.OnInitDialog();
    m_dlg.OnVScroll({100, 20, 30, 40});
    m_dlg.OnTimer();
    EXPECT_EQ(g_settings.m_fogDensity, 30);
    EXPECT_FALSE(fs::exists(m_dlg.m_iniPath));
}

} // namespace
