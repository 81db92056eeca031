// The scene's layout at start-up.
#include "app/AquariumView.h"
#include "app/Settings.h"
#include "plants/PlantLayout.h"
#include "render/ModelKit.h"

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
    SetVec(out, cell[0], cell[1] - (0.95f - scale[1]) * 1.1f, cell[2]);
}

void CopyPlacement(const PlacementValues& p, float scale[3], float rotation[3])
{
    for (int k = 0; k < 3; ++k) {
        scale[k] = p.scale[k];
        rotation[k] = p.rotation[k];
    }
}

} // namespace

void CAquariumView::LayoutScene()
{
    const int width = static_cast<int>(m_tankXMax - m_tankXMin);

    SetVec(m_longLeafPlant.m_layoutScale, 1.6f, 1.6f, 0.040000003f);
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

    SetVec(m_twigClusterPos, 37.0f, 8.0f, -25.0f);
    const PlacementValues twig = DrawTwigClusterPlacement();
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
    m_anemonePlant.InitPlacement(anemone.scale[0], anemone.scale[1], anemone.scale[2],
                                 anemone.rotation[0], anemone.rotation[1], anemone.rotation[2]);

    LayoutPickMarkers(Bounds(), m_pickMarkersX, m_pickMarkersY);

    const float* cell = g_floorVertices[width / 2 - 5][10];
    m_bubbleOrigin[0] = cell[0];
    m_bubbleOrigin[1] = m_tankYBottom - cell[1] - 5.0f;
    m_bubbleOrigin[2] = m_tankZBack + cell[2];
    m_bubbles.Init(kBubbleParticles);
    m_bubbles.SetPaused(false);
    for (int i = 0; i < kBubbleParticles; ++i)
        m_bubbles.Draw(kBubbleParticles - g_settings.m_bubbleAmount, false,
                       g_settings.m_bubbleSpeed);

    for (int kind = 0; kind < 25; ++kind)
        SetFishCount(kind, g_settings.m_fishCount[kind]);

    m_backgroundPlants.Init();
}
