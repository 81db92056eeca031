// The Background window's picture list and rotation behind a stand-in
// texture loader: the switch it reports, the choice of picture per mode, the
// interval, removal, the ten-picture limit and pictures that fail to load.
#include "ui/BackgroundSettingsDlg.h"

#include "app/AquariumView.h"
#include "platform/Profile.h"
#include "platform/Rand.h"
#include "platform/RegularFile.h"
#include "tests/BmpFixtures.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

// Each test gets a scratch ini file and a loader that records every path it is asked for. The
// global own-background switch is cleared after each test.
class BackgroundRotation : public ::testing::Test {
protected:
    void SetUp() override { m_ini = m_folder.Path() + "Tidelume.ini"; }
    // g_ownBackgroundActive is global to the process. Clearing it keeps one test's switch from
    // showing up in the next test.
    void TearDown() override { g_ownBackgroundActive = 0; }

    // A window as its creation leaves it, loaded from a section body. The
    // pictures "/p/<n>.png" load as texture 100 + n; others fail.
    std::unique_ptr<CBackgroundSettingsDlg> Start(const std::string& body)
    {
        // Every body is placed under the [Custom Images] section, so callers write only the keys.
        const std::string text = "[Custom Images]\n" + body;
        fixture::WriteBytes(m_ini, {text.begin(), text.end()});
        // The loader records each path in m_loads before deciding, so failed loads are counted
        // too. "/p/<n>.png" gives 100 + n without touching the disk; for example "/p/4.png" gives
        // 104. Any other existing regular file gives 99. Anything else sets the reason and returns
        // 0, which is a failed load.
        auto dlg = std::make_unique<CBackgroundSettingsDlg>([this](const std::string& path, std::string* why) {
            m_loads.push_back(path);
            int n = 0;
            if (std::sscanf(path.c_str(), "/p/%d.png", &n) == 1)
                return static_cast<GLuint>(100 + n);
            std::error_code error;
            if (std::filesystem::is_regular_file(path, error))
                return GLuint{99};
            *why = "no such picture";
            return GLuint{0};
        });
        // Loading runs here, so m_loads already holds the start-up loads when Start returns.
        dlg->OnInitDialog(m_ini);
        return dlg;
    }
    // Builds ImageSum and ImageList0 to ImageList<count-1>. For example, Pictures(3, 2) gives
    // ImageSum=3 and the rows /p/2.png, /p/3.png and /p/4.png.
    static std::string Pictures(int count, int first = 0)
    {
        std::string body = "ImageSum=" + std::to_string(count) + "\n";
        for (int i = 0; i < count; ++i)
            body += "ImageList" + std::to_string(i) + "=/p/" + std::to_string(first + i) + ".png\n";
        return body;
    }
    // Ticks until the current texture changes (at most `limit`).
    static int TicksToSwitch(CBackgroundSettingsDlg& dlg, int limit)
    {
        const GLuint before = dlg.m_currentTexture;
        for (int i = 1; i <= limit; ++i) {
            dlg.OnTimer();
            if (dlg.m_tickCount == 0 && dlg.m_currentTexture != before)
                return i;
        }
        return -1;
    }

    fixture::ScratchFolder m_folder;
    std::string m_ini;
    std::vector<std::string> m_loads;
};

