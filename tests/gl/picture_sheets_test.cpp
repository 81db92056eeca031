// The Fish and Plants Settings picture sheets against the tank: each cell's
// picture is painted in the hues the tank shows for its plant kind or fish
// species (drawn alone by the view's own passes), and the sheet built into
// the program holds that picture in that cell.
#include "app/AquariumView.h"
#include "app/MainFrame.h"
#include "app/Settings.h"
#include "platform/ResourceImages.h"
#include "tests/TestSupport.h"
#include "tools/SheetCells.h"
#include "ui/UiResources.h"

#include <GL/glu.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/image.h>

namespace {

using fixture::EnsureWxApp;
using fixture::ScopedEnv;
using fixture::ScratchFolder;

// The frame's size; the pictures are judged at the size the window got.
constexpr int kWidth = 640;
constexpr int kHeight = 400;

// Colours by hue: twelve bins of 30 degrees (a colour shared between the two
// nearest) and a thirteenth for what is too grey or too dark to have one.
class HueHistogram {
public:
    void Add(double r, double g, double b, double weight)
    {
        const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
        const double chroma = hi - lo;
        const double grey = hi < 0.12 ? 1.0 : std::clamp((0.2 - chroma) / 0.12, 0.0, 1.0);
        m_bins[12] += weight * grey;
        m_total += weight;
        if (grey >= 1.0)
            return;
        double hue = hi == r ? (g - b) / chroma : hi == g ? 2.0 + (b - r) / chroma : 4.0 + (r - g) / chroma;
        hue = std::fmod(hue * 60.0 + 360.0, 360.0);
        const double at = hue / 30.0;
        const int bin = static_cast<int>(at) % 12;
        const double toNext = at - std::floor(at);
        m_bins[bin] += weight * (1.0 - grey) * (1.0 - toNext);
        m_bins[(bin + 1) % 12] += weight * (1.0 - grey) * toNext;
    }
    double Total() const { return m_total; }
    // The share both have in common, 0..1.
    double Similarity(const HueHistogram& other) const
    {
        double common = 0.0;
        for (int i = 0; i < 13; ++i)
            common += std::min(m_bins[i] / m_total, other.m_bins[i] / other.m_total);
        return common;
    }
    std::string Text() const
    {
        std::ostringstream out;
        for (int i = 0; i < 12; ++i)
            if (m_bins[i] / m_total >= 0.05)
                out << i * 30 << "deg " << std::lround(100 * m_bins[i] / m_total) << "% ";
        out << "grey " << std::lround(100 * m_bins[12] / m_total) << "%";
        return out.str();
    }

private:
    double m_bins[13] = {};
    double m_total = 0.0;
};

// A picture as the sheet generator paints it, by its coverage.
HueHistogram Painted(const paint::Canvas& cell)
{
    HueHistogram h;
    for (int y = 0; y < cell.Height(); ++y)
        for (int x = 0; x < cell.Width(); ++x) {
            const paint::Color c = cell.PixelAt(x, y);
            if (c.a > 0.0)
                h.Add(c.r, c.g, c.b, c.a);
        }
    return h;
}

// What `draw` puts on the tank's camera over black, as the frame's scene
// pass would (a frame has run before, so the light and material are set).
HueHistogram DrawnAlone(const CAquariumView& view, const std::function<void()>& draw)
{
    const int w = g_windowSize[0], h = g_windowSize[1];
    LoadCameraFrustum(w, h);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(g_eyePosition[0], g_eyePosition[1], g_eyePosition[2] + view.m_zoom, 0.0, 0.0, -500.0, 0.0, 1.0,
              0.0);
    glViewport(0, 0, w, h);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    CStaticLayer::NewFrame(w, h);
    draw();
    glFinish();
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    HueHistogram drawn;
    for (size_t i = 0; i < rgb.size(); i += 3)
        if (std::max({rgb[i], rgb[i + 1], rgb[i + 2]}) > 8)
            drawn.Add(rgb[i] / 255.0, rgb[i + 1] / 255.0, rgb[i + 2] / 255.0, 1.0);
    return drawn;
}

// Cell n of a built-in sheet differs from its bare panel where, and only
// where, picture n covers it: the count of the panel's pixels where the two
// disagree.
int SilhouetteMismatch(const wxImage& sheet, int n, const paint::Canvas& picture, bool sand)
{
    paint::Canvas bare(picture_sheet::kCellWidth, picture_sheet::kCellHeight);
    picture_sheet::PaintCellPanel(bare, 0, 0, sand);
    int mismatched = 0;
    for (int y = 0; y < picture_sheet::kCellHeight; ++y)
        for (int x = 0; x < picture_sheet::kCellWidth; ++x) {
            const paint::Color c = bare.PixelAt(x, y);
            if (c.a < 1.0) // the grey ground around the panel
                continue;
            const int sx = picture_sheet::CellLeft(n) + x, sy = picture_sheet::CellTop(n) + y;
            const int differs = std::abs(sheet.GetRed(sx, sy) - static_cast<int>(std::lround(c.r * 255))) +
                                std::abs(sheet.GetGreen(sx, sy) - static_cast<int>(std::lround(c.g * 255))) +
                                std::abs(sheet.GetBlue(sx, sy) - static_cast<int>(std::lround(c.b * 255)));
            const double covered = picture.PixelAt(x, y).a;
            if ((covered >= 0.5 && differs <= 6) || (covered == 0.0 && differs > 6))
                ++mismatched;
        }
    return mismatched;
}

// How much of its hues a cell must share with its kind in the tank.
constexpr double kLeastSimilarity = 0.5;

// The least a model covers of the window when it is drawn in sight at all.
double InSight() { return g_windowSize[0] * g_windowSize[1] / 1000.0; }

// Picture n, painted in `cell`, against what the tank drew of its kind, and
// against cell n of the built-in sheet.
void ExpectCellShows(const std::string& what, const wxImage& sheet, int n, const paint::Canvas& cell,
                     const HueHistogram& tank, bool sand)
{
    ASSERT_GT(tank.Total(), InSight()) << what << " is not in sight";
    const HueHistogram painted = Painted(cell);
    EXPECT_GE(painted.Similarity(tank), kLeastSimilarity)
        << what << ": the tank shows " << tank.Text() << "; its picture " << painted.Text();
    EXPECT_LT(SilhouetteMismatch(sheet, n, cell, sand), picture_sheet::kCellWidth * picture_sheet::kCellHeight / 50)
        << "cell " << n << " of the built-in sheet holds another picture than " << what;
}

class PictureSheets : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnsureWxApp());
        ASSERT_FALSE(m_home.Path().empty());
        std::string ini = "[Fish Number]\n";
        for (int n = 0; n < kFishSpeciesCount; ++n)
            ini += "Fish" + std::to_string(n) + "=0\n";
        ini += "[Plants Number]\n";
        for (int n = 0; n < kPlantKindCount; ++n)
            ini += "Plants" + std::to_string(n) + "=0\n";
        fixture::WriteText(fixture::MakePrivateFolder(m_home.Dir()) + "Tidelume.ini", ini);
        m_frame = new CMainFrame();
        ASSERT_TRUE(m_frame->LoadFrame());
        m_frame->SetSize(kWidth, kHeight);
        m_frame->Show();
        CAquariumView& view = m_frame->View();
        ASSERT_TRUE(fixture::YieldUntil([&] { return view.Window() && view.Window()->HasContext(); })) << "no GL context";
        if (g_windowSize[0] < kWidth / 2 || g_windowSize[1] < kHeight / 2)
            GTEST_SKIP() << "the window is too small to see the plants and fish in: " << g_windowSize[0] << " x "
                         << g_windowSize[1];
        // Frames come only from here; the first ones set the light and the
        // material the passes draw in.
        view.Window()->KillTimer(kFrameTimer);
        for (int i = 0; i < 3; ++i)
            view.OnTimer(kFrameTimer);
        // The plants in their own colours, without fog.
        g_settings.m_fogDensity = 0;
        g_settings.m_frontFixed = 1;
        g_settings.m_frontGradient = 0;
        g_settings.m_frontAutoGradient = 0;
        g_settings.m_frontColor = 0xffffff;
        g_settings.m_bubbleAmount = kBubbleParticles;
    }

    void TearDown() override
    {
        if (m_frame) {
            m_frame->Destroy();
            wxTheApp->ProcessPendingEvents();
        }
    }

    ScratchFolder m_home;
    ScopedEnv m_cache{"XDG_CACHE_HOME", m_home.Dir()};
    ScopedEnv m_config{"XDG_CONFIG_HOME", m_home.Dir()};
    ScopedEnv m_audio{"SDL_AUDIODRIVER", "dummy"};
    CMainFrame* m_frame = nullptr;
};

} // namespace

