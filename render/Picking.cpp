/*
 * Turns a feed click into a tank position by picking against invisible strips. Vertical strips sit
 * at x positions and horizontal ones at y positions, and each frame SweepMarkers slides them back
 * and forth. While a click waits, a CPickRegion around the cursor tests each strip by clipping its
 * quad in the pick volume, and the first strip hit gives an x or a y. ResolveFeedClick latches
 * each coordinate in file-scope globals, possibly on different frames, and starts a free food drop
 * once both are held.
 */
#include "render/Picking.h"

#include "render/FoodDrop.h"
#include "render/GLSink.h"

#include <GL/glu.h>
#include <algorithm>

bool g_markerSweepXUp = false;
bool g_markerSweepYUp = true;
float g_latchedTankX = 0.0f;
float g_latchedTankY = 0.0f;
bool g_tankXLatched = false;
bool g_tankYLatched = false;

namespace {

float& Coordinate(PickMarker& m, int axis)
{
    return axis == 0 ? m.x : m.y;
}

float Coordinate(const PickMarker& m, int axis)
{
    return axis == 0 ? m.x : m.y;
}

float PickAlong(const CPickRegion& region, const PickMarker* markers, int count, bool vertical)
{
    return FirstStripHit(markers, count, vertical ? 0 : 1, [&](const PickMarker& m) {
        return StripUnderCursor(region, m, vertical);
    });
}

} // namespace

void LayoutPickMarkers(const TankBounds& bounds, PickMarker xs[kVerticalMarkers],
                       PickMarker ys[kHorizontalMarkers])
{
    // Width and height are truncated to int and the steps use integer division: a width of 81.9
    // becomes 81, and 81 over 4 markers gives a step of 20, not 20.25.
    const int width = static_cast<int>(bounds.xMax - bounds.xMin);
    const int height = static_cast<int>(bounds.yTop - bounds.yBottom);
    // Horizontal strips span one and a half times the tank height, so the upper rows lie above
    // yTop.
    const int heightPlus = static_cast<int>(height * 1.5);
    const float stepX = static_cast<float>(width / kVerticalMarkers);
    const float stepY = static_cast<float>(heightPlus / (kHorizontalMarkers - 1));
    for (int i = 0; i < kVerticalMarkers; ++i)
        xs[i] = {bounds.xMin + stepX * static_cast<float>(i), 0.0f, kMarkerDepth};
    for (int i = 0; i < kHorizontalMarkers; ++i)
        ys[i] = {0.0f, bounds.yBottom + stepY * static_cast<float>(i), kMarkerDepth};
}

void SweepMarkers(PickMarker* markers, int count, int axis, float home, bool& up)
{
    // The direction is reread from marker 0 on each iteration, after iteration 0 has already moved
    // it, and holds within 5 either side of home; each marker moves 0.5 per call.
    for (int i = 0; i < count; ++i) {
        const float first = Coordinate(markers[0], axis);
        if (first < home - 5.0f)
            up = true;
        if (first > home + 5.0f)
            up = false;
        Coordinate(markers[i], axis) += up ? 0.5f : -0.5f;
    }
}

// Walks GL selection hit records (name count, min depth, max depth, then the names) and counts
// whole records that fit: {1, a, b, 7, 2, c, d, 8, 9} with 2 hits gives 2 at capacity 9 and 1 at
// capacity 8.
int CountHitRecords(const GLuint* buffer, int capacity, GLint hits)
{
    int records = 0, at = 0;
    while (buffer && records < hits && at + 3 <= capacity) {
        const long long end = at + 3LL + buffer[at];
        if (end > capacity)
            break;
        at = static_cast<int>(end);
        ++records;
    }
    return records;
}

float FirstStripHit(const PickMarker* markers, int count, int axis,
                    const std::function<bool(const PickMarker&)>& hit)
{
    // Markers are tried in array order and the first hit wins, even if a later strip is nearer the
    // cursor.
    for (int i = 0; i < count; ++i)
        if (hit(markers[i]))
            return Coordinate(markers[i], axis);
    return kNoPick;
}

