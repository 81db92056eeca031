#pragma once
// The OpenGL view that owns the whole scene: start-up, frame timer, camera,
// keys, mouse tools, right-click menu and commands.
#include "app/FishArrays.h"
#include "app/FishPick.h"
#include "platform/GLWindow.h"
#include "plants/AnemonePlant.h"
#include "plants/BackgroundPlantGroup.h"
#include "plants/Clusters.h"
#include "plants/FrondPlant.h"
#include "plants/LeafBedPlant.h"
#include "plants/LongLeafPlant.h"
#include "plants/PebbleRow.h"
#include "plants/RadialDecoration.h"
#include "plants/RedStemPlant.h"
#include "plants/RingPlant.h"
#include "plants/RosettePlant.h"
#include "plants/SprigPlant.h"
#include "plants/SwayPlant.h"
#include "render/FloorGrid.h"
#include "render/FoodDrop.h"
#include "render/ParticleSystem.h"
#include "render/Picking.h"
#include "render/StaticLayer.h"
#include "ui/ToolPaletteDlg.h"

class CMusicSettingsDlg;
class CBackgroundSettingsDlg;

#include <memory>
#include <string>
#include <vector>

// The right-click menu's items, in order: icon, text and command id.
struct ViewMenuEntry {
    int iconId = 0;
    const char* text = "";
    int commandId = 0;
};
constexpr int kViewMenuItems = 6;
extern const ViewMenuEntry kViewMenu[kViewMenuItems];

// The frame timer's id and period.
constexpr int kFrameTimer = 1;
constexpr int kFramePeriodMs = 40;

// Frame-loop globals.
extern const float g_eyePosition[3];
extern const double g_frustumHalfHeight;
extern int g_windowSize[2];
extern int g_shadowMapSize[2];
extern int g_maxShadowSize;
extern unsigned char g_ownMusicPlaying;
extern unsigned char g_ownBackgroundActive;
extern int g_ambientRestartPending;
extern int g_helpFrameCount;
extern GLuint g_fontListBase;
extern GLuint g_shadowTexture;
extern GLuint g_shadowFramebuffer;
extern GLuint g_shadowDepthBuffer;
extern const float g_lightPosition[3];

// The largest shadow-map side the driver allows: the smaller of its texture
// and renderbuffer limits, at most 2048.
int MaxShadowSizeFor(int maxTextureSize, int maxRenderbufferSize);

// The fixed texture, shading, light, material and blending state that every
// frame starts from (lighting itself is switched on by the shadow set-up).
void SetFixedGLState();

// The camera's perspective for a width and height in pixels: half the
// smaller side of the near plane is g_frustumHalfHeight. Leaves the
// projection matrix selected.
void LoadCameraFrustum(int width, int height);

// The shadow-map size for a client size: each side reduced to the largest
// power of two not above it unless non-power-of-two textures are available,
// then held within 1..maxSize (a zero side, as the first size message of a
// window carries, gives 1).
void ShadowMapSizeFor(int cx, int cy, bool npotTextures, int maxSize, int out[2]);

class CAquariumView : public CWindowEvents {
public:
    CAquariumView();
    ~CAquariumView() override;
    CAquariumView(const CAquariumView&) = delete;
    CAquariumView& operator=(const CAquariumView&) = delete;

    // Creates the child window that fills the frame; false, after saying
    // why, when the display gives it no pixel format or rendering context.
    bool Create(wxWindow* parent);
    CGLWindow* Window() const { return m_pDC; }
    // Frames rendered so far: the simulation steps once per frame, so two
    // runs show the same tank after the same count (the benchmark's pictures).
    long FramesRendered() const { return m_framesRendered; }

    // Window messages.
    int OnCreate() override;
    void OnSize(int cx, int cy) override;
    void OnPaint() override;
    void OnTimer(int id) override;
    void OnDestroy() override;
    void OnMouseMove(int x, int y) override;
    void OnLButtonDown(int x, int y) override;
    void OnLButtonUp(int x, int y) override;
    void OnLButtonDblClk(int x, int y) override;
    void OnMButtonUp(int x, int y) override;
    void OnRButtonDown(int x, int y) override;
    bool PreTranslateKeyDown(int virtualKey) override;
    bool OnCommand(int id) override;

