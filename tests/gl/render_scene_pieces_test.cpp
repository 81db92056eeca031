// Real renders of the floor; the feed and fish picks checked against real
// selection-mode passes, in a small GLX
// context on an unmapped window (run under Xvfb).
// gtest before the X headers: X11 defines None as a macro.
#include <gtest/gtest.h>

#include "app/AquariumView.h"
#include "app/Settings.h"
#include "plants/Clusters.h"
#include "plants/PlantLists.h"
#include "plants/PlantMeshes.h"
#include "platform/Rand.h"
#include "render/Backdrop.h"
#include "render/FloorGrid.h"
#include "render/FoodDrop.h"
#include "render/GLRecorder.h"
#include "render/Picking.h"
#include "render/StaticLayer.h"

#include <GL/glew.h>
#include <GL/glu.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

class RenderPiecesGL : public testing::Test {
protected:
    void SetUp() override
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            GTEST_SKIP() << "no display";
        int attrs[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8,
                       GLX_BLUE_SIZE, 8, GLX_DEPTH_SIZE, 24, None};
        XVisualInfo* visual = glXChooseVisual(m_display, DefaultScreen(m_display), attrs);
        ASSERT_NE(visual, nullptr);
        const Window root = RootWindow(m_display, visual->screen);
        XSetWindowAttributes swa{};
        swa.colormap = XCreateColormap(m_display, root, visual->visual, AllocNone);
        m_window = XCreateWindow(m_display, root, 0, 0, kWidth, kHeight, 0, visual->depth,
                                 InputOutput, visual->visual, CWColormap, &swa);
        m_context = glXCreateContext(m_display, visual, nullptr, True);
        XFree(visual);
        ASSERT_NE(m_context, nullptr);
        ASSERT_TRUE(glXMakeCurrent(m_display, m_window, m_context));
        glewExperimental = GL_TRUE;
        ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
        glGetError();
        ASSERT_TRUE(GLEW_VERSION_1_3);
        SetCamera();
    }

    void TearDown() override
    {
        if (!m_display)
            return;
        glXMakeCurrent(m_display, None, nullptr);
        if (m_context)
            glXDestroyContext(m_display, m_context);
        if (m_window)
            XDestroyWindow(m_display, m_window);
        XCloseDisplay(m_display);
    }

    // The program's camera: eye (0, 0, -5) looking toward -z.
    static void SetCamera()
    {
        const double d = 0.4, a = static_cast<double>(kWidth) / kHeight;
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glFrustum(-d * a, d * a, -d, d, 1.0, 1000.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(0, 0, -5, 0, 0, -500, 0, 1, 0);
    }

    // The current modelview and viewport with the picking perspective
    // (without its pick region): where a point shows for a pick.
    struct PickView {
        GLdouble modelview[16] = {};
        GLdouble projection[16] = {};
        GLint viewport[4] = {};

        bool Project(double x, double y, double z, GLdouble* wx, GLdouble* wy, GLdouble* wz) const
        {
            return gluProject(x, y, z, modelview, projection, viewport, wx, wy, wz) == GL_TRUE;
        }
    };

    static PickView CurrentPickView()
    {
        PickView view;
        glGetDoublev(GL_MODELVIEW_MATRIX, view.modelview);
        glGetIntegerv(GL_VIEWPORT, view.viewport);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        gluPerspective(45.0, static_cast<double>(kWidth) / kHeight, 0.1, 1000.0);
        glGetDoublev(GL_PROJECTION_MATRIX, view.projection);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        return view;
    }

    static std::vector<unsigned char> ReadPixels()
    {
        std::vector<unsigned char> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        return rgb;
    }

    Display* m_display = nullptr;
    Window m_window = 0;
    GLXContext m_context = nullptr;
};

const unsigned char* Pixel(const std::vector<unsigned char>& rgb, int x, int y)
{
    return rgb.data() + (static_cast<size_t>(y) * kWidth + x) * 3;
}

} // namespace