int ResolveFeedClick(float pickedX, float pickedY, const TankBounds& bounds, bool& feedClick,
                     CFoodDrop* drops, int dropCount)
{
    if (!feedClick)
        return -1;
    // Each axis latches on its own, only with a value inside the bounds; a latched value is kept
    // until both are held, so the click can resolve over several frames.
    if (!g_tankXLatched && bounds.xMin <= pickedX && pickedX <= bounds.xMax) {
        g_latchedTankX = pickedX;
        g_tankXLatched = true;
    }
    if (!g_tankYLatched && bounds.yBottom <= pickedY && pickedY <= bounds.yTop) {
        g_latchedTankY = pickedY;
        g_tankYLatched = true;
    }
    if (!g_tankXLatched || !g_tankYLatched)
        return -1;
    // Cleared before the search, so the next click starts fresh whatever the search finds.
    g_tankXLatched = false;
    g_tankYLatched = false;
    feedClick = false;
    for (int i = 0; i < dropCount; ++i)
        if (!drops[i].IsActive()) {
            drops[i].Start(g_latchedTankX, g_latchedTankY - 2.0f, kMarkerDepth);
            drops[i].SetActive(true);
            return i;
        }
    return -1; // all drops falling: the click is used up
}

// Strip shapes relative to a marker: vertical 1 wide and 60 tall, horizontal 180 wide and 1 tall,
// both at z 1; drawing and picking use these same arrays, so the two agree.
const float kVerticalMarkerQuad[4][3] = {
    {-0.5f, -30.0f, 1.0f}, {0.5f, -30.0f, 1.0f}, {0.5f, 30.0f, 1.0f}, {-0.5f, 30.0f, 1.0f}};
const float kHorizontalMarkerQuad[4][3] = {
    {-90.0f, -0.5f, 1.0f}, {90.0f, -0.5f, 1.0f}, {90.0f, 0.5f, 1.0f}, {-90.0f, 0.5f, 1.0f}};

namespace {

void DrawQuad(const float quad[4][3])
{
    gls::Begin(GL_QUADS);
    for (int v = 0; v < 4; ++v)
        gls::Vertex3f(quad[v][0], quad[v][1], quad[v][2]);
    gls::End();
}

} // namespace

void DrawVerticalMarker()
{
    DrawQuad(kVerticalMarkerQuad);
}

void DrawHorizontalMarker()
{
    DrawQuad(kHorizontalMarkerQuad);
}

CPickRegion::CPickRegion(int mouseX, int mouseY, double window)
{
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    m_empty = viewport[3] - viewport[1] <= 0 || viewport[2] - viewport[0] <= 0;
    if (m_empty)
        return; // a minimised window
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Window y runs down and GL's runs up, hence viewport[3] - mouseY; the pick area is a
    // window-by-window square.
    gluPickMatrix(mouseX, viewport[3] - mouseY, window, window, viewport);
    gluPerspective(45.0,
                   static_cast<float>(viewport[2] - viewport[0]) /
                       static_cast<float>(viewport[3] - viewport[1]),
                   0.1, 1000.0);
    glGetDoublev(GL_PROJECTION_MATRIX, m_projection);
    // The projection is only read; the push and pop leave GL's own projection as it was, and the
    // mode is left at modelview.
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    // The modelview is taken now, so the region must be built under the same matrix the strips are
    // translated from.
    glGetFloatv(GL_MODELVIEW_MATRIX, m_modelview);
}

bool CPickRegion::Hits(const float quad[4][3], const float at[3]) const
{
    if (m_empty)
        return false;
    // The pass's modelview as glTranslatef makes it: the last column becomes
    // m0 x + m4 y + m8 z + m12 (and so on down), in single precision and in
    // this order, so that a strip on a pixel's edge is picked as the driver
    // picks it.
    double modelview[16];
    for (int i = 0; i < 12; ++i)
        modelview[i] = m_modelview[i];
    for (int r = 0; r < 4; ++r) {
        const float* m = m_modelview;
        modelview[12 + r] = m[r] * at[0] + m[4 + r] * at[1] + m[8 + r] * at[2] + m[12 + r];
    }
    return QuadInClipVolume(quad, modelview, m_projection);
}

bool StripUnderCursor(const CPickRegion& region, const PickMarker& marker, bool vertical)
{
    const float at[3] = {marker.x, marker.y, marker.z};
    return region.Hits(vertical ? kVerticalMarkerQuad : kHorizontalMarkerQuad, at);
}

