// The scene's layout at start-up.
#include "app/AquariumView.h"
#include "app/Settings.h"
#include "platform/Rand.h"
#include "plants/PlantLayout.h"
#include "plants/PlantLists.h"
#include "render/ModelKit.h"

// Collects the tank's x range, top and bottom y and back z into one TankBounds, the form
// LayoutPickMarkers takes below.
TankBounds CAquariumView::Bounds() const
{
    TankBounds bounds;
    bounds.xMin = m_tankXMin;
    bounds.xMax = m_tankXMax;
    bounds.yTop = m_tankYTop;
    bounds.yBottom = m_tankYBottom;
    bounds.zBack = m_tankZBack;
    return bounds;
}

namespace {

void SetVec(float out[3], float x, float y, float z)
{
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

// An object on floor cell (i, j) with layout scale s: seated by its y scale.
void PlaceOnCell(float out[3], int i, int j, const float scale[3])
{
    const float* cell = g_floorVertices[i][j];
    // The y offset is (0.95 - sy) * 1.1 below the cell, so a y scale above 0.95 lifts the object:
    // sy 1.6 raises it 0.715, sy 1.8 raises it 0.935 and sy 4.0 raises it 3.355.
    SetVec(out, cell[0], cell[1] - (0.95f - scale[1]) * 1.1f, cell[2]);
}

void CopyPlacement(const PlacementValues& p, float scale[3], float rotation[3])
{
    for (int k = 0; k < 3; ++k) {
        scale[k] = p.scale[k];
        rotation[k] = p.rotation[k];
    }
}

struct TablePlacement {
    float position[3];
    float scale[3];
};

// The ring plants (element 0 animated, 1..9 frozen) and the sprigs.
const TablePlacement kRingPlantTable[10] = {
    {{-40.0f, 1.640289f, -35.0f}, {1.1f, 1.3f, 0.05f}},
    {{-42.0f, -1.354863f, -21.0f}, {0.45f, 0.29f, 0.05f}},
    {{-56.0f, 0.410822f, -30.0f}, {0.65f, 0.24f, 0.05f}},
    {{-56.0f, -0.698706f, -17.0f}, {0.55f, 0.22f, 0.05f}},
    {{-80.0f, -0.682001f, -22.0f}, {0.5f, 0.26f, 0.05f}},
    {{-61.0f, -0.208034f, -19.0f}, {0.85f, 0.24f, 0.05f}},
    {{-49.0f, -1.287652f, -30.0f}, {0.5f, 0.25f, 0.05f}},
    {{-65.0f, 0.028019f, -31.0f}, {0.7f, 0.26f, 0.05f}},
    {{-48.0f, -1.116201f, -9.0f}, {0.6f, 0.26f, 0.05f}},
    {{-65.0f, -0.02173f, -20.0f}, {0.8f, 0.22f, 0.05f}},
};
const TablePlacement kSprigPlantTable[10] = {
    {{-30.0f, 5.39818f, -34.0f}, {1.5f, 3.5f, 0.025f}},
    {{-19.0f, 0.168314f, -12.0f}, {0.36f, 0.38f, 0.025f}},
    {{16.0f, 0.132147f, -7.0f}, {0.52f, 0.66f, 0.025f}},
    {{11.0f, -0.719263f, -11.0f}, {0.48f, 0.3f, 0.025f}},
    {{-20.0f, -1.160823f, -22.0f}, {0.52f, 0.34f, 0.025f}},
    {{21.0f, 0.037879f, -26.0f}, {0.4f, 0.66f, 0.025f}},
    {{11.0f, -0.270141f, -21.0f}, {0.52f, 0.3f, 0.025f}},
    {{-31.0f, -0.656353f, -20.0f}, {0.48f, 0.5f, 0.025f}},
    {{-16.0f, 0.660746f, -27.0f}, {0.2f, 0.66f, 0.025f}},
    {{-13.0f, 0.297815f, -25.0f}, {0.28f, 0.46f, 0.025f}},
};

template <class Plant>
void PlaceFromTable(Plant (&plants)[10], float (&positions)[10][3], const TablePlacement (&table)[10])
{
    // Each of the ten rows sets one element's position and layout scale, and InitModel is called
    // once per row, after that element's values are in place.
    for (int k = 0; k < 10; ++k) {
        for (int a = 0; a < 3; ++a) {
            positions[k][a] = table[k].position[a];
            plants[k].m_layoutScale[a] = table[k].scale[a];
        }
        InitModel();
    }
}

} // namespace

void CAquariumView::LayoutScene()
{
    // The tank's width, truncated to whole units, is used only to pick floor-cell columns as
    // offsets from its half; a width of 100 puts the first plants on column 100 / 2 - 17 = 33.
    const int width = static_cast<int>(m_tankXMax - m_tankXMin);

    PlaceFromTable(m_ringPlants, m_ringPlantPos, kRingPlantTable);
    PlaceFromTable(m_sprigPlants, m_sprigPlantPos, kSprigPlantTable);

    SetVec(m_longLeafPlant.m_layoutScale, 1.6f, 1.6f, 0.040000003f);
    // The long-leaf, red-stem, rosette and sway plants all take the same cell (half width minus
    // 17, row 20) and differ only by the lift their y scales give; the frond stands at half width
    // plus 10, row 15.
    PlaceOnCell(m_longLeafPlantPos, width / 2 - 17, 20, m_longLeafPlant.m_layoutScale);
    InitModel();

    SetVec(m_frondPlant.m_layoutScale, 1.2f, 1.8000001f, 0.030000001f);
    PlaceOnCell(m_frondPlantPos, width / 2 + 10, 15, m_frondPlant.m_layoutScale);
    m_frondPlant.Init();

    SetVec(m_redStemPlant.m_layoutScale, 4.0f, 4.0f, 4.0f);
    PlaceOnCell(m_redStemPlantPos, width / 2 - 17, 20, m_redStemPlant.m_layoutScale);
    InitModel();

    SetVec(m_rosettePlant.m_layoutScale, 4.0f, 4.0f, 4.0f);
    PlaceOnCell(m_rosettePlantPos, width / 2 - 17, 20, m_rosettePlant.m_layoutScale);
    InitModel();

    SetVec(m_swayPlant.m_layoutScale, 4.0f, 4.0f, 4.0f);
    PlaceOnCell(m_swayPlantPos, width / 2 - 17, 20, m_swayPlant.m_layoutScale);
    InitModel();

    SetVec(m_twigClusterPos, 37.0f, 8.0f, -25.0f);
    const PlacementValues twig = DrawTwigClusterPlacement();
    // The drawn placement is both kept in the cluster's layout fields and passed to Init; the
    // decoration cluster below follows the same pattern.
    CopyPlacement(twig, m_twigCluster.m_layoutScale, m_twigCluster.m_layoutRotation);
    m_twigCluster.Init(twig.scale[0], twig.scale[1], twig.scale[2], twig.rotation[0],
                       twig.rotation[1], twig.rotation[2]);

    SetVec(m_decorationClusterPos, -55.0f, 5.0f, -40.0f);
    const PlacementValues cluster = DrawDecorationClusterPlacement();
    CopyPlacement(cluster, m_decorationCluster.m_layoutScale, m_decorationCluster.m_layoutRotation);
    m_decorationCluster.Init(cluster.scale[0], cluster.scale[1], cluster.scale[2],
                             cluster.rotation[0], cluster.rotation[1], cluster.rotation[2]);

    SetVec(m_anemonePlantPos, -60.0f, 2.0f, -20.0f);
    const PlacementValues anemone = DrawAnemonePlacement();
    // The anemone's drawn placement is passed only to InitPlacement, not copied as the two
    // clusters' placements are.
    m_anemonePlant.InitPlacement(anemone.scale[0], anemone.scale[1], anemone.scale[2],
                                 anemone.rotation[0], anemone.rotation[1], anemone.rotation[2]);

    SetVec(m_leafBedPlantPos, -25.0f, 9.0f, -50.0f);
    SetVec(m_leafBedPlant.m_layoutScale, 20.5f, 20.4f, 20.05f);
    for (int a = 0; a < 3; ++a)
        m_leafBedPlant.m_layoutRotation[a] = static_cast<float>(CrtRand() % 1);
    m_leafBedPlant.Init(m_leafBedPlant.m_layoutScale[0], m_leafBedPlant.m_layoutScale[1],
                        m_leafBedPlant.m_layoutScale[2], m_leafBedPlant.m_layoutRotation[0],
                        m_leafBedPlant.m_layoutRotation[1], m_leafBedPlant.m_layoutRotation[2]);

    LayoutPickMarkers(Bounds(), m_pickMarkersX, m_pickMarkersY);

    // The bubble source takes floor cell (half width minus 5, row 10): its x as is, its y measured
    // down from the tank bottom by the cell's y plus 5, and its z from the back wall. A cell y of
    // 2 with a bottom of 0 gives y = 0 - 2 - 5 = -7.
    const float* cell = g_floorVertices[width / 2 - 5][10];
    m_bubbleOrigin[0] = cell[0];
    m_bubbleOrigin[1] = m_tankYBottom - cell[1] - 5.0f;
    m_bubbleOrigin[2] = m_tankZBack + cell[2];
    m_bubbles.Init(kBubbleParticles);
    m_bubbles.SetPaused(false);
    // Aged, not drawn: the squares would land in a back buffer the first
    // frame clears, and the driver would keep the memory of 20 000 draws.
    for (int i = 0; i < kBubbleParticles; ++i)
        m_bubbles.Age(kBubbleParticles - g_settings.m_bubbleAmount, g_settings.m_bubbleSpeed);

    for (int kind = 0; kind < 25; ++kind)
        SetFishCount(kind, g_settings.m_fishCount[kind]);

    // The lists are compiled after every position and scale above is set, because they capture the
    // transforms as they stand then. A later change to these positions is not seen until the lists
    // are compiled again.
    BuildDecorationLists();
    m_pebbleRow.BuildLists();
    m_backgroundPlants.Init();
}

void CAquariumView::BuildDecorationLists()
{
    const float yb = m_tankYBottom;
    const float zb = m_tankZBack;
    m_decorationLists[0] = CompilePlantList("frozen ring plants", [&] {
        // Element 0 is left out of both lists. Each other element is moved to its table position,
        // with y counted from one unit above the tank bottom: ring plant 1 lands at y = bottom -
        // 0.354863 and z = back - 21.
        for (int k = 1; k < 10; ++k) {
            const float* p = m_ringPlantPos[k];
            glPushMatrix();
            glTranslatef(p[0], yb + 1 + p[1], zb + p[2]);
            m_ringPlants[k].DrawStatic();
            glPopMatrix();
        }
    });
    m_decorationLists[1] = CompilePlantList("sprig plants", [&] {
        for (int k = 1; k < 10; ++k) {
            const float* p = m_sprigPlantPos[k];
            glPushMatrix();
            // Sprigs are shifted 10 units right of their table x, so sprig 1 at x -19 is drawn at
            // -9.
            glTranslatef(p[0] + 10, yb + 1 + p[1], zb + p[2]);
            m_sprigPlants[k].Draw();
            glPopMatrix();
        }
    });
    BuildUnshownDecorations();
}

void CAquariumView::BuildUnshownDecorations()
{
    // Constructed here, after every draw the shown tank depends on. Nothing
    // places them: they keep their constructed scales and stand at the origin.
    m_unshown = std::make_unique<UnshownDecorations>();
    UnshownDecorations& u = *m_unshown;
    for (int k = 0; k < 10; ++k)
        InitModel();
    for (int k = 0; k < 10; ++k)
        InitModel();
    u.radialDecoration.Init();
    const float yb = m_tankYBottom;
    const float zb = m_tankZBack;
    auto eachElement = [&](auto& objects, float (&positions)[10][3], auto&& draw) {
        // As with the ring plants, element 0 is skipped and each other element is drawn at its
        // position relative to the tank bottom and back.
        for (int k = 1; k < 10; ++k) {
            const float* p = positions[k];
            glPushMatrix();
            glTranslatef(p[0], yb + 1 + p[1], zb + p[2]);
            draw(objects[k]);
            glPopMatrix();
        }
    };
    u.crossList = CompilePlantList("cross decorations", [&] {
        eachElement(u.crossDecorations, u.crossDecorationPos, [](CCrossDecoration& d) { d.Draw(); });
    });
    u.leafPlantList = CompilePlantList("leaf plants", [&] {
        eachElement(u.leafPlants, u.leafPlantPos, [](CLeafPlant& d) { d.Draw(); });
    });
    // The radial list is compiled from an empty body.
    u.radialList = CompilePlantList("radial decoration", [] {});
    u.clumpList = CompilePlantList("leaf-plant clumps", [&] {
        // The bind is recorded into the list, so each call of the list binds plant texture 2 and
        // leaves it bound afterward.
        glBindTexture(GL_TEXTURE_2D, m_plantTextures[2]);
        for (int spot = 0; spot < 12; ++spot) {
            glPushMatrix();
            // The twelve clumps step 10 units right, from x -60 to 50, and stagger back by 10, 13,
            // 16 or 19 units by spot % 4; spot 5 stands at x -10, z = back - 13.
            glTranslatef(-60.0f + 10.0f * static_cast<float>(spot), yb + 1.0f,
                         zb - 10.0f - 3.0f * static_cast<float>(spot % 4));
            u.leafPlants[0].DrawClump();
            glPopMatrix();
        }
    });
}