    void InitGL();
    bool SetupPixelFormat();
    void SetTankBounds();
    void RenderFrame();
    void UpdateCursor();
    // Constructs, runs modally and destroys the settings dialog of a command.
    virtual void RunSettingsDialog(int id);
    void CreateOutlineFont();
    void PrintGLText(const char* format, ...);
    void DrawHelpOverlay();
    // The overlay's frame count for one frame; true when it is to be drawn.
    bool CountHelpFrame();
    void StartAmbientSound();
    void InitShadowMapping();
    // Without keepDepth the pass steps the scene as usual but nothing is
    // drawn or copied.
    void RenderShadowPass(bool keepDepth = true);
    // Start-up's pass, due from InitShadowMapping until the window's size is
    // known: when that size replaces the one set up first, its depth would
    // be replaced at once, so it only steps the scene.
    void RunStartupShadowPass(bool resized);
    void RenderScene(bool full);
    void DrawPlants();
    void DrawFishAndEffects(bool full);
    void LayoutScene();
    void BuildDecorationLists();
    void BuildUnshownDecorations();
    void ApplyTint();
    // Sets the fog for a pass from the settings.
    void SetFogDensity();
    // The inputs every still run's picture shares (see m_stillGeneration).
    CStaticLayer::Key StillKey() const;
    // Something that changes what the still runs are drawn over or after has
    // changed: every image is made anew.
    void InvalidateStillImages() { ++m_stillGeneration; }
    void DrawBackdrop();
    // The Feed Fish tool's strips; a click is resolved only by the frame's
    // own pass (`full`), never by the shadow pass.
    void DrawToolMarks(bool full);
    TankBounds Bounds() const;
    void LoadSettings();

