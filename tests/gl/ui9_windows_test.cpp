// The skinned windows, the check icon button and the tool palette in real
// windows; the Background window's pictures as textures of a real GL context.
// With TIDELUME_UI9_SHOTS set to a folder, each window is also shown once and
// captured there as a PNG (tools/screenshot_windows.sh).
#include "app/AquariumView.h"
#include "platform/Profile.h"
#include "tests/BmpFixtures.h"
#include "tests/PictureFixtures.h"
#include "tests/TestSupport.h"
#include "ui/AboutDlg.h"
#include "ui/BackgroundSettingsDlg.h"
#include "ui/CheckIconButton.h"
#include "ui/MusicSettingsDlg.h"
#include "ui/SkinnedFrame.h"
#include "ui/ToolPaletteDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/utils.h>
// After gtest and wx: Xlib's macros (None, Bool) would clash with their names.
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

// The application object, with the image handlers the pictures need.
bool EnsureWxAppWithImages()
{
    if (!fixture::EnsureWxApp())
        return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNM))
        wxInitAllImageHandlers();
    return true;
}

// Lets the toolkit deliver what is pending (paints, posted commands).
void Settle(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(10);
    }
}

// The screen's pixels in a rectangle, read from the X server itself.
wxImage CaptureScreen(const wxRect& rect)
{
    wxImage image;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return image;
    XImage* shot = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, rect.width,
                             rect.height, AllPlanes, ZPixmap);
    if (shot) {
        image.Create(rect.width, rect.height);
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x) {
                const unsigned long p = XGetPixel(shot, x, y);
                image.SetRGB(x, y, (p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff);
            }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return image;
}

// Shows a window near the screen's top-left corner and, when asked for,
// saves what the screen shows of it.
void Shoot(wxWindow* window, const std::string& name)
{
    const char* folder = std::getenv("TIDELUME_UI9_SHOTS");
    if (!folder)
        return;
    window->Move(20, 20);
    window->Show();
    window->Raise();
    window->Refresh();
    window->Update();
    Settle(60);
    const wxImage shot = CaptureScreen(window->GetScreenRect());
    EXPECT_TRUE(shot.IsOk() && shot.SaveFile(std::string(folder) + "/" + name + ".png", wxBITMAP_TYPE_PNG));
    window->Hide();
    Settle(5);
}

using fixture::ScopedEnv;

// A private settings folder holding the given settings file.
class Ui9Windows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnsureWxAppWithImages());
        fixture::MakePrivateFolder(m_folder.Path() + "cache");
    }
    void WriteIni(const std::string& text)
    {
        fixture::WriteText(m_folder.Path() + "cache/tidelume/Tidelume.ini", text);
    }

    fixture::ScratchFolder m_folder;
    ScopedEnv m_cache{"XDG_CACHE_HOME", m_folder.Path() + "cache"};
    ScopedEnv m_config{"XDG_CONFIG_HOME", m_folder.Path() + "config"};
    // Nobody is there to press OK.
    ScopedEnv m_noBoxes{"TIDELUME_NO_MESSAGE_BOXES", "1"};
};

TEST_F(Ui9Windows, TheMusicWindowShowsItsListAndSwitches)
{
    WriteIni("[Custom Settings]\nCycMusic=1\nMusicSum=3\nMusicList0=/m/first.mp3\n"
             "MusicList1=/m/second.wav\nMusicList2=/m/third.mp3\n");
    CMusicSettingsDlg dlg;
    ASSERT_TRUE(dlg.Create());
    wxDialog* window = dlg.Window();
    EXPECT_FALSE(window->IsShown());
    auto* list = dynamic_cast<wxListCtrl*>(window->FindWindow(IDC_MUSIC_LIST));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetItemText(1), "/m/second.wav");
    EXPECT_EQ(dlg.m_playMode, 1);
    for (int hidden : {IDC_MUSIC_POSITION, IDC_PLAYER_HOST, IDC_REPEAT_ONE_CHECK, IDC_REPEAT_ALL_CHECK,
                       IDC_RANDOM_CHECK})
        EXPECT_FALSE(window->FindWindow(hidden)->IsShown()) << hidden;
    // The skin's caption band sits above the client area.
    EXPECT_EQ(window->FindWindow(IDC_MUSIC_LIST)->GetPosition(),
              wxPoint(kSkinFrameX + 14, kSkinClientTop + 76));

    // A click on a mode picture reaches its handler.
    wxCommandEvent click(wxEVT_BUTTON, IDC_RANDOM_RADIO);
    click.SetEventObject(window->FindWindow(IDC_RANDOM_RADIO));
    window->FindWindow(IDC_RANDOM_RADIO)->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(dlg.m_playMode, 2);
    EXPECT_TRUE(dlg.m_random);

    dlg.SelectRow(1);
    EXPECT_EQ(dlg.GetSelectedRow(), 1);
    Shoot(window, "music_settings");

    // The close cross of the painted caption hides the window and saves the
    // section.
    window->Show();
    const wxRect bar(window->GetClientSize().x - kSkinFrameX - 66, kSkinFrameY, 60, 21);
    const wxRect cross = SkinCloseCross();
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(bar.GetTopLeft() + cross.GetPosition() + wxPoint(cross.width / 2, cross.height / 2));
    press.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(press);
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(CProfileReader(m_folder.Path() + "cache/tidelume/Tidelume.ini")
                  .GetString(kMusicSection, "RandomMusic", ""),
              "1");

    // A row of a megabyte, too long to name a file, is shown by its
    // beginning: the list does not measure a megabyte of text.
    const std::string longRow = "/m/" + std::string(1000000, 'x');
    dlg.AddTrack(longRow);
    EXPECT_EQ(list->GetItemText(3), longRow.substr(0, 200) + "...");
    EXPECT_EQ(dlg.m_tracks.back(), longRow) << "kept whole";
}

