/*
 * Runs the aquarium view's start-up, frame loop, resizing and input. Create makes the GL child
 * window and checks that it has a pixel format and a context. OnCreate then runs InitGL, which
 * makes the context current, loads the fish and plant textures from extracted resources, reads the
 * settings, lays out the scene and sets up shadow mapping, and only then starts the frame timer.
 * Each tick renders through RenderFrame, starts or stops the ambient sound as g_ownMusicPlaying
 * changes, and copies the palette's tool into the view. OnSize recomputes the shared shadow-map
 * size and reruns the shadow pass when it changes, while keys, mouse buttons and the right-click
 * menu set m_currentTool, which drives the cursor and the commands.
 */
#include "app/AquariumView.h"

#include "app/Assets.h"
#include "app/CommandIds.h"
#include "app/FloorTextures.h"
#include "app/IconMenu.h"
#include "app/Settings.h"
#include "ui/AquariumSettingsDlg.h"
#include "ui/BackgroundSettingsDlg.h"
#include "ui/FishSettingsDlg.h"
#include "ui/MusicSettingsDlg.h"
#include "ui/PlantsSettingsDlg.h"
#include "platform/HeapTrim.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"

#include <GL/glu.h>
#include <cctype>
#include <cstdio>
#include <cstdlib>

// The camera sits at the origin; RenderFrame moves it along z by m_zoom and aims it down the
// negative z axis.
const float g_eyePosition[3] = {0.0f, 0.0f, 0.0f};
// Half of the near plane's smaller side in LoadCameraFrustum; with the near plane at 1, this sets
// the field of view.
const double g_frustumHalfHeight = 0.4;
// Set by OnSize from the client size; it is 1024x768 until the first size message arrives.
int g_windowSize[2] = {1024, 768};
// Recomputed by ShadowMapSizeFor on each OnSize, which compares the old and new values to decide
// whether the shadow pass runs again.
int g_shadowMapSize[2] = {1024, 768};
// Lowered to what the driver allows when the shadow map is set up.
int g_maxShadowSize = 2048;
// Read on each timer tick: while it is nonzero, the ambient loop is stopped and marked for a
// restart.
unsigned char g_ownMusicPlaying = 1;
unsigned char g_ownBackgroundActive = 0;
// Starts at 1, so the first tick with own music off starts the ambient sound; OnTimer clears it
// once the sound is started.
int g_ambientRestartPending = 1;

namespace {

// Five seconds in: the help overlay has gone and the still images are made.
constexpr long kSettledFrames = 125;

// Doubles p while it can double without passing size. For example, 1000 gives 512 and 1024 gives
// 1024, while sizes below 1 give 1.
int LargestPowerOfTwoNotAbove(int size)
{
    if (size < 1)
        return 1;
    int p = 1;
    // Comparing against size/2 instead of doubling p first keeps p from overflowing for sizes near
    // INT_MAX.
    while (p <= size / 2)
        p *= 2;
    return p;
}

} // namespace

void SetFixedGLState()
{
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    const GLfloat ambient[] = {0.6f, 0.6f, 1.0f, 1.0f};
    const GLfloat diffuse[] = {0.8f, 0.8f, 0.8f, 1.0f};
    const GLfloat specular[] = {0.2f, 0.2f, 0.2f, 1.0f};
    const GLfloat position[] = {0.0f, 100.0f, 0.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0.0f);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glEnable(GL_POLYGON_SMOOTH);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
}

void LoadCameraFrustum(int width, int height)
{
    // Non-positive sizes become 1, so the aspect division never divides by zero.
    const int w = width > 0 ? width : 1;
    const int h = height > 0 ? height : 1;
    const double d = g_frustumHalfHeight;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The longer side gets d times the aspect ratio. For example, at 1600x900 a is 1.78, so x
    // spans ±0.71 and y spans ±0.4.
    if (w > h) {
        const double a = static_cast<double>(w) / h;
        glFrustum(-d * a, d * a, -d, d, 1.0, 1000.0);
    } else {
        const double a = static_cast<double>(h) / w;
        glFrustum(-d, d, -d * a, d * a, 1.0, 1000.0);
    }
}

