// The plant kinds of the first plant family on the tank floor, placed as the
// plant pass places them (base positions from the scene layout, no user
// offset), in the plant pass's render state. A plain sand-coloured floor
// stands in for the floor grid.
//   plant-N     plant kind N (1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13) alone, the
//               scene moved so that it stands nearer, in the middle of the view
//   plants-all  all of them at their own places
#include "platform/Rand.h"
#include "plants/AnemonePlant.h"
#include "plants/BackgroundPlantGroup.h"
#include "plants/Clusters.h"
#include "plants/FrondPlant.h"
#include "plants/LeafBedPlant.h"
#include "plants/LongLeafPlant.h"
#include "plants/PebbleRow.h"
#include "plants/PlantLayout.h"
#include "plants/PlantLists.h"
#include "plants/RedStemPlant.h"
#include "plants/RingPlant.h"
#include "plants/RosettePlant.h"
#include "plants/SprigPlant.h"
#include "plants/SwayPlant.h"
#include "render/GLSink.h"
#include "tools/viewer/ModelViewer.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// Heights and depths in the tables are offsets from these; ring entry 1 ends at y -22 + 1 -
// 1.354863 = -22.354863 and z -50 - 21 = -71.
constexpr float kYBottom = -22.0f;
constexpr float kZBack = -50.0f;

// The ring plants and sprigs as the scene layout places them.
const float kRingPos[10][3] = {{-40.0f, 1.640289f, -35.0f}, {-42.0f, -1.354863f, -21.0f}, {-56.0f, 0.410822f, -30.0f},
                               {-56.0f, -0.698706f, -17.0f}, {-80.0f, -0.682001f, -22.0f}, {-61.0f, -0.208034f, -19.0f},
                               {-49.0f, -1.287652f, -30.0f}, {-65.0f, 0.028019f, -31.0f}, {-48.0f, -1.116201f, -9.0f},
                               {-65.0f, -0.02173f, -20.0f}};
const float kRingScale[10][3] = {{1.1f, 1.3f, 0.05f}, {0.45f, 0.29f, 0.05f}, {0.65f, 0.24f, 0.05f}, {0.55f, 0.22f, 0.05f},
                                 {0.5f, 0.26f, 0.05f}, {0.85f, 0.24f, 0.05f}, {0.5f, 0.25f, 0.05f}, {0.7f, 0.26f, 0.05f},
                                 {0.6f, 0.26f, 0.05f}, {0.8f, 0.22f, 0.05f}};
const float kSprigPos[10][3] = {{-30.0f, 5.39818f, -34.0f}, {-19.0f, 0.168314f, -12.0f}, {16.0f, 0.132147f, -7.0f},
                                {11.0f, -0.719263f, -11.0f}, {-20.0f, -1.160823f, -22.0f}, {21.0f, 0.037879f, -26.0f},
                                {11.0f, -0.270141f, -21.0f}, {-31.0f, -0.656353f, -20.0f}, {-16.0f, 0.660746f, -27.0f},
                                {-13.0f, 0.297815f, -25.0f}};
const float kSprigScale[10][3] = {{1.5f, 3.5f, 0.025f}, {0.36f, 0.38f, 0.025f}, {0.52f, 0.66f, 0.025f}, {0.48f, 0.3f, 0.025f},
                                  {0.52f, 0.34f, 0.025f}, {0.4f, 0.66f, 0.025f}, {0.52f, 0.3f, 0.025f}, {0.48f, 0.5f, 0.025f},
                                  {0.2f, 0.66f, 0.025f}, {0.28f, 0.46f, 0.025f}};

// Holds one object of each plant kind. It is built inside a viewer factory, where the GL context
// is current, because its constructor compiles display lists.
struct Plants {
    CRingPlant rings[10];
    CSprigPlant sprigs[10];
    CSwayPlant sway;
    CLeafBedPlant leafBed;
    CPebbleRow pebbles;
    // Display list names from CompilePlantList, replayed with glCallList by kinds 14 and 15; 0
    // until the constructor fills them.
    GLuint frozenRings = 0;
    GLuint sprigList = 0;
    int pebbleStyle = 0;
    CLongLeafPlant longLeaf;
    CFrondPlant frond;
    CRedStemPlant redStem;
    CRosettePlant rosette;
    CTwigCluster twig;
    CDecorationCluster decoration;
    CAnemonePlant anemone;
    CBackgroundPlantGroup background;