TEST_F(BackgroundRotation, StartUpShowsTheFirstSwitchAndReportsTheSwitch)
{
    struct Case {
        const char* mode; // keys of the section
        int pictures;
        int playMode;
        GLuint first; // texture after the first tick
    };
    // A first value of 0 marks random mode, whose expected texture is computed from the seeded
    // generator below. No mode key gives repeat one (mode 0), which shows row 0. RepeatImage and
    // RandomImage together give random mode (2), not repeat all.
    const Case cases[] = {
        {"CycImage=1\n", 3, 1, 101}, // the current texture (0) is in no row: row 1
        {"CycImage=1\n", 1, 1, 100},
        {"", 3, 0, 100},
        {"RepeatImage=1\nRandomImage=1\n", 3, 2, 0},
    };
    for (const Case& c : cases) {
        auto dlg = Start(std::string("OwnImage=1\n") + c.mode + Pictures(c.pictures));
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(dlg->m_playMode, c.playMode);
        EXPECT_EQ(dlg->IsChecked(IDC_IMAGE_RANDOM), c.playMode == 2);
        EXPECT_EQ(dlg->IsChecked(IDC_IMAGE_REPEAT_ALL), c.playMode == 1);
        EXPECT_EQ(dlg->IsChecked(IDC_IMAGE_REPEAT_ONE), c.playMode == 0);
        EXPECT_TRUE(dlg->m_slideshowRunning);
        // The switch is cleared first, so the tick below must set it again.
        g_ownBackgroundActive = 0;
        // The generator is seeded and one value is drawn to predict the pick. It is then seeded
        // again with the same value, so the window's draw at the tick gets that same value. With 3
        // pictures the expected texture is 100 + value % 3.
        CrtSrand(3);
        const GLuint random = 100 + CrtRand() % c.pictures;
        CrtSrand(3);
        dlg->OnTimer();
        EXPECT_EQ(g_ownBackgroundActive, 1);
        const GLuint expected = c.first ? c.first : random;
        EXPECT_EQ(dlg->m_currentTexture, expected);
        // The marked row is the shown texture's row, which under the test loader is the texture
        // minus 100.
        EXPECT_EQ(dlg->RowState(static_cast<int>(expected - 100)), "ON");
    }
}

TEST_F(BackgroundRotation, TheIntervalCountsTicksIn64Bits)
{
    struct Case {
        const char* interval;
        int ticks; // from one switch to the next; -1: none within 1000 ticks
    };
    // "5" gives 25 ticks and "1" gives 5, so each unit of the interval is five ticks. A missing
    // value acts as 5. Non-numbers, 0 and negatives switch on every tick. The two largest values
    // give tick counts that do not fit in 32 bits, and must not switch within 1000 ticks.
    const Case cases[] = {{"5", 25}, {"1", 5}, {"0", 1}, {"", 25}, {"abc", 1}, {"-3", 1},
                          {"2147483647", -1}, {"99999999999", -1}};
    for (const Case& c : cases) {
        auto dlg = Start(std::string("OwnImage=1\nCycImage=1\nImageTime=") + c.interval + "\n" + Pictures(3));
        SCOPED_TRACE(c.interval);
        // The first tick after start always switches, so the count starts from a fresh switch.
        dlg->OnTimer(); // the switch at once
        EXPECT_EQ(TicksToSwitch(*dlg, 1000), c.ticks);
    }
}

TEST_F(BackgroundRotation, RepeatAllWalksTheRowsAndRepeatOneStays)
{
    // Interval 0 switches on every tick. Starting from texture 0, which is in no row, five ticks
    // show rows 1, 2, 0, 1, 2, which are textures 101, 102, 100, 101, 102.
    auto dlg = Start("OwnImage=1\nCycImage=1\nImageTime=0\n" + Pictures(3));
    std::vector<GLuint> shown;
    for (int i = 0; i < 5; ++i) {
        dlg->OnTimer();
        shown.push_back(dlg->m_currentTexture);
    }
    EXPECT_EQ(shown, (std::vector<GLuint>{101, 102, 100, 101, 102}));
    // Checking repeat one and calling its handler, as a click would, changes the mode. The next
    // two ticks leave 102 shown, and repeat all is unchecked.
    dlg->SetCheck(IDC_IMAGE_REPEAT_ONE, true);
    dlg->OnRepeatOneCheck();
    dlg->OnTimer();
    dlg->OnTimer();
    EXPECT_EQ(dlg->m_currentTexture, 102u);
    EXPECT_FALSE(dlg->IsChecked(IDC_IMAGE_REPEAT_ALL));
}