TEST_F(RenderPiecesGL, FloorShowsUnitOnesPictureAcrossItAndSwitchesUnitOneOff)
{
    // A two-texel picture: red on the left half of the floor, green on the right.
    const unsigned char texels[] = {255, 0, 0, 255, 0, 255, 0, 255};
    GLuint picture = 0;
    glGenTextures(1, &picture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);

    CFloorGrid floor;
    floor.Setup(150, 50, 1);
    ASSERT_NE(floor.m_listId, 0u);
    const GLuint list = floor.m_listId;
    floor.SetStyle(3);
    floor.SetStyle(0);
    EXPECT_EQ(floor.m_listId, list); // recompiled into the same name
    EXPECT_TRUE(glIsList(list));

    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // As the scene pass does: unit 1 selected and enabled, then the floor.
    glActiveTexture(GL_TEXTURE1);
    glEnable(GL_TEXTURE_2D);
    glPushMatrix();
    glTranslatef(0.0f, -22.0f, -50.0f);
    floor.Draw();
    glPopMatrix();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE1); // left as the pass had it
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "unit 1 would tint what follows";
    glActiveTexture(GL_TEXTURE0);

    const auto rgb = ReadPixels();
    const int row = kHeight / 10; // the floor fills the lowest fifth of the view
    const unsigned char* left = Pixel(rgb, kWidth / 4, row);
    const unsigned char* right = Pixel(rgb, 3 * kWidth / 4, row);
    EXPECT_GT(left[0], 200);
    EXPECT_LT(left[1], 50);
    EXPECT_LT(right[0], 50);
    EXPECT_GT(right[1], 200);
    const unsigned char* sky = Pixel(rgb, kWidth / 2, kHeight - 10);
    EXPECT_EQ(sky[0] + sky[1] + sky[2], 0); // nothing above the floor
    glDeleteTextures(1, &picture);
}