    // As the scene layout sets them up.
    Plants()
    {
        longLeaf.m_layoutScale[0] = 1.6f, longLeaf.m_layoutScale[1] = 1.6f, longLeaf.m_layoutScale[2] = 0.040000003f;
        frond.m_layoutScale[0] = 1.2f, frond.m_layoutScale[1] = 1.8000001f, frond.m_layoutScale[2] = 0.030000001f;
        frond.Init();
        for (int a = 0; a < 3; ++a)
            redStem.m_layoutScale[a] = rosette.m_layoutScale[a] = 4.0f;
        // The constructor runs right after CrtSrand(1) in PlantFactory, so each build starts from
        // the same seed; keeping these calls in this order keeps any values they draw the same
        // between builds.
        const PlacementValues t = DrawTwigClusterPlacement();
        twig.Init(t.scale[0], t.scale[1], t.scale[2], t.rotation[0], t.rotation[1], t.rotation[2]);
        const PlacementValues d = DrawDecorationClusterPlacement();
        decoration.Init(d.scale[0], d.scale[1], d.scale[2], d.rotation[0], d.rotation[1], d.rotation[2]);
        const PlacementValues a = DrawAnemonePlacement();
        anemone.InitPlacement(a.scale[0], a.scale[1], a.scale[2], a.rotation[0], a.rotation[1], a.rotation[2]);
        background.Init();
        for (int a = 0; a < 3; ++a)
            sway.m_layoutScale[a] = 4.0f;
        leafBed.Init(20.5f, 20.4f, 20.05f, 0.0f, 0.0f, 0.0f);
        pebbles.BuildLists();
        // Ring 0 is drawn on its own as kind 0, while the two compiled lists cover entries 1 to 9.
        for (int k = 0; k < 10; ++k)
            for (int a = 0; a < 3; ++a)
                rings[k].m_layoutScale[a] = kRingScale[k][a], sprigs[k].m_layoutScale[a] = kSprigScale[k][a];
        // The lambda runs while the list is being compiled, inside this constructor, placing each
        // ring at its table position relative to the floor and the back wall.
        frozenRings = CompilePlantList("viewer ring plants", [&] {
            for (int k = 1; k < 10; ++k) {
                glPushMatrix();
                glTranslatef(kRingPos[k][0], kYBottom + 1 + kRingPos[k][1], kZBack + kRingPos[k][2]);
                rings[k].DrawStatic();
                glPopMatrix();
            }
        });
        sprigList = CompilePlantList("viewer sprigs", [&] {
            for (int k = 1; k < 10; ++k) {
                glPushMatrix();
                // Sprigs sit 10 to the right of their table x; entry 1 at x -19 ends at x -9.
                glTranslatef(kSprigPos[k][0] + 10, kYBottom + 1 + kSprigPos[k][1], kZBack + kSprigPos[k][2]);
                sprigs[k].Draw();
                glPopMatrix();
            }
        });
    }
};

struct Kind {
    int number;
    // Only the first entry's centreX is used, and only when the model is centred.
    float centreX; // world x of the plant, to move it to the middle of the view
};