bool QuadInClipVolume(const float quad[4][3], const double modelview[16], const double projection[16])
{
    // Clip coordinates of the corners (matrices column-major, as GL keeps them).
    constexpr int kMaxCorners = 4 + 6;
    double poly[kMaxCorners][4];
    for (int v = 0; v < 4; ++v) {
        double eye[4];
        for (int r = 0; r < 4; ++r)
            eye[r] = modelview[r] * quad[v][0] + modelview[4 + r] * quad[v][1] + modelview[8 + r] * quad[v][2] +
                     modelview[12 + r];
        for (int r = 0; r < 4; ++r)
            poly[v][r] = projection[r] * eye[0] + projection[4 + r] * eye[1] + projection[8 + r] * eye[2] +
                         projection[12 + r] * eye[3];
    }
    int count = 4;
    // Clipped in turn by the six planes -w <= x, y, z <= w; whatever is left
    // lies in the volume, and that is a selection hit.
    for (int plane = 0; plane < 6 && count > 0; ++plane) {
        const int axis = plane / 2;
        const double sign = plane % 2 == 0 ? 1.0 : -1.0;
        // Plane 0 keeps x >= -w, plane 1 x <= w, and so on for y and z; inside gives the signed
        // distance, zero on the plane.
        auto inside = [&](const double* p) { return p[3] + sign * p[axis]; };
        double out[kMaxCorners][4];
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            const double* a = poly[i];
            const double* b = poly[(i + 1) % count];
            const double da = inside(a);
            const double db = inside(b);
            // Keep a corner that is inside, and add the crossing point when an edge changes sides;
            // a corner exactly on a plane counts as inside, so a strip touching the pick edge is a
            // hit.
            if (da >= 0.0 && kept < kMaxCorners)
                std::copy(a, a + 4, out[kept++]);
            if ((da >= 0.0) != (db >= 0.0) && kept < kMaxCorners) {
                const double t = da / (da - db);
                for (int r = 0; r < 4; ++r)
                    out[kept][r] = a[r] + t * (b[r] - a[r]);
                ++kept;
            }
        }
        count = kept;
        for (int i = 0; i < count; ++i)
            std::copy(out[i], out[i] + 4, poly[i]);
    }
    return count > 0;
}

void DrawFeedToolMarks(PickMarker xs[kVerticalMarkers], PickMarker ys[kHorizontalMarkers],
                       const TankBounds& bounds, int mouseX, int mouseY, bool& feedClick,
                       CFoodDrop* drops, int dropCount, bool resolveClick)
{
    // The strips sweep every frame; drawing them shows nothing (zero alpha,
    // colour writes masked), so they are drawn only while a click waits.
    const bool draw = feedClick;
    if (draw)
        gls::Color4f(1.0f, 1.0f, 1.0f, 0.0f);
    SweepMarkers(xs, kVerticalMarkers, 0, bounds.xMin, g_markerSweepXUp);
    for (int i = 0; draw && i < kVerticalMarkers; ++i) {
        gls::PushMatrix();
        gls::Translatef(xs[i].x, xs[i].y, xs[i].z);
        DrawVerticalMarker();
        gls::PopMatrix();
    }
    SweepMarkers(ys, kHorizontalMarkers, 1, bounds.yBottom, g_markerSweepYUp);
    for (int i = 0; draw && i < kHorizontalMarkers; ++i) {
        gls::PushMatrix();
        gls::Translatef(ys[i].x, ys[i].y, ys[i].z);
        DrawHorizontalMarker();
        gls::PopMatrix();
    }
    // CPickRegion goes straight to GL rather than through gls, so a recorder sees none of its
    // calls.
    if (feedClick && resolveClick) {
        const CPickRegion region(mouseX, mouseY, kStripPickWindow);
        const float x = PickAlong(region, xs, kVerticalMarkers, true);
        const float y = PickAlong(region, ys, kHorizontalMarkers, false);
        ResolveFeedClick(x, y, bounds, feedClick, drops, dropCount);
    }
    if (draw)
        gls::Color4f(1.0f, 1.0f, 1.0f, 0.0f);
}