TEST_F(RenderPiecesGL, FoodDropsKeepOneListName)
{
    CFoodDrop drop;
    drop.InitPellets();
    const GLuint list = drop.m_listId;
    ASSERT_NE(list, 0u);
    for (int i = 0; i < 3; ++i)
        drop.Start(1.0f, 2.0f, -70.0f);
    EXPECT_EQ(drop.m_listId, list);
    EXPECT_TRUE(glIsList(list));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The selection pass a pick stands for, as the driver runs it: `draw` at
// `at` in GL_SELECT mode with a `window` x `window` pixel pick region.
static bool SelectionPassHits(void (*draw)(), const float at[3], double window, int mouseX, int mouseY)
{
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLuint buffer[kSelectBufferSize] = {};
    glPushMatrix();
    glSelectBuffer(kSelectBufferSize, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPickMatrix(mouseX, viewport[3] - mouseY, window, window, viewport);
    gluPerspective(45.0, static_cast<float>(viewport[2]) / static_cast<float>(viewport[3]), 0.1, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(at[0], at[1], at[2]);
    draw();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    const GLint hits = glRenderMode(GL_RENDER);
    glPopMatrix();
    return CountHitRecords(buffer, kSelectBufferSize, hits) > 0;
}

// The pick is worked out on the processor; it answers as the driver's
// selection mode does, for every strip, with the cursor on it, beside it and
// just across its edges, under the program's camera and under a turned one.
TEST_F(RenderPiecesGL, ThePickAnswersAsTheSelectionModeDoes)
{
    const TankBounds bounds;
    PickMarker xs[kVerticalMarkers], ys[kHorizontalMarkers];
    LayoutPickMarkers(bounds, xs, ys);
    int hits = 0, compared = 0;
    for (int camera = 0; camera < 2; ++camera) {
        if (camera == 1)
            glRotatef(20.0f, 0.3f, 1.0f, 0.1f);
        const PickView view = CurrentPickView();
        for (int i = 0; i < kVerticalMarkers + kHorizontalMarkers; ++i) {
            const bool vertical = i < kVerticalMarkers;
            const PickMarker& m = vertical ? xs[i] : ys[i - kVerticalMarkers];
            GLdouble wx = 0, wy = 0, wz = 0;
            ASSERT_TRUE(view.Project(m.x, m.y, m.z + 1.0, &wx, &wy, &wz));
            for (int d : {-15, -9, -8, -7, -4, 0, 4, 7, 8, 9, 15}) {
                const int mx = vertical ? static_cast<int>(wx) + d : kWidth / 2 + 3 * d;
                const int my = vertical ? kHeight / 2 + 3 * d : kHeight - static_cast<int>(wy) + d;
                const float at[3] = {m.x, m.y, m.z};
                const bool expected =
                    SelectionPassHits(vertical ? DrawVerticalMarker : DrawHorizontalMarker, at, 15.0, mx, my);
                const CPickRegion region(mx, my, kStripPickWindow);
                ASSERT_EQ(StripUnderCursor(region, m, vertical), expected)
                    << "camera " << camera << " at " << mx << "," << my << " strip " << i;
                hits += expected;
                ++compared;
            }
        }
    }
    SetCamera();
    EXPECT_GT(hits, compared / 4) << "the cursor must cross strips";
    EXPECT_LT(hits, compared);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(RenderPiecesGL, AFeedClickIsPickedOnTheStrips)
{
    g_markerSweepXUp = false;
    g_markerSweepYUp = true;
    g_tankXLatched = g_tankYLatched = false;
    const TankBounds bounds;
    PickMarker xs[kVerticalMarkers], ys[kHorizontalMarkers];
    LayoutPickMarkers(bounds, xs, ys);

    // Where the picking projection shows the crossing of vertical strip 30 and
    // horizontal strip 3 after this frame's sweep: (14.5, 2.5) on the strips' face.
    const PickView view = CurrentPickView();
    auto mouseAt = [&](double x, double y, int* mx, int* my) {
        GLdouble wx = 0, wy = 0, wz = 0;
        ASSERT_TRUE(view.Project(x, y, -69.0, &wx, &wy, &wz));
        *mx = static_cast<int>(wx + 0.5);
        *my = kHeight - static_cast<int>(wy + 0.5);
    };
    int mouseX = 0, mouseY = 0;
    mouseAt(14.5, 2.5, &mouseX, &mouseY);

    GLfloat projectionBefore[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projectionBefore);
    CFoodDrop drops[10];
    drops[0].SetActive(true);
    bool click = true;
    DrawFeedToolMarks(xs, ys, bounds, mouseX, mouseY, click, drops, 10, true);
    EXPECT_FALSE(click);
    ASSERT_TRUE(drops[1].IsActive());
    EXPECT_EQ(drops[1].m_position[0], 14.5f);
    EXPECT_EQ(drops[1].m_position[1], 0.5f);
    EXPECT_EQ(drops[1].m_position[2], -70.0f);

    // Render mode and projection are as they were.
    GLint mode = 0;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    EXPECT_EQ(mode, GL_RENDER);
    GLfloat projectionAfter[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projectionAfter);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(projectionAfter[i], projectionBefore[i]);

    // Between two horizontal strips (now at 3 and 11): x is found and kept,
    // the click waits for a y.
    mouseAt(14.0, 7.0, &mouseX, &mouseY);
    click = true;
    DrawFeedToolMarks(xs, ys, bounds, mouseX, mouseY, click, drops, 10, true);
    EXPECT_TRUE(click);
    EXPECT_TRUE(g_tankXLatched);
    EXPECT_FALSE(g_tankYLatched);
    EXPECT_FALSE(drops[2].IsActive());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    g_markerSweepXUp = false;
    g_markerSweepYUp = true;
    g_tankXLatched = g_tankYLatched = false;
}

// One fish square's pick agrees with a real selection pass with the cursor in
// the square and on both sides of each edge of the 30-pixel window, for
// squares near and far, off to the sides, reaching past the view's edges and
// behind the eye, under the program's camera and under a turned one.
TEST_F(RenderPiecesGL, TheFishPickAnswersAsTheSelectionModeDoes)
{
    const float spots[][3] = {{0, 0, -15},     {6, -3, -25},    {-9, 5, -40}, {14, 1, -20},
                              {-30, -12, -90}, {0.5f, 0, -4.3f}, {1, 1, 2}};
    int hits = 0, compared = 0;
    for (int camera = 0; camera < 2; ++camera) {
        if (camera == 1)
            glRotatef(20.0f, 0.3f, 1.0f, 0.1f);
        const PickView view = CurrentPickView();
        for (const auto& at : spots) {
            // The square's box on the screen (y from the top); the middle of
            // the view for a square behind the eye.
            double x0 = kWidth / 2.0, x1 = x0, y0 = kHeight / 2.0, y1 = y0;
            bool any = false;
            for (const float* c : CFishModel::kPickProxyQuad) {
                GLdouble wx = 0, wy = 0, wz = 0;
                view.Project(at[0] + c[0], at[1] + c[1], at[2] + c[2], &wx, &wy, &wz);
                if (wz < 0.0 || wz > 1.0)
                    continue;
                const double sy = kHeight - wy;
                x0 = any ? std::min(x0, wx) : wx;
                x1 = any ? std::max(x1, wx) : wx;
                y0 = any ? std::min(y0, sy) : sy;
                y1 = any ? std::max(y1, sy) : sy;
                any = true;
            }
            const auto across = [](double lo, double hi) {
                const int l = static_cast<int>(lo), h = static_cast<int>(hi);
                return std::vector<int>{l - 16, l - 15, l - 14, (l + h) / 2, h + 14, h + 15, h + 16};
            };
            for (int mx : across(x0, x1))
                for (int my : across(y0, y1)) {
                    const bool expected =
                        SelectionPassHits(CFishModel::DrawPickProxy, at, kFishPickWindow, mx, my);
                    ASSERT_EQ(CPickRegion(mx, my, kFishPickWindow).Hits(CFishModel::kPickProxyQuad, at), expected)
                        << "camera " << camera << " at " << mx << "," << my << " square at " << at[0] << ","
                        << at[1] << "," << at[2];
                    hits += expected;
                    ++compared;
                }
        }
    }
    SetCamera();
    EXPECT_GT(hits, compared / 4) << "the cursor must cross squares";
    EXPECT_LT(hits, compared * 3 / 4);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The view's pass over its fish arrays: the first fish in species order,
// then array order, whose square the pick window touches; a click on the
// drawn body of a large fish away from its square selects nothing.
TEST_F(RenderPiecesGL, TheFishToolsPickTheFirstFishWhoseSquareIsInTheWindow)
{
    struct Fish {
        int species;
        float x, y, z;
        int size;
    };
    const struct {
        const char* what;
        std::vector<Fish> fish; // in array order within a species
        float cursor[3];        // the world point under the cursor...
        int dx;                 // ... and then so many pixels to the right
        FishPick want;
        bool onDrawnBody;
    } cases[] = {
        {"a small fish's square", {{9, 0, 0, -15, 2}}, {0, 0, -16}, 0, {9, 0}, false},
        {"the window reaches the square's edge", {{9, 0, 0, -15, 2}}, {1, 0, -16}, 14, {9, 0}, false},
        {"the window stops short of it", {{9, 0, 0, -15, 2}}, {1, 0, -16}, 16, {}, false},
        {"a large fish's tail, away from its square", {{9, 0, 0, -15, 8}}, {2.3f, 0, -15}, 0, {}, true},
        {"two species overlap: the lower number", {{9, 0, 0, -15, 4}, {2, 0.5f, 0, -15, 4}}, {0.5f, 0, -16}, 0,
         {2, 0}, false},
        {"one species: the lower index", {{7, 1, 0, -15, 4}, {7, 0, 0, -15, 4}}, {0, 0, -16}, 0, {7, 0}, false},
        {"a lower species out of reach", {{0, -6, 0, -15, 4}, {9, 0, 0, -15, 4}}, {0, 0, -16}, 0, {9, 0}, false},
        {"a fish behind the eye", {{0, 0, 0, 0, 4}}, {0, 0, -16}, 0, {}, false},
        {"no fish", {}, {0, 0, -16}, 0, {}, false},
    };
    const PickView pickView = CurrentPickView();
    CAquariumView view;
    for (const auto& c : cases) {
        for (int species = 0; species < kFishSpeciesCount; ++species)
            view.WithSpeciesArray(species, [](auto& fish) { fish.clear(); });
        for (const Fish& f : c.fish) {
            const bool built = view.WithSpeciesArray(f.species, [&](auto& fish) {
                fish.emplace_back();
                auto& one = fish.back();
                one.m_sizeFactor = f.size;
                one.m_heading = one.m_targetHeading = one.m_turnStart = 0.0f;
                one.m_pitch = one.m_targetPitch = 0.0f;
                one.m_position[0] = f.x;
                one.m_position[1] = f.y;
                one.m_position[2] = f.z;
            });
            ASSERT_TRUE(built) << c.what;
        }
        GLdouble wx = 0, wy = 0, wz = 0;
        ASSERT_TRUE(pickView.Project(c.cursor[0], c.cursor[1], c.cursor[2], &wx, &wy, &wz));
        const int mx = static_cast<int>(wx + 0.5) + c.dx;
        const int my = kHeight - static_cast<int>(wy + 0.5);

        const FishPick pick = view.PickFishAt(mx, my);
        EXPECT_EQ(pick.species, c.want.species) << c.what;
        EXPECT_EQ(pick.index, c.want.index) << c.what;

        if (c.onDrawnBody) {
            // The cursor lies on the fish as the picking projection draws it.
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glMatrixMode(GL_PROJECTION);
            glLoadMatrixd(pickView.projection);
            glMatrixMode(GL_MODELVIEW);
            view.WithSpeciesArray(c.fish[0].species, [&](auto& fish) {
                auto drawn = fish[0];
                glPushMatrix();
                glTranslatef(drawn.m_position[0], drawn.m_position[1], drawn.m_position[2]);
                DrawFishFrame(drawn);
                glPopMatrix();
            });
            SetCamera();
            const auto rgb = ReadPixels();
            EXPECT_GT(Pixel(rgb, mx, kHeight - my)[0], 200) << c.what << ": the cursor is off the fish";
        }
    }
    // The pass leaves the matrices and the render mode as they were.
    GLdouble after[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, after);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(after[i], pickView.modelview[i]);
    GLint mode = 0;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    EXPECT_EQ(mode, GL_RENDER);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

namespace {

void Quad(float x0, float y0, float x1, float y1, float z)
{
    glBegin(GL_QUADS);
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
    glEnd();
}

// A frame as the scene draws one: a moving quad, a still run, then a moving
// quad drawn in the colour the run leaves. The run holds an opaque quad and
// a translucent one behind it; the first moving quad passes behind both, so
// it shows through the translucent one; the last passes in front of both.
void DrawLayerFrame(CStaticLayer& layer, int frame, float runShift)
{
    CStaticLayer::NewFrame(kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const float step = 0.5f * static_cast<float>(frame);
    glColor4f(0.9f, 0.1f, 0.1f, 0.7f);
    Quad(-3.0f + step, -1.0f, -1.0f + step, 1.5f, -30.0f);
    CStaticLayer::Key key;
    key.Add(runShift);
    layer.Show(key, [&] {
        glPushMatrix();
        glTranslatef(runShift, 0.0f, 0.0f);
        glColor4f(0.1f, 0.2f, 0.9f, 1.0f);
        Quad(-2.0f, -2.0f, 0.5f, 0.5f, -25.0f);
        glColor4f(0.1f, 0.9f, 0.2f, 0.5f);
        Quad(0.0f, -1.5f, 2.5f, 1.0f, -28.0f);
        glPopMatrix();
        glColor4f(0.8f, 0.8f, 0.1f, 0.6f);
    });
    Quad(-1.0f - step, 0.0f, 1.0f - step, 0.8f, -20.0f);
}

} // namespace

TEST_F(RenderPiecesGL, AStillRunLaidDownFromItsImageLooksAsDrawnAndFollowsItsKey)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_EXP);
    glFogf(GL_FOG_DENSITY, 0.02f);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    if (!GLEW_VERSION_3_0)
        GTEST_SKIP() << "the driver cannot make the images";

    CStaticLayer drawn;
    CStaticLayer laid;
    // Frames 0 and 1 draw the run (the key is new, then made into an image),
    // 2 to 4 lay it down, 5 moves it (drawn again), 6 makes the new image, 7 lays it.
    for (int frame = 0; frame < 8; ++frame) {
        const float shift = frame < 5 ? 0.0f : 0.75f;
        CStaticLayer::SetEnabled(false);
        DrawLayerFrame(drawn, frame, shift);
        const auto expected = ReadPixels();
        CStaticLayer::SetEnabled(true);
        DrawLayerFrame(laid, frame, shift);
        const auto actual = ReadPixels();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "frame " << frame;
        EXPECT_EQ(laid.HasImage(), frame != 0 && frame != 5) << "frame " << frame;

        int differing = 0;
        int largest = 0;
        for (size_t i = 0; i < expected.size(); ++i) {
            const int d = std::abs(expected[i] - actual[i]);
            largest = std::max(largest, d);
            differing += d > 2;
        }
        EXPECT_EQ(differing, 0) << "frame " << frame << ", largest difference " << largest;
        // The run's picture really is on screen: blue where nothing else is.
        const unsigned char* blue = Pixel(actual, 141 + (frame < 5 ? 0 : 10), 81);
        EXPECT_GT(blue[2], 100) << "frame " << frame;
    }
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.8f); // as the run left it, though it was not drawn
    EXPECT_FLOAT_EQ(colour[3], 0.6f);
    EXPECT_GT(laid.ImageWidth(), 0);
    EXPECT_LT(laid.ImageWidth(), kWidth); // only the part the run covers is kept

    laid.Release();
    drawn.Release();
    CStaticLayer::ReleaseShared();
}

// Start-up's shadow pass at the size set up before the window's is known is
// replaced at once by the pass at the window's size: it only steps the scene
// (fish, their random draws, the backdrop's colour phase), exactly as a drawn
// pass does, and draws and copies nothing. At an unchanged size it is the
// real pass; either way it runs once.
TEST_F(RenderPiecesGL, AStartUpShadowPassThatIsReplacedAtOnceStepsTheSceneWithoutDrawing)
{
    const SharedSettings savedSettings = g_settings;
    const GLuint savedShadowTexture = g_shadowTexture;
    g_settings.m_showShadow = 1;
    g_settings.m_backAutoGradient = 1;
    g_settings.m_lockBack = 0;
    for (bool& changed : g_settings.m_fishChanged)
        changed = false;
    for (int i = 0; i < 2; ++i)
        g_windowSize[i] = g_shadowMapSize[i] = i == 0 ? kWidth : kHeight;

    struct Outcome {
        std::vector<float> fish; // position, heading and pitch of each fish
        int nextRandom = 0;
        float backdropStep = 0.0f;
        GLint depthWidth = 0; // of the shadow texture after the pass
    };
    // A fresh tank from one random start; one pass of the given kind.
    auto run = [&](auto&& pass) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        g_shadowTexture = texture;
        CrtSrand(11);
        CAquariumView view;
        view.m_tankXMin = -75.0f;
        view.m_tankXMax = 75.0f;
        view.m_tankYTop = 30.0f;
        view.m_tankYBottom = -22.0f;
        view.m_tankZBack = -50.0f;
        for (int species : {3, 9, 23})
            view.SetFishCount(species, 3);
        const float phase = g_backPhase;
        pass(view);
        Outcome out;
        for (int species : {3, 9, 23})
            view.WithSpeciesArray(species, [&](auto& fish) {
                for (const auto& f : fish)
                    out.fish.insert(out.fish.end(), {f.m_position[0], f.m_position[1],
                                                     f.m_position[2], f.m_heading, f.m_pitch});
            });
        out.nextRandom = CrtRand();
        out.backdropStep = g_backPhase - phase;
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &out.depthWidth);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &texture);
        return out;
    };
    const Outcome drawn = run([](CAquariumView& v) { v.RenderShadowPass(); });
    const Outcome unseen = run([](CAquariumView& v) {
        v.m_startupShadowPassDue = true;
        v.RunStartupShadowPass(true);
        v.RunStartupShadowPass(true); // due once
        v.RunStartupShadowPass(false);
    });
    const Outcome atSameSize = run([](CAquariumView& v) {
        v.m_startupShadowPassDue = true;
        v.RunStartupShadowPass(false);
        v.RunStartupShadowPass(false);
    });
    ASSERT_EQ(drawn.fish.size(), 45u);
    EXPECT_EQ(drawn.depthWidth, kWidth);
    EXPECT_GT(drawn.backdropStep, 0.0f);
    for (const Outcome* other : {&unseen, &atSameSize}) {
        EXPECT_EQ(other->fish, drawn.fish);
        EXPECT_EQ(other->nextRandom, drawn.nextRandom);
        EXPECT_FLOAT_EQ(other->backdropStep, drawn.backdropStep);
    }
    EXPECT_EQ(unseen.depthWidth, 0) << "the replaced pass copied its depth";
    EXPECT_EQ(atSameSize.depthWidth, kWidth);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    g_settings = savedSettings;
    g_shadowTexture = savedShadowTexture;
}

// The decoration cluster compiles its mesh once and calls it for its four
// copies: drawn through its list it covers what the four copies drawn vertex
// by vertex cover (as the cluster records them when no list can be made).
TEST_F(RenderPiecesGL, TheDecorationClusterListDrawsTheFourCopiesOfItsMesh)
{
    CDecorationCluster listed;
    listed.Init(10.5f, 12.4f, 12.05f, 3.0f, -7.0f, 11.0f);
    ASSERT_NE(listed.m_meshList, 0u);
    ASSERT_NE(listed.m_geometryList, 0u);

    // Without a current context no list can be made: every vertex is emitted.
    std::vector<CRecordingSink::Vertex3> inlined;
    {
        ASSERT_TRUE(glXMakeCurrent(m_display, None, nullptr));
        CRecordingSink sink;
        CDecorationCluster unlisted;
        unlisted.Init(10.5f, 12.4f, 12.05f, 3.0f, -7.0f, 11.0f);
        EXPECT_EQ(unlisted.m_meshList, 0u);
        inlined = sink.Vertices();
        ASSERT_TRUE(glXMakeCurrent(m_display, m_window, m_context));
        ResetPlantListReport();
    }
    ASSERT_EQ(inlined.size(), 4u * 3u * static_cast<size_t>(g_decorationMesh.faceCount));

    float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
    for (const auto& v : inlined)
        for (int i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], v.world[i]);
            high[i] = std::max(high[i], v.world[i]);
        }
    const float extent = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    auto render = [&](auto&& draw) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glEnable(GL_DEPTH_TEST);
        glColor3f(1, 1, 1);
        glPushMatrix();
        glTranslatef(0.0f, 0.0f, -5.0f - 2.5f * extent);
        glRotatef(30.0f, 1.0f, 1.0f, 0.0f);
        glTranslatef(-(low[0] + high[0]) / 2, -(low[1] + high[1]) / 2, -(low[2] + high[2]) / 2);
        draw();
        glPopMatrix();
        return ReadPixels();
    };
    const auto throughList = render([&] { glCallList(listed.m_geometryList); });
    const auto vertexByVertex = render([&] {
        glBegin(GL_TRIANGLES);
        for (const auto& v : inlined)
            glVertex3f(v.world[0], v.world[1], v.world[2]);
        glEnd();
    });
    size_t covered = 0, differing = 0;
    for (size_t i = 0; i < throughList.size(); i += 3) {
        covered += throughList[i] > 128;
        differing += (throughList[i] > 128) != (vertexByVertex[i] > 128);
    }
    EXPECT_GT(covered, static_cast<size_t>(kWidth * kHeight / 20));
    EXPECT_LE(differing, static_cast<size_t>(kWidth * kHeight / 1000));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glDeleteLists(listed.m_meshList, 1);
    glDeleteLists(listed.m_geometryList, 1);
}