// The plant pass's transform and draw call for one kind.
void DrawKind(Plants& p, int kind, const ViewerTextures& t)
{
    // Every index used below lies in 0..17, within the 18 plant texture slots.
    auto texture = [&](int k) { return t.plants[k]; };
    // Two pushes matched by the two pops at the end, so each case, the default included, leaves
    // the matrix as it found it.
    gls::PushMatrix();
    gls::PushMatrix();
    switch (kind) {
    case 0:
        gls::BindTexture2D(texture(0));
        // x is -40 + 10 = -30, the centreX given for kind 0 in kKinds; y is -22 + 1 + 1.640289 - 1
        // = -20.359711 and z is -50 - 35 - 3 + 20 = -68.
        gls::Translatef(kRingPos[0][0] + 10.0f, kYBottom + 1.0f + kRingPos[0][1] - 1.0f, kZBack + kRingPos[0][2] - 3.0f + 20.0f);
        p.rings[0].Draw(0);
        break;
    case 4:
        gls::BindTexture2D(texture(4));
        // x is -17 + 40.42 + 1 = 24.42 and z is -50 - 30 - 4.3 - 7 = -91.3.
        gls::Translatef(-17.0f + 40.42f + 1.0f, kYBottom + 6.0f + 3.355f - 8.0f, kZBack - 30.0f - 4.3f - 7.0f);
        p.sway.Draw(1);
        break;
    case 11:
        gls::BindTexture2D(texture(0));
        gls::Translatef(-25.0f + 20.0f, kYBottom - 2.0f + 9.0f, kZBack - 50.0f - 5.0f);
        p.leafBed.Draw();
        break;
    case 14:
        gls::BindTexture2D(texture(0));
        gls::Translatef(24.0f, 1.0f, -8.0f);
        glCallList(p.frozenRings);
        break;
    case 15:
        gls::BindTexture2D(texture(3));
        glCallList(p.sprigList);
        break;
    case 16:
        gls::BindTexture2D(0);
        gls::Translatef(17.7f, -20.0f, -81.0f);
        gls::Rotatef(-97.0f, 0.0f, 1.0f, 0.0f);
        gls::Rotatef(-165.0f, 0.0f, 0.0f, 1.0f);
        p.pebbles.Draw(p.pebbleStyle);
        break;
    case 1:
        gls::BindTexture2D(texture(4));
        gls::Translatef(-17.0f + 17.0f, kYBottom + 6.0f + 0.71500003f - 1.0f, kZBack - 30.0f - 5.5f + 20.0f);
        p.longLeaf.Draw();
        break;
    case 2:
        gls::BindTexture2D(texture(5));
        gls::Translatef(10.0f + 20.0f, kYBottom - 2.0f + 0.9350001f - 1.0f, kZBack - 35.0f - 3.0f + 20.0f);
        gls::Rotatef(180.0f, 1.0f, 0.0f, 0.0f);
        p.frond.Draw();
        break;
    // Kinds 3 and 6 share one placement at x -17 + 27 = 10 and differ only in the argument to
    // rosette.Draw: 1 for kind 3, 0 for kind 6.
    case 3:
    case 6:
        gls::BindTexture2D(texture(16));
        gls::Translatef(-17.0f + 27.0f, kYBottom + 6.0f + 3.355f - 2.0f, kZBack - 30.0f - 11.0f);
        p.rosette.Draw(kind == 3 ? 1 : 0);
        break;
    case 5:
        gls::BindTexture2D(texture(8));
        gls::Translatef(-17.0f + 47.0f, kYBottom + 6.0f + 3.355f, kZBack - 30.0f);
        p.redStem.Draw(1);
        break;
    case 7:
    case 8:
    case 10:
        // The scale comes before the translation, so the translation is scaled as well: x -5.8 *
        // 1.2 = -6.96, y -5.1 * 1.5 = -7.65. No texture is bound here; the three textures are
        // handed to Draw, with 0, 1 or 2 choosing the group.
        gls::Scalef(1.2f, 1.5f, 1.0f);
        gls::Translatef(-5.8f, -5.1f, -85.0f);
        p.background.Draw(kind == 7 ? 0 : kind == 8 ? 1 : 2, texture(12), texture(15), texture(17));
        break;
    case 9:
        gls::BindTexture2D(texture(9));
        gls::Translatef(-55.0f + 5.0f, kYBottom - 2.0f + 5.0f, kZBack - 40.0f);
        p.decoration.DrawClusterList();
        break;
    case 12:
        // Kind 12 takes fish texture slot 9, not a plant texture.
        gls::BindTexture2D(t.fish[9]);
        gls::Translatef(37.0f - 23.0f + 12.2f, kYBottom - 2.0f + 8.0f, kZBack - 25.0f + 18.0f - 21.0f);
        p.twig.DrawClusterList();
        break;
    case 13:
        gls::BindTexture2D(texture(13));
        gls::Translatef(-60.0f + 60.2f, kYBottom - 2.0f + 2.0f + 5.0f, kZBack - 20.0f + 18.0f + 10.0f);
        p.anemone.Draw();
        break;
    default:
        break;
    }
    gls::PopMatrix();
    gls::PopMatrix();
}

