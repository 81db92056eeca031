// The scene's layout at start-up.
#include "app/AquariumView.h"
#include "app/Settings.h"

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

void CAquariumView::LayoutScene()
{
    const int width = static_cast<int>(m_tankXMax - m_tankXMin);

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
}