    // Fish populations and feeding. Only the species 0..24 reach them.
    void SetFishCount(int kind, int count);
    void SeekFood(int kind, int index);
    void EatPellets(int kind, int index);
    // Runs f on the fish array of species `kind`; false when the kind has none.
    template <class F>
    bool WithSpeciesArray(int kind, F&& f)
    {
        switch (kind) {
#define TIDELUME_SPECIES_CASE(slot, cls, k)                                                   \
    case k:                                                                                    \
        f(m_fishSlot##slot);                                                                   \
        return true;
            TIDELUME_BUILT_FISH_SPECIES(TIDELUME_SPECIES_CASE)
#undef TIDELUME_SPECIES_CASE
        default:
            return false;
        }
    }

    // The fish a touch, grow or shrink click at (x, y) acts on; call it under
    // the frame's camera.
    FishPick PickFishAt(int x, int y)
    {
        return PickFish(x, y, [this](int kind, auto&& f) { WithSpeciesArray(kind, f); });
    }

    // Members in construction order: model constructors draw from the one
    // random sequence, so this order fixes the start-up layout.
    CRingPlant m_ringPlants[10];
    CSprigPlant m_sprigPlants[10];
    CLongLeafPlant m_longLeafPlant;
    CFrondPlant m_frondPlant;
    float m_ringPlantPos[10][3] = {};
    float m_sprigPlantPos[10][3] = {};
    float m_longLeafPlantPos[3] = {};
    float m_frondPlantPos[3] = {};
    float m_twigClusterPos[3] = {};
    float m_decorationClusterPos[3] = {};
    float m_anemonePlantPos[3] = {};
    float m_leafBedPlantPos[3] = {};
    CRedStemPlant m_redStemPlant;
    CRosettePlant m_rosettePlant;
    CSwayPlant m_swayPlant;
    float m_redStemPlantPos[3] = {};
    float m_rosettePlantPos[3] = {};
    float m_swayPlantPos[3] = {};
    CBackgroundPlantGroup m_backgroundPlants;
    PickMarker m_pickMarkersX[kVerticalMarkers];
    PickMarker m_pickMarkersY[kHorizontalMarkers];
    // [0] the nine frozen ring plants (kind 14), [1] the nine sprigs (kind 15).
    GLuint m_decorationLists[2] = {};
    CParticleSystem m_bubbles;
    CFloorGrid m_floor;
    CPebbleRow m_pebbleRow;
    CTwigCluster m_twigCluster;
    CDecorationCluster m_decorationCluster;
    // The runs of the drawing order that stay the same from frame to frame.
    CStaticLayer m_floorLayer;
    CStaticLayer m_decorationLayer;
    CStaticLayer m_twigLayer;
    CStaticLayer m_frozenLayer;
    // Besides the settings each run reads, a run's picture depends on state
    // the frame leaves in GL: the floor sets no normal of its own, so it is
    // lit by the last one drawn before it (the help text's this frame, else
    // the last fish's or plant's of the frame before). Whatever changes which
    // of them are drawn (a fish or plant switch, the help text, whether the
    // floor and plants show, the window's size) counts up this generation.
    unsigned m_stillGeneration = 0;
    bool m_helpShown = false;
    bool m_stillRunsShown = false;
    // The fog density last set into GL (-1: none yet): the floor is drawn
    // before a frame sets its fog.
    int m_fogInGL = -1;
    // The plant tint last set, when ApplyTint set one.
    bool m_tintSet = false;
    RGBColor m_tint;
    CAnemonePlant m_anemonePlant;
    CLeafBedPlant m_leafBedPlant;
    // Decorations that are built and compiled but never shown. They are made
    // after every other start-up draw, so their random values move nothing
    // that the tank shows.
    struct UnshownDecorations {
        CLeafPlant leafPlants[10];
        CCrossDecoration crossDecorations[10];
        CRadialDecoration radialDecoration;
        float leafPlantPos[10][3] = {};
        float crossDecorationPos[10][3] = {};
        float radialDecorationPos[3] = {};
        // Leaf plants 1..9, cross decorations 1..9, the radial decoration's
        // (empty) list and the leaf-plant clumps.
        GLuint leafPlantList = 0;
        GLuint crossList = 0;
        GLuint radialList = 0;
        GLuint clumpList = 0;
    };
    std::unique_ptr<UnshownDecorations> m_unshown;
    bool m_hasShadowAmbient = false;
    bool m_hasNpotTextures = false;
    bool m_startupShadowPassDue = false;
    // Belongs to no kind; nothing sizes it.
    std::vector<CFishSpecies3> m_placeholderFish;
#define TIDELUME_DECLARE_FISH_SLOT(slot, cls, kind) std::vector<cls> m_fishSlot##slot;
    TIDELUME_BUILT_FISH_SLOTS(TIDELUME_DECLARE_FISH_SLOT)
#undef TIDELUME_DECLARE_FISH_SLOT
    CFoodDrop m_foodDrops[10];
    CToolPaletteDlg m_toolPalette;
    bool m_showHelp = true;
    float m_tankXMin = 0.0f;
    float m_tankXMax = 0.0f;
    float m_tankYTop = 0.0f;
    float m_tankYBottom = 0.0f;
    float m_tankZBack = 0.0f;
    float m_tankZFront = 0.0f;
    GLuint m_backgroundTextures[4] = {};
    GLuint m_fishTextures[25] = {};
    GLuint m_plantTextures[18] = {};
    int m_mouseX = 0;
    int m_mouseY = 0;
    bool m_buttonDown = false;
    bool m_feedClick = false;
    int m_currentTool = ID_FEED_FISH;
    CMusicSettingsDlg* m_pMusicDlg = nullptr;
    CBackgroundSettingsDlg* m_pBackgroundDlg = nullptr;
    // The size frames are drawn at: the screen's until the first size
    // message, then the window's client size.
    int m_viewWidth = 1680;
    int m_viewHeight = 1050;
    float m_zoom = -5.0f;
    float m_bubbleOrigin[3] = {};

private:
    // The view's window and its device context in one (the rendering context
    // lives in it from InitGL until OnDestroy). Owned by the toolkit's window
    // tree; null before Create and after the window is gone.
    CGLWindow* m_pDC = nullptr;
    bool m_destroyed = false;
    long m_framesRendered = 0;
    bool m_startupHeapTrimmed = false;
};