TEST_F(Ui9Windows, ACheckIconButtonTogglesBeforeItsParentHears)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "check");
    auto* check = new CCheckIconButton();
    ASSERT_TRUE(check->Create(frame, 1023, "", wxRect(10, 10, 20, 18)));
    EXPECT_EQ(check->m_style & BS_TYPEMASK, BS_OWNERDRAW);
    std::vector<int> heard;
    frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        if (event.GetId() == 1023)
            heard.push_back(check->GetCheck());
    });
    check->Click();
    EXPECT_EQ(check->GetCheck(), 1);
    EXPECT_TRUE(heard.empty()) << "the command is posted, not sent";
    Settle(3);
    check->Click();
    Settle(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 0}));

    const std::pair<int, int> messages[] = {{2, 1}, {0, 0}, {1, 1}, {3, 0}};
    for (const auto& [wParam, expected] : messages) {
        EXPECT_EQ(check->OnSetCheckMessage(wParam), 0);
        EXPECT_EQ(check->GetCheck(), expected) << wParam;
    }

    // Icons of 32 x 32 make the mark 32 pixels wide, at the top of the item.
    wxBitmap icon(32, 32);
    {
        wxMemoryDC dc(icon);
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
    }
    EXPECT_TRUE(check->SetIconHandles(icon, icon));
    wxBitmap picture(60, 60);
    {
        wxMemoryDC dc(picture);
        OwnerDrawState state;
        state.rect = wxRect(0, 0, 60, 60);
        check->DrawItem(dc, state);
    }
    EXPECT_EQ(check->m_markSize, 32);
    const wxImage drawn = picture.ConvertToImage();
    EXPECT_EQ(drawn.GetRed(10, 1), 255);
    EXPECT_EQ(drawn.GetGreen(10, 1), 0);
    EXPECT_NE(drawn.GetGreen(10, 40), 0) << "nothing below the icon";
    frame->Destroy();
    Settle(2);
}

TEST_F(Ui9Windows, TheAboutBoxAndThePalette)
{
    CSkinnedAboutDlg about;
    wxDialog* window = about.Create();
    EXPECT_EQ(window->GetClientSize(), wxSize(205 * 2 + 2 * kSkinFrameX, 109 * 2 + kSkinClientTop + kSkinFrameY));
    Shoot(window, "about");

    CToolPaletteDlg palette;
    EXPECT_EQ(palette.m_selectedTool, ID_FEED_FISH);
    wxDialog* strip = palette.Create();
    EXPECT_EQ(strip->GetSize(), wxSize(405, 40));
    Shoot(strip, "tool_palette");
    auto* camera = dynamic_cast<COwnerDrawButton*>(strip->FindWindow(IDC_TOOL_CAMERA));
    ASSERT_NE(camera, nullptr);
    strip->Show();
    camera->Click();
    EXPECT_EQ(palette.m_selectedTool, ID_CAMERA);
    EXPECT_FALSE(strip->IsShown()) << "a tool closes the palette";
}