// For example, 1680x1050 gives 1024x1024 without NPOT textures, and stays 1680x1050 with them when
// maxSize is 2048.
void ShadowMapSizeFor(int cx, int cy, bool npotTextures, int maxSize, int out[2])
{
    const int sides[2] = {cx, cy};
    for (int i = 0; i < 2; ++i) {
        int side = sides[i] < 1 ? 1 : sides[i];
        if (!npotTextures)
            side = LargestPowerOfTwoNotAbove(side);
        // A maxSize below 1 puts no cap on the side.
        if (maxSize >= 1 && side > maxSize)
            side = maxSize;
        out[i] = side;
    }
}

CAquariumView::CAquariumView()
{
    ResetPlantOffsets();
}

// Deletes the dialogs only if OnDestroy has not already done so; OnDestroy nulls both pointers, so
// nothing is deleted twice.
CAquariumView::~CAquariumView()
{
    delete m_pMusicDlg;
    delete m_pBackgroundDlg;
}

bool CAquariumView::Create(wxWindow* parent)
{
    // The window exists before the pixel-format check so the check can be made on it; m_pDC stays
    // set even when SetupPixelFormat fails.
    m_pDC = new CGLWindow(parent, this);
    // Asked before the window is shown: a window that nothing can be drawn
    // in would stand grey over the whole screen.
    return SetupPixelFormat();
}

int CAquariumView::OnCreate()
{
    // The context is made current and the scene is loaded before the timer starts, so the first
    // tick finds the textures and layout ready.
    InitGL();
    m_pDC->SetTimer(kFrameTimer, kFramePeriodMs);
    return 0;
}

namespace {

// The platform's message first, then what it means for the user.
void ReportUndrawableDisplay(const std::string& reason, const std::string& text)
{
    // For a reason such as "the display gives no OpenGL rendering context", stderr gets the
    // sentence as it is. The dialog gets the text, a blank line, then "The display gives no OpenGL
    // rendering context, so the aquarium cannot be shown." with its first letter upper-cased.
    const std::string sentence = reason + ", so the aquarium cannot be shown.";
    std::fprintf(stderr, "tidelume: %s\n", sentence.c_str());
    ShowMessageBox(text + "\n\n" + static_cast<char>(std::toupper(sentence[0])) + sentence.substr(1));
}

} // namespace

// The two checks run in order, because a context can only be made from an existing pixel format.
// Either failure is reported to stderr and in a message box, and the method returns false.
bool CAquariumView::SetupPixelFormat()
{
    if (!m_pDC->HasPixelFormat()) {
        ReportUndrawableDisplay(CGLWindow::NoPixelFormatReason(), "ChoosePixelFormat failed");
        return false;
    }
    if (!m_pDC->CreateContext()) {
        ReportUndrawableDisplay("the display gives no OpenGL rendering context", "SetPixelFormat failed");
        return false;
    }
    return true;
}