TEST_F(BackgroundRotation, TheSwitchStartsAndStopsTheRotation)
{
    // There is no OwnImage key, so the switch is off and a tick neither sets the global nor starts
    // the rotation.
    auto dlg = Start(Pictures(2));
    dlg->OnTimer();
    EXPECT_EQ(g_ownBackgroundActive, 0);
    EXPECT_FALSE(dlg->m_slideshowRunning);
    // A click while the rotation is stopped picks nothing.
    dlg->SelectRow(1);
    dlg->OnListClick();
    EXPECT_EQ(dlg->m_currentTexture, kNoPicture);

    // Turning the switch on starts the rotation. In repeat-one mode the tick keeps kNoPicture, and
    // only a click on row 1 while running selects texture 101 and marks that row.
    dlg->SetCheck(IDC_OWN_IMAGE, true);
    dlg->OnOwnImageClicked();
    dlg->OnTimer();
    EXPECT_EQ(g_ownBackgroundActive, 1);
    EXPECT_EQ(dlg->m_currentTexture, kNoPicture) << "repeat one keeps what it has";
    dlg->SelectRow(1);
    dlg->OnListClick();
    EXPECT_EQ(dlg->m_currentTexture, 101u);
    EXPECT_EQ(dlg->RowState(1), "ON");

    // Turning the switch off stops the rotation and unmarks the row, but keeps texture 101. The
    // next tick clears the global.
    dlg->SetCheck(IDC_OWN_IMAGE, false);
    dlg->OnOwnImageClicked();
    EXPECT_FALSE(dlg->m_slideshowRunning);
    EXPECT_EQ(dlg->RowState(1), "OFF");
    EXPECT_EQ(dlg->m_currentTexture, 101u) << "a stop leaves the texture";
    dlg->OnTimer();
    EXPECT_EQ(g_ownBackgroundActive, 0);
}

TEST_F(BackgroundRotation, RemovalShiftsTheTable)
{
    // Rows 0 to 2 hold textures 100 to 102. Removing row 1 moves row 2 down in both the row list
    // and the texture array, and zeroes the freed slot, giving {100, 102, 0, 0}. Row 0's texture
    // is then the shown one and its row is marked.
    auto dlg = Start("OwnImage=1\n" + Pictures(3));
    dlg->SelectRow(1);
    dlg->OnRemoveImage();
    EXPECT_EQ(dlg->m_rows, (std::vector<std::string>{"/p/0.png", "/p/2.png"}));
    EXPECT_EQ(dlg->m_imageCount, 2);
    EXPECT_EQ(std::vector<GLuint>(dlg->m_textures, dlg->m_textures + 4),
              (std::vector<GLuint>{100, 102, 0, 0}));
    EXPECT_EQ(dlg->m_currentTexture, 100u);
    EXPECT_EQ(dlg->RowState(0), "ON");

    // Removing the two remaining rows empties the list and sets both the current texture and the
    // first slot to 0.
    dlg->SelectRow(1);
    dlg->OnRemoveImage();
    dlg->SelectRow(0);
    dlg->OnRemoveImage();
    EXPECT_TRUE(dlg->IsListEmpty());
    EXPECT_EQ(dlg->m_currentTexture, 0u);
    EXPECT_EQ(dlg->m_textures[0], 0u);
}

// With the rotation running on an empty list the pick is the all-ones value,
// which is in no row: no row is marked, and nothing breaks.
TEST_F(BackgroundRotation, APickInNoRowMarksNoRow)
{
    auto dlg = Start("OwnImage=1\nImageTime=0\n" + Pictures(2));
    dlg->OnRemoveAll();
    EXPECT_TRUE(dlg->m_slideshowRunning) << "Remove All does not stop the rotation";
    dlg->OnTimer();
    EXPECT_EQ(dlg->m_currentTexture, kNoPicture);
    EXPECT_EQ(dlg->m_onRow, -1);
    // The added picture becomes row 0, yet the next tick still keeps kNoPicture and marks no row.
    dlg->AddImageFile("/p/5.png");
    dlg->OnTimer();
    EXPECT_EQ(dlg->m_currentTexture, kNoPicture) << "repeat one keeps it until a reset";
    EXPECT_EQ(dlg->m_onRow, -1);
}