// The pictures are textures of the context current when the window is made.
class Ui9Background : public Ui9Windows {
protected:
    void SetUp() override
    {
        Ui9Windows::SetUp();
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            GTEST_SKIP() << "no display";
        int attributes[] = {GLX_RGBA, GLX_RED_SIZE, 1, GLX_GREEN_SIZE, 1, GLX_BLUE_SIZE, 1, None};
        XVisualInfo* visual = glXChooseVisual(m_display, DefaultScreen(m_display), attributes);
        if (!visual)
            GTEST_SKIP() << "no GLX visual";
        const Window root = RootWindow(m_display, visual->screen);
        XSetWindowAttributes wa {};
        wa.colormap = XCreateColormap(m_display, root, visual->visual, AllocNone);
        m_window = XCreateWindow(m_display, root, 0, 0, 16, 16, 0, visual->depth, InputOutput,
                                 visual->visual, CWColormap, &wa);
        m_context = glXCreateContext(m_display, visual, nullptr, True);
        XFree(visual);
        if (!m_context || !glXMakeCurrent(m_display, m_window, m_context))
            GTEST_SKIP() << "no GL context";
    }
    void TearDown() override
    {
        if (m_context) {
            glXMakeCurrent(m_display, None, nullptr);
            glXDestroyContext(m_display, m_context);
        }
        if (m_window)
            XDestroyWindow(m_display, m_window);
        if (m_display)
            XCloseDisplay(m_display);
        g_ownBackgroundActive = 0;
    }

    std::string Picture(const std::string& name, wxBitmapType type)
    {
        wxImage image(24, 16);
        image.SetRGB(wxRect(0, 0, 24, 16), 30, 120, 200);
        const std::string path = m_folder.Path() + name;
        EXPECT_TRUE(image.SaveFile(path, type));
        return path;
    }

    Display* m_display = nullptr;
    Window m_window = 0;
    GLXContext m_context = nullptr;
};

TEST_F(Ui9Background, PicturesBecomeTexturesAndTheTimerReportsTheSwitch)
{
    const std::string png = Picture("one.png", wxBITMAP_TYPE_PNG);
    const std::string jpeg = Picture("two.jpg", wxBITMAP_TYPE_JPEG);
    // The toolkit writes and reads PNM pictures; the program takes none.
    const std::string pnm = Picture("three.pnm", wxBITMAP_TYPE_PNM);
    WriteIni("[Custom Images]\nOwnImage=1\nCycImage=1\nImageSum=4\nImageList0=" + png + "\nImageList1=" +
             m_folder.Path() + "gone.jpg\nImageList2=" + jpeg + "\nImageList3=" + pnm + "\n");

    testing::internal::CaptureStderr();
    CBackgroundSettingsDlg dlg;
    ASSERT_TRUE(dlg.Create());
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("gone.jpg)image loading error."), std::string::npos) << reported;
    EXPECT_NE(reported.find("three.pnm)image loading error."), std::string::npos) << reported;
    EXPECT_NE(reported.find("a PNM picture"), std::string::npos) << reported;

    ASSERT_EQ(dlg.m_imageCount, 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_TRUE(glIsTexture(dlg.m_textures[row])) << row;
    EXPECT_FALSE(dlg.Window()->IsShown());
    EXPECT_EQ(dlg.Timer().GetInterval(), 200);
    auto* list = dynamic_cast<wxListCtrl*>(dlg.Window()->FindWindow(IDC_IMAGE_LIST));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItemText(1), jpeg);

    dlg.Timer().Notify();
    EXPECT_EQ(g_ownBackgroundActive, 1);
    EXPECT_EQ(dlg.m_currentTexture, dlg.m_textures[1]);
    wxListItem state;
    state.SetId(1);
    state.SetColumn(1);
    state.SetMask(wxLIST_MASK_TEXT);
    ASSERT_TRUE(list->GetItem(state));
    EXPECT_EQ(state.GetText(), "ON");
    Shoot(dlg.Window(), "background_settings");

    // The own-image check, clicked: its handler reads the new state.
    auto* own = dynamic_cast<CCheckIconButton*>(dlg.Window()->FindWindow(IDC_OWN_IMAGE));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetCheck(), 1);
    own->Click();
    Settle(3);
    EXPECT_FALSE(dlg.m_slideshowRunning);
    dlg.Timer().Notify();
    EXPECT_EQ(g_ownBackgroundActive, 0);
}