TEST_F(PictureSheets, EachPlantCellShowsItsKindInTheColoursOfTheTank)
{
    CAquariumView& view = m_frame->View();
    wxImage sheet;
    ASSERT_TRUE(LoadResourceImage("BITMAP", IDB_PLANT_SHEET, &sheet));
    for (int kind = 0; kind < kPlantKindCount; ++kind) {
        for (int n = 0; n < kPlantKindCount; ++n)
            g_settings.m_plantCount[n] = n == kind ? 1 : 0;
        const HueHistogram tank = DrawnAlone(view, [&] { view.DrawPlants(); });
        paint::Canvas cell(picture_sheet::kCellWidth, picture_sheet::kCellHeight);
        PaintPlantKind(cell, kind, picture_sheet::kPlantFloorY);
        ExpectCellShows("plant kind " + std::to_string(kind), sheet, kind, cell, tank, true);
    }
}

TEST_F(PictureSheets, EachFishCellShowsItsSpeciesInTheColoursOfTheTank)
{
    CAquariumView& view = m_frame->View();
    wxImage sheet;
    ASSERT_TRUE(LoadResourceImage("BITMAP", IDB_FISH_SHEET, &sheet));
    for (int n = 0; n < kPlantKindCount; ++n)
        g_settings.m_plantCount[n] = 0;
    for (int species = 0; species < kFishSpeciesCount; ++species) {
        for (int n = 0; n < kFishSpeciesCount; ++n) {
            const int count = n == species ? 1 : 0;
            g_settings.m_fishChanged[n] = g_settings.m_fishCount[n] != count;
            g_settings.m_fishCount[n] = count;
        }
        // The population first, then the fish held side on in the middle of
        // the tank, as the sheet shows it.
        DrawnAlone(view, [&] { view.DrawFishAndEffects(true); });
        const bool built = view.WithSpeciesArray(species, [](auto& fish) {
            ASSERT_EQ(fish.size(), 1u);
            fish[0].m_heading = fish[0].m_targetHeading = fish[0].m_turnStart = 0.0f;
            fish[0].m_pitch = fish[0].m_targetPitch = 0.0f;
            fish[0].SetAttracted(true);
            fish[0].m_position[0] = 0.0f;
            fish[0].m_position[1] = 0.0f;
            fish[0].m_position[2] = -20.0f;
        });
        ASSERT_TRUE(built) << "species " << species;
        const HueHistogram tank = DrawnAlone(view, [&] { view.DrawFishAndEffects(true); });
        paint::Canvas cell(picture_sheet::kCellWidth, picture_sheet::kCellHeight);
        PaintSpecies(cell, species);
        ExpectCellShows("species " + std::to_string(species), sheet, species, cell, tank, false);
    }
}