void CAquariumView::InitGL()
{
    // A context that cannot be made current leaves nothing drawable, so the sound is closed and
    // the process exits instead of running without GL.
    if (!m_pDC->MakeCurrent()) {
        ReportUndrawableDisplay("the OpenGL rendering context cannot be used in the window",
                                "SetPixelFormat failed");
        SoundClose();
        std::exit(EXIT_FAILURE);
    }
    // glewExperimental makes GLEW load every entry point it finds, not only those named in the
    // extension string.
    glewExperimental = GL_TRUE;
    glewInit();
    glGetError(); // glewInit may leave GL_INVALID_ENUM behind on core-aware drivers

    CreateOutlineFont();

    SetFixedGLState();

    // SetTankBounds runs before the folder check, so the tank's bounds are set even when InitGL
    // returns early.
    const std::string folder = GetTempFolder();
    SetTankBounds();
    // Without a private folder, the rest of InitGL is skipped, including the textures, settings,
    // scene layout, dialogs and shadow mapping.
    if (folder.empty()) {
        ShowMessageBox("Error Find TempPath.", "ERROR");
        return;
    }

    // Each of the 25 fish textures is extracted to fishN.ad and fishN.bmp, loaded from the .bmp,
    // and then both files are deleted. A failed extraction removes the .bmp, so no picture from an
    // earlier run is loaded in its place.
    for (int n = 0; n < 25; ++n) {
        const std::string name = "fish" + std::to_string(n);
        ExtractResourceFile(IDR_FISH_TEXTURE_BASE + n, folder, name);
        LoadTexture(folder + name + ".bmp", &m_fishTextures[n]);
        DeleteTempFile(folder + name + ".ad");
        DeleteTempFile(folder + name + ".bmp");
    }
    // The 18 plant textures follow the same extract, load and delete steps under the names cao0 to
    // cao17.
    for (int n = 0; n < 18; ++n) {
        const std::string name = "cao" + std::to_string(n);
        ExtractResourceFile(IDR_PLANT_TEXTURE_BASE + n, folder, name);
        LoadTexture(folder + name + ".bmp", &m_plantTextures[n]);
        DeleteTempFile(folder + name + ".ad");
        DeleteTempFile(folder + name + ".bmp");
    }

    // Settings are loaded before the floor picture, because the floor's style comes from
    // g_settings.m_background.
    LoadSettings();
    // The other floor pictures are made by the first frame that shows their
    // style (RenderFrame).
    MakeFloorTexture(m_backgroundTextures, g_settings.m_background);

    // The floor grid spans the tank's width of 150 and depth of 50, as set by SetTankBounds.
    m_floor.Setup(static_cast<int>(m_tankXMax - m_tankXMin), static_cast<int>(-m_tankZBack), 1);
    LayoutScene();
    for (CFoodDrop& drop : m_foodDrops)
        drop.InitPellets();

    // Fog stays off here; the passes switch it on with their density.
    glFogi(GL_FOG_MODE, GL_EXP);
    const GLfloat fogColor[] = {0.0f, 0.0f, 0.0f, 1.0f};
    glFogfv(GL_FOG_COLOR, fogColor);
    glFogf(GL_FOG_DENSITY, 0.5f);
    glHint(GL_FOG_HINT, GL_DONT_CARE);
    glFogf(GL_FOG_START, -10.0f);
    glFogf(GL_FOG_END, 100.0f);

    // Hidden for its whole life: it decides whether the user's own music
    // replaces the ambient sound.
    m_pMusicDlg = new CMusicSettingsDlg();
    m_pMusicDlg->Create();
    // Its pictures become textures of this context.
    m_pBackgroundDlg = new CBackgroundSettingsDlg();
    m_pBackgroundDlg->Create();

    // Shadow mapping is set up last, once the scene exists; from here the start-up shadow pass is
    // due.
    InitShadowMapping();
}

// Bounds are in scene units: x runs from -75 to 75, y from -22 to 30, and z from -50 at the back
// to 0 at the front. The view size is the primary screen's until OnSize replaces it.
void CAquariumView::SetTankBounds()
{
    const wxSize screen = PrimaryScreenSize();
    m_viewWidth = screen.GetWidth();
    m_viewHeight = screen.GetHeight();
    m_tankXMin = -75.0f;
    m_tankXMax = 75.0f;
    m_tankYTop = 30.0f;
    m_tankYBottom = -22.0f;
    m_tankZBack = -50.0f;
    m_tankZFront = 0.0f;
}

void CAquariumView::OnDestroy()
{
    // Runs only once; a second call, such as one after Exit has already called it, returns at
    // once.
    if (m_destroyed)
        return;
    m_destroyed = true;
    // The still layers' GL objects are released only while the context exists, before
    // ReleaseContext removes it.
    if (m_pDC && m_pDC->HasContext()) {
        for (CStaticLayer* layer : {&m_floorLayer, &m_decorationLayer, &m_twigLayer, &m_frozenLayer})
            layer->Release();
        CStaticLayer::ReleaseShared();
    }
    if (m_pDC)
        m_pDC->ReleaseContext();
    delete m_pMusicDlg;
    m_pMusicDlg = nullptr;
    delete m_pBackgroundDlg;
    m_pBackgroundDlg = nullptr;
    // Stops the frame ticks; RenderFrame would also return early once the context is released.
    if (m_pDC)
        m_pDC->KillTimer(kFrameTimer);
    // The ambient sound goes with the view: the mixer's thread would
    // otherwise go on reading its samples while the process's clean-up
    // frees them.
    SoundClose();
}

// On each 40 ms tick: render a frame, trim the heap once after 125 frames (five seconds), then
// match the ambient sound to g_ownMusicPlaying.
void CAquariumView::OnTimer(int)
{
    RenderFrame();
    // Once start-up has settled, after a frame is shown.
    if (!m_startupHeapTrimmed && m_framesRendered >= kSettledFrames) {
        m_startupHeapTrimmed = true;
        TrimHeapInBackground();
    }
    // While own music plays, every tick stops the loop and raises the restart flag. The first tick
    // after own music ends starts the ambient loop once and clears the flag.
    if (g_ownMusicPlaying) {
        g_ambientRestartPending = 1;
        StopLoopingSound();
    }
    if (!g_ownMusicPlaying && g_ambientRestartPending) {
        StartAmbientSound();
        g_ambientRestartPending = 0;
    }
    // The palette's choice is copied on every tick, so a tool picked in the palette replaces one
    // set by a key or the menu.
    m_currentTool = m_toolPalette.m_selectedTool;
}