TEST_F(BackgroundRotation, AtMostTenPictures)
{
    // ImageSum claims INT_MAX and twelve rows follow; the substr drops the generated ImageSum
    // line. Only kMaxImages pictures are loaded, so the count from the file is capped. The last
    // slot holds 109, from /p/9.png.
    auto dlg = Start("OwnImage=1\nImageSum=2147483647\n" + Pictures(12).substr(Pictures(12).find('\n') + 1));
    EXPECT_EQ(dlg->m_imageCount, kMaxImages);
    EXPECT_EQ(m_loads.size(), static_cast<std::size_t>(kMaxImages));
    // A full list refuses the picture before calling the loader, so m_loads does not grow.
    EXPECT_EQ(dlg->AddImageFile("/p/11.png"), CBackgroundSettingsDlg::AddResult::Full);
    EXPECT_EQ(m_loads.size(), static_cast<std::size_t>(kMaxImages)) << "not loaded";
    EXPECT_EQ(dlg->m_textures[kMaxImages - 1], 109u);

    // A negative ImageSum gives an empty list.
    auto empty = Start("ImageSum=-7\n");
    EXPECT_TRUE(empty->IsListEmpty());
}

// Pictures that fail stop the rotation, are reported in one message and are
// kept in the file for the next start.
TEST_F(BackgroundRotation, PicturesThatFailToLoad)
{
    // The start-up's load-error report goes to standard error, which is captured here so its boxes
    // can be counted.
    testing::internal::CaptureStderr();
    // ImageList2 is missing and is skipped without a load call, so five slots give four loads. The
    // two /gone paths fail and are kept in m_unloadedImages in file order.
    auto dlg = Start("OwnImage=1\nImageSum=5\nImageList0=/gone/a.jpg\nImageList1=/p/1.png\n"
                     "ImageList3=/gone/b.jpg\nImageList4=/p/4.png\n");
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_EQ(dlg->m_rows, (std::vector<std::string>{"/p/1.png", "/p/4.png"}));
    EXPECT_EQ(dlg->m_unloadedImages, (std::vector<std::string>{"/gone/a.jpg", "/gone/b.jpg"}));
    EXPECT_EQ(m_loads.size(), 4u) << "the missing entry is no picture";
    // One message box (the caption comes once) naming both pictures.
    std::size_t boxes = 0;
    // Each box's caption begins with "Tidelume: ", so counting that text counts the boxes.
    for (std::size_t at = reported.find("Tidelume: "); at != std::string::npos;
         at = reported.find("Tidelume: ", at + 1))
        ++boxes;
    EXPECT_EQ(boxes, 1u) << reported;
    EXPECT_NE(reported.find("(/gone/a.jpg)image loading error.\n(/gone/b.jpg)image loading error."),
              std::string::npos)
        << reported;
    EXPECT_TRUE(dlg->m_slideshowRunning) << "the start-up starts it after loading";

    // A failure while running stops the rotation; the switch stays on.
    testing::internal::CaptureStderr();
    // A failing picture added while the rotation runs returns LoadFailed and reports it. It stops
    // the rotation, but the switch stays checked and the rows stay as they were.
    EXPECT_EQ(dlg->AddImageFile("/gone/c.jpg"), CBackgroundSettingsDlg::AddResult::LoadFailed);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("(/gone/c.jpg)image loading error."),
              std::string::npos);
    EXPECT_FALSE(dlg->m_slideshowRunning);
    EXPECT_TRUE(dlg->IsChecked(IDC_OWN_IMAGE));
    EXPECT_EQ(dlg->m_rows.size(), 2u);

    // Loaded rows are saved first and the unloaded ones after them, so ImageSum is 4. ImageTime
    // was never set and is saved as 5.
    ASSERT_TRUE(dlg->SaveSettings());
    const CProfileReader reader(m_ini);
    EXPECT_EQ(reader.GetString(kImagesSection, "ImageSum", ""), "4");
    const char* const expected[] = {"/p/1.png", "/p/4.png", "/gone/a.jpg", "/gone/b.jpg"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(reader.GetString(kImagesSection, "ImageList" + std::to_string(i), ""), expected[i]);
    EXPECT_EQ(reader.GetString(kImagesSection, "OwnImage", ""), "1");
    EXPECT_EQ(reader.GetString(kImagesSection, "ImageTime", ""), "5");

    // Remove All also drops the unloaded pictures, so ImageSum becomes 0.
    dlg->OnRemoveAll();
    ASSERT_TRUE(dlg->SaveSettings());
    EXPECT_EQ(CProfileReader(m_ini).GetString(kImagesSection, "ImageSum", ""), "0");
}