// What a picture shows comes out in its texture: the right way up (the
// texture's first row is the picture's last, as the flags ask), colours and
// alpha in place, whichever format it came in.
TEST_F(Ui9Background, OwnPicturesBecomeTexturesOfTheirPixels)
{
    // Four quadrants, 64 x 32 (a power of two: no resampling), the lower
    // right half transparent in the PNG.
    const unsigned char colours[4][3] = {{220, 30, 30}, {30, 200, 40}, {20, 40, 210}, {240, 240, 240}};
    auto quadrant = [](int x, int y) { return (y < 16 ? 0 : 2) + (x < 32 ? 0 : 1); };
    wxImage image(64, 32);
    image.SetAlpha();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const unsigned char* c = colours[quadrant(x, y)];
            image.SetRGB(x, y, c[0], c[1], c[2]);
            image.SetAlpha(x, y, quadrant(x, y) == 3 ? 64 : 255);
        }
    const std::string png = m_folder.Path() + "quadrants.png";
    ASSERT_TRUE(image.SaveFile(png, wxBITMAP_TYPE_PNG));
    image.ClearAlpha();
    const std::string jpeg = m_folder.Path() + "quadrants.jpg";
    const std::string bmp = m_folder.Path() + "quadrants.bmp";
    image.SetOption(wxIMAGE_OPTION_QUALITY, 100);
    ASSERT_TRUE(image.SaveFile(jpeg, wxBITMAP_TYPE_JPEG));
    ASSERT_TRUE(image.SaveFile(bmp, wxBITMAP_TYPE_BMP));

    for (const std::string& path : {png, jpeg, bmp}) {
        std::string why;
        const GLuint texture = LoadPictureTexture(path, &why);
        ASSERT_NE(texture, 0u) << path << ": " << why;
        glBindTexture(GL_TEXTURE_2D, texture);
        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        ASSERT_EQ(width, 64) << path;
        ASSERT_EQ(height, 32) << path;
        std::vector<unsigned char> texels(64 * 32 * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        const bool alpha = path == png;
        // The middle of each quadrant; colours pass NTSC-safe scaling (16 to
        // 235) and DXT compression, so they are compared loosely.
        for (int y : {8, 24})
            for (int x : {16, 48}) {
                const int q = quadrant(x, 31 - y);
                const unsigned char* t = &texels[(static_cast<std::size_t>(y) * 64 + x) * 4];
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(t[c], 16 + colours[q][c] * 219 / 255, 12) << path << " at " << x << "," << y;
                EXPECT_NEAR(t[3], alpha && q == 3 ? 64 : 255, 12) << path << " at " << x << "," << y;
            }
        glDeleteTextures(1, &texture);
    }
}

// Whatever a listed file holds, it ends in a texture or in the load-error
// message (how fast is for the hostile-pictures benchmark to say), and a
// header claiming more than a texture can hold never reaches a decoder.
TEST_F(Ui9Background, HostilePicturesEndInTheLoadError)
{
    // A real JPEG cut in the middle of its pixels: the decoder fills or fails.
    const std::string whole = Picture("whole.jpg", wxBITMAP_TYPE_JPEG);
    std::vector<unsigned char> cut(std::filesystem::file_size(whole) / 2);
    {
        std::ifstream in(whole, std::ios::binary);
        in.read(reinterpret_cast<char*>(cut.data()), static_cast<std::streamsize>(cut.size()));
    }
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        bool mayLoad;
    } cases[] = {
        {"x.jpg", fixture::JpegStartAndEnd(), false},
        {"huge.bmp", fixture::BmpHeaderOnly(30000, 30000), false},
        {"eof.jpg", fixture::JpegCutAfterApp0(), false},
        {"huge.png", fixture::PngHeaderOnly(20000, 20000), false},
        {"bad-rows.png", fixture::PngHeaderOnly(64, 64), false},
        {"cut.jpg", cut, true},
        // Files that once crashed, froze or bloated the program.
        {"rle8.bmp", fixture::BmpRle8LongRuns(), true}, // runs cut at their row's end
        {"rle4.bmp", fixture::BmpRle4LongRuns(), true},
        {"rle8-16.bmp", fixture::BmpRle8RunPastTheRow(), true},
        {"maxval0.ppm", fixture::PpmOfMaxvalZero(), false},
        {"comments.ppm", fixture::PpmOfManyComments(), false},
        {"text.png", fixture::PngTextPastTheEnd(), false},
        {"scans.jpg", fixture::JpegOfEmptyRefinements(30000), false},
    };
    for (const auto& c : cases) {
        const std::string path = m_folder.Path() + c.name;
        fixture::WriteBytes(path, c.bytes);
        std::string why;
        const GLuint texture = LoadPictureTexture(path, &why);
        if (texture == 0)
            EXPECT_FALSE(why.empty()) << c.name;
        else
            EXPECT_TRUE(c.mayLoad) << c.name;
    }
    for (const std::string& special : {std::string("/dev/zero"), m_folder.Dir()}) {
        std::string why;
        EXPECT_EQ(LoadPictureTexture(special, &why), 0u) << special;
    }

    // The smallest input that once crashed every start: the message, no row.
    WriteIni("[Custom Images]\nOwnImage=1\nImageSum=1\nImageList0=" + m_folder.Path() + "x.jpg\n");
    testing::internal::CaptureStderr();
    CBackgroundSettingsDlg dlg;
    ASSERT_TRUE(dlg.Create());
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("x.jpg)image loading error."), std::string::npos) << reported;
    EXPECT_EQ(dlg.m_imageCount, 0);
}

} // namespace