void CAquariumView::OnPaint()
{
    RenderFrame();
}

void CAquariumView::RenderFrame()
{
    // Nothing is drawn before InitGL's context exists or after OnDestroy has released it.
    if (!m_pDC || !m_pDC->HasContext())
        return;
    // A first frame that no size came before.
    RunStartupShadowPass(false);
    const int w = m_viewWidth;
    // A zero height becomes 1 for the aspect division; the width is passed as it is, and
    // LoadCameraFrustum clamps it.
    const int h = m_viewHeight > 0 ? m_viewHeight : 1;
    LoadCameraFrustum(w, h);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The eye moves along z by m_zoom (-5 at start) and looks far down the negative z axis, with y
    // up.
    gluLookAt(g_eyePosition[0], g_eyePosition[1], g_eyePosition[2] + m_zoom, 0.0, 0.0, -500.0,
              0.0, 1.0, 0.0);
    // A style a dialog has just chosen gets its picture; otherwise this only checks.
    MakeFloorTexture(m_backgroundTextures, g_settings.m_background);
    glViewport(0, 0, w, h);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    CStaticLayer::NewFrame(w, h);
    DrawHelpOverlay();
    // Shown or not, as drawn this frame: the text leaves the normal the floor
    // is lit by.
    if (m_showHelp != m_helpShown) {
        m_helpShown = m_showHelp;
        InvalidateStillImages();
    }
    RenderScene(true);
    // glFinish waits until the frame is fully drawn before it is presented and counted.
    glFinish();
    m_pDC->Present();
    // This count drives the one-time heap trim in OnTimer and is what FramesRendered reports.
    ++m_framesRendered;
}