// A row longer than a path names no picture: it is refused with one line,
// never cut to the file its first bytes name, and kept for the next start.
TEST_F(BackgroundRotation, RowsLongerThanAPathAreRefusedNotCut)
{
    // A file whose path is exactly kMaxPathBytes long must load. The same path with "/" added, or
    // with 200 more characters, must never reach the loader.
    const std::string longest = fixture::PathOfLength(m_folder.Path(), kMaxPathBytes);
    fixture::WriteBytes(longest, {'p', 'n', 'g'});
    ASSERT_TRUE(std::filesystem::is_regular_file(longest));
    struct Case {
        std::string row;
        bool loaded;
    };
    const Case cases[] = {
        {longest, true},
        {longest + "/", false},
        {longest + std::string(200, 'x'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.size());
        m_loads.clear();
        testing::internal::CaptureStderr();
        // The long row is slot 0, and /p/1.png follows it, so each case also checks that the rest
        // of the list still loads.
        auto dlg = Start("OwnImage=1\nImageSum=2\nImageList0=" + c.row + "\nImageList1=/p/1.png\n");
        const std::string err = testing::internal::GetCapturedStderr();
        const std::vector<std::string> loads =
            c.loaded ? std::vector<std::string>{c.row, "/p/1.png"} : std::vector<std::string>{"/p/1.png"};
        EXPECT_EQ(m_loads, loads) << "the cut name is never loaded";
        EXPECT_EQ(dlg->m_imageCount, c.loaded ? 2 : 1);
        if (c.loaded)
            continue;
        EXPECT_EQ(dlg->m_unloadedImages, std::vector<std::string>(1, c.row)) << "kept whole for the next start";
        // Two lines are expected on standard error: one giving the row's length, then the
        // load-error message.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << "a line and the load-error message: " << err;
        EXPECT_NE(err.find(std::to_string(c.row.size()) + " bytes, longer than a path can be"), std::string::npos)
            << err;
    }
}

TEST_F(BackgroundRotation, UserPicturesThatCannotBeKeptAreRefused)
{
    auto dlg = Start("OwnImage=1\n");
    // A path with a trailing newline and one with a leading blank are both refused without a load
    // call, so the list stays empty. The plain path that follows is added.
    dlg->AddUserImage("/p/1.png\n");
    dlg->AddUserImage(" /p/2.png");
    EXPECT_TRUE(dlg->IsListEmpty());
    EXPECT_TRUE(m_loads.empty());
    dlg->AddUserImage("/p/3.png");
    EXPECT_EQ(dlg->m_imageCount, 1);
    EXPECT_TRUE(dlg->m_slideshowRunning) << "a first picture with the switch on starts it";
}

} // namespace
