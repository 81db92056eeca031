#pragma once
// The Feed Fish tool's picking: two families of invisible strips in the plane
// z = -70 sweep to and fro; the cursor's x is that of the first vertical strip
// under it, its y that of the first horizontal one, found with OpenGL's
// selection mode. A click then starts a food drop at that point.
#include "render/Backdrop.h"

#include <GL/glew.h>
#include <functional>

class CFoodDrop;

struct PickMarker {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

constexpr int kVerticalMarkers = 50;
constexpr int kHorizontalMarkers = 10;
constexpr float kMarkerDepth = -70.0f;
// PickMarkerX / PickMarkerY's answer when no strip is under the cursor.
constexpr float kNoPick = -10000.0f;
constexpr int kSelectBufferSize = 512;

// The tool step's state, kept from frame to frame.
extern bool g_markerSweepXUp;
extern bool g_markerSweepYUp;
extern float g_latchedTankX;
extern float g_latchedTankY;
extern bool g_tankXLatched;
extern bool g_tankYLatched;

// The scene layout's strips: vertical i at (xMin + step * i, 0, -70) with step
// (float)(W / 50), horizontal i at (0, yBottom + step * i, -70) with step
// (float)((int)(H * 1.5) / 9), W and H the integer tank width and height.
void LayoutPickMarkers(const TankBounds& bounds, PickMarker xs[kVerticalMarkers],
                       PickMarker ys[kHorizontalMarkers]);

// One frame's sweep of a family along one axis (0 = x, 1 = y): before each
// strip moves by 0.5, the direction turns up when strip 0 is below home - 5
// and down when it is above home + 5.
void SweepMarkers(PickMarker* markers, int count, int axis, float home, bool& up);

// The number of complete hit records in a selection buffer after
// glRenderMode(GL_RENDER) returned `hits` (a record is its name count, two
// depths and the names); records running past the buffer are not counted,
// and an overflow (-1) counts as no hit.
int CountHitRecords(const GLuint* buffer, int capacity, GLint hits);

// The coordinate (axis 0 = x, 1 = y) of the first strip for which `hit` is
// true, or kNoPick.
float FirstStripHit(const PickMarker* markers, int count, int axis,
                    const std::function<bool(const PickMarker&)>& hit);

// Steps 4 and 5 of a pending click, given the strips found (kNoPick for a
// miss): latches each coordinate once it lies within the tank, and when both
// are latched consumes the click and starts the first idle drop at
// (x, y - 2, -70). Returns the index of the drop started, or -1.
int ResolveFeedClick(float pickedX, float pickedY, const TankBounds& bounds, bool& feedClick,
                     CFoodDrop* drops, int dropCount);

// The strips, one GL_QUADS each of these corners, at the current transform.
extern const float kVerticalMarkerQuad[4][3];
extern const float kHorizontalMarkerQuad[4][3];
void DrawVerticalMarker();
void DrawHorizontalMarker();

// One selection pass's view at the cursor, worked out on the processor:
// switching the driver into selection mode at every click kept megabytes in
// it for good. The pass's projection is a `window` x `window` pixel pick
// region about the cursor (y from the top of the viewport) over a 45-degree
// perspective of the viewport's aspect, depth 0.1 to 1000. It and the
// modelview are read from GL once, when the region is made: one region
// answers for every strip or fish of a click.
class CPickRegion {
public:
    CPickRegion(int mouseX, int mouseY, double window);

    // Whether the pass would report a hit for `quad` drawn after translating
    // the modelview the region was made under to `at`.
    bool Hits(const float quad[4][3], const float at[3]) const;

private:
    bool m_empty = true; // a viewport without area picks nothing
    double m_projection[16] = {};
    // As GL keeps it, in single precision.
    float m_modelview[16] = {};
};

// The food pick's region: 15 x 15 pixels about the cursor.
constexpr double kStripPickWindow = 15.0;

// Whether a strip is under the cursor of `region`.
bool StripUnderCursor(const CPickRegion& region, const PickMarker& marker, bool vertical);

// GL selection's test: whether any part of the quad (object coordinates)
// lies in the clip volume under the two matrices (column-major).
bool QuadInClipVolume(const float quad[4][3], const double modelview[16], const double projection[16]);

// The Feed Fish tool's step for one frame (call it only while that tool is
// current): sweeps and draws the strips with zero alpha, and, when
// `resolveClick` is true, resolves a pending click into a food drop. Pass
// false from a pass that does not draw under the frame's camera (the shadow
// pass), so that a click is never picked against the light's view.
void DrawFeedToolMarks(PickMarker xs[kVerticalMarkers], PickMarker ys[kHorizontalMarkers],
                       const TankBounds& bounds, int mouseX, int mouseY, bool& feedClick,
                       CFoodDrop* drops, int dropCount, bool resolveClick);