void CAquariumView::OnSize(int cx, int cy)
{
    // A zero height becomes 1 for the aspect ratio below.
    if (cy == 0)
        cy = 1;
    if (m_pDC && m_pDC->HasContext()) {
        glViewport(0, 0, cx, cy);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // This perspective lasts only until the next RenderFrame, which loads its own frustum
        // through LoadCameraFrustum.
        gluPerspective(45.0, static_cast<double>(cx) / cy, 0.1, 400.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    // The drawable is reshaped and the shadow pass runs: the still images are
    // made anew rather than trusted across it.
    InvalidateStillImages();
    // Kept to tell whether the shadow map changed size. For example, without NPOT textures,
    // widening a window from 1100 to 1200 keeps a side of 1024 and runs no new pass.
    const int previous[2] = {g_shadowMapSize[0], g_shadowMapSize[1]};
    g_windowSize[0] = cx;
    g_windowSize[1] = cy;
    m_viewWidth = cx;
    m_viewHeight = cy;
    ShadowMapSizeFor(cx, cy, m_hasNpotTextures, g_maxShadowSize, g_shadowMapSize);
    const bool resized = g_shadowMapSize[0] != previous[0] || g_shadowMapSize[1] != previous[1];
    if (m_pDC && m_pDC->HasContext()) {
        // The start-up pass is told whether the size changed, so a pass whose depth would be
        // replaced at once only steps the scene. A size change then gets a full pass at the new
        // size.
        RunStartupShadowPass(resized);
        if (resized)
            RenderShadowPass();
    }
}

// ---- keys, mouse, menu and commands -----------------------------------------

bool CAquariumView::PreTranslateKeyDown(int virtualKey)
{
    // F1 toggles the help, while F2 to F4 select a tool in both the palette and the view, as a
    // palette click would. The method returns false for every key.
    int tool = 0;
    switch (virtualKey) {
    case VK_F1:
        m_showHelp = !m_showHelp;
        return false;
    case VK_F2: tool = ID_FEED_FISH; break;
    case VK_F3: tool = ID_RIPPLE; break;
    case VK_F4: tool = ID_HIDE_CURSOR; break;
    default: return false;
    }
    m_toolPalette.m_selectedTool = tool;
    m_currentTool = tool;
    UpdateCursor();
    return false;
}

// Every command becomes the current tool, but only non-dialog commands also move the palette's
// selection. As a result, the next tick, which copies the palette, restores the earlier tool after
// a dialog closes.
bool CAquariumView::OnCommand(int id)
{
    m_currentTool = id;
    if (!IsDialogCommand(id))
        m_toolPalette.m_selectedTool = id;
    switch (id) {
    case ID_FISH_SETTINGS:
    case ID_PLANTS_SETTINGS:
    case ID_AQUARIUM_SETTINGS:
        RunSettingsDialog(id);
        return true;
    // Exit tears the view down first, so the ambient sound is closed before exit runs the
    // process's clean-up.
    case ID_EXIT:
        OnDestroy();
        std::exit(0);
    default:
        return false;
    }
}

void CAquariumView::RunSettingsDialog(int id)
{
    // Modal: the frame timer keeps running in the dialog's loop, so the tank
    // goes on and shows every change at once.
    if (id == ID_FISH_SETTINGS) {
        CFishSettingsDlg dlg(nullptr);
        dlg.DoModal();
    } else if (id == ID_PLANTS_SETTINGS) {
        CPlantsSettingsDlg dlg(nullptr);
        dlg.DoModal();
    } else if (id == ID_AQUARIUM_SETTINGS) {
        CAquariumSettingsDlg dlg(nullptr);
        dlg.DoModal();
    }
}

void CAquariumView::UpdateCursor()
{
    if (!m_pDC)
        return;
    // Feed Fish shows a held or released cursor according to m_buttonDown; other tools not listed
    // leave the cursor as it is.
    switch (m_currentTool) {
    case ID_FEED_FISH:
        m_pDC->SetResourceCursor(m_buttonDown ? IDC_FEED_HELD : IDC_FEED_RELEASED);
        break;
    case ID_RIPPLE:
        m_pDC->SetResourceCursor(IDC_RIPPLE);
        break;
    case ID_HIDE_CURSOR:
        m_pDC->HideCursor();
        break;
    default:
        break;
    }
}

void CAquariumView::OnMouseMove(int x, int y)
{
    UpdateCursor();
    m_mouseX = x;
    m_mouseY = y;
}

void CAquariumView::OnLButtonDown(int x, int y)
{
    m_mouseX = x;
    m_mouseY = y;
    m_buttonDown = true;
    // A feed click is only flagged here; the frame's own pass resolves it in DrawToolMarks.
    if (m_currentTool == ID_FEED_FISH)
        m_feedClick = true;
    UpdateCursor();
}

void CAquariumView::OnLButtonUp(int, int)
{
    // Only the Feed Fish tool clears the held state on release; with other tools it stays set
    // until a middle-button release.
    if (m_currentTool == ID_FEED_FISH)
        m_buttonDown = false;
    UpdateCursor();
}

void CAquariumView::OnLButtonDblClk(int, int)
{
    UpdateCursor();
}

void CAquariumView::OnMButtonUp(int, int)
{
    m_buttonDown = false;
}

// The menu shows its items in this order, and the array must hold exactly kViewMenuItems entries.
const ViewMenuEntry kViewMenu[kViewMenuItems] = {
    {IDI_MENU_FEED, "  Feed Fish", ID_FEED_FISH},
    {IDI_MENU_RIPPLE, "  Catch Fish", ID_RIPPLE},
    {IDI_MENU_FISH, "  Fish Settings", ID_FISH_SETTINGS},
    {IDI_MENU_PLANTS, "  Plants Settings", ID_PLANTS_SETTINGS},
    {IDI_MENU_AQUARIUM, "  Aquarium Settings", ID_AQUARIUM_SETTINGS},
    {IDI_MENU_EXIT, "  Exit", ID_EXIT},
};

void CAquariumView::OnRButtonDown(int x, int y)
{
    // The menu receives pointers into items, which lives until this method returns, so the items
    // outlast Track.
    IconMenuItem items[kViewMenuItems];
    CIconMenu menu;
    for (int i = 0; i < kViewMenuItems; ++i) {
        items[i] = {kViewMenu[i].iconId, kViewMenu[i].iconId, kViewMenu[i].text};
        menu.AppendOwnerDrawn(kViewMenu[i].commandId, &items[i]);
    }
    if (!m_pDC)
        return;
    const int chosen = menu.Track(m_pDC, m_pDC->ClientToScreen(wxPoint(x, y)));
    // A chosen command is posted rather than run here, so it is handled after the menu has closed;
    // 0 means nothing was chosen.
    if (chosen != 0)
        m_pDC->PostCommand(chosen);
}