// A flat quad spanning x -75..75 at floor height, from z -50 back to -100, with an upward normal.
// Texturing is switched off for the plain colour and back on afterwards; the colour stays set
// until PlantPassState resets it to white.
void Floor()
{
    glDisable(GL_TEXTURE_2D);
    glColor3f(0.55f, 0.48f, 0.34f);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 1.0f, 0.0f);
    glVertex3f(-75.0f, kYBottom, -50.0f);
    glVertex3f(75.0f, kYBottom, -50.0f);
    glVertex3f(75.0f, kYBottom, -100.0f);
    glVertex3f(-75.0f, kYBottom, -100.0f);
    glEnd();
    glEnable(GL_TEXTURE_2D);
}

// The plant pass's state: textures modulated by the (white) tint.
void PlantPassState()
{
    glEnable(GL_TEXTURE_2D);
    // GL_MODULATE multiplies each texel by the current colour, so the white set below keeps the
    // texture colours; the alpha test drops texels whose alpha is 0.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
}

ViewerFactory PlantFactory(std::vector<Kind> kinds, bool centred, int pebbleStyle = 0)
{
    return [kinds, centred, pebbleStyle](const ViewerTextures&) -> ViewerFrame {
        // Reseeding before the plants are built gives every build, and every registered model, the
        // same starting sequence.
        CrtSrand(1);
        // The shared_ptr keeps the plant objects and their compiled lists alive for as long as the
        // frame routine exists.
        auto plants = std::make_shared<Plants>();
        plants->pebbleStyle = pebbleStyle;
        return [plants, kinds, centred](const ViewerTextures& t) {
            gls::PushMatrix();
            if (centred) // as if the camera had stepped up to the plant
                gls::Translatef(-kinds[0].centreX, 8.0f, 20.0f);
            Floor();
            PlantPassState();
            // Kinds are drawn in list order after the floor, so the floor is always drawn before
            // any plant in a frame.
            for (const Kind& k : kinds)
                DrawKind(*plants, k.number, t);
            gls::PopMatrix();
        };
    };
}

// Kinds with the world x of their middle.
const Kind kKinds[] = {{0, -30.0f}, {1, 0.0f},  {2, 30.0f},  {3, -32.0f}, {4, 24.0f}, {5, 30.0f},   {6, 44.0f},
                       {7, -23.76f}, {8, 2.04f}, {9, -45.0f}, {10, 24.24f}, {11, 0.0f}, {12, 26.2f}, {13, 0.2f},
                       {14, -30.0f}, {15, 0.0f}, {16, 18.0f}};

// Registers one plant-N per table entry (17 in all), plants-all with every entry in table order,
// and pebbles-style-0 to -3, each the centred kind 16 with a different pebble style.
bool RegisterAll()
{
    std::vector<Kind> all;
    for (const Kind& k : kKinds) {
        RegisterViewerModel("plant-" + std::to_string(k.number), PlantFactory({k}, true));
        all.push_back(k);
    }
    RegisterViewerModel("plants-all", PlantFactory(all, false));
    for (int style = 0; style < 4; ++style)
        RegisterViewerModel("pebbles-style-" + std::to_string(style), PlantFactory({{16, 18.0f}}, true, style));
    return true;
}

// Runs the registration during static initialization, before main; the stored value only exists to
// force the call.
const bool s_registered = RegisterAll();

} // namespace
