#pragma once
// The light colours of the Aquarium Settings: the plant tint (foreground) and
// the large coloured quad behind the tank (background), each fixed, gradient
// or animated. The colour arithmetic is separate from the drawing so that it
// can be checked without a window.
#include "app/Settings.h"

// The running phases, copied out after each advance; the Aquarium Settings
// dialog saves them as "LOCKFORE ROT" and "LOCKBACK ROT".
extern float g_frontPhase;
extern float g_backPhase;

struct TankBounds {
    float xMin = -75.0f;
    float xMax = 75.0f;
    float yTop = 30.0f;
    float yBottom = -22.0f;
    float zBack = -50.0f;
};

// One colour animation's phase: taken from the settings' start phase on the
// first animated call, then advanced by 0.1 per call unless locked.
struct ColorPhase {
    bool started = false;
    float t = 0.0f;
};

struct RGBColor {
    float r = 0.0f, g = 0.0f, b = 0.0f;
};

// COLORREF (red in the low byte) as three channels of byte / 255.
RGBColor ColorOf(COLORREF color);

// The tint for this call; false when neither mode is on (the current colour
// stays). Advances `phase` after computing the colour and copies it to
// *published.
bool ComputeTint(const SharedSettings& settings, ColorPhase& phase, float* published,
                 RGBColor* tint);

// One backdrop quad: the colour of its two lower and two upper corners.
struct BackdropQuad {
    RGBColor lower, upper;
};
// The quads to draw, in order (fixed, gradient, animated, each when on); the
// last covers the others. Advances `phase` before computing the animated
// colours and copies it to *published. Returns the number of quads.
int ComputeBackdrop(const SharedSettings& settings, ColorPhase& phase, float* published,
                    BackdropQuad quads[3]);

// The GL side, with the process-wide phases. ApplyPlantTint sets the current
// colour before the first plant and gives it in *tint, or leaves it and
// returns false; DrawBackdropQuads draws the quad in the plane z = 3 * zBack
// over x 2*xMin..2*xMax and y 3*yBottom..3*yTop, selecting texture unit 0
// with 2-D texturing off, and leaves the current colour white.
bool ApplyPlantTint(const SharedSettings& settings, RGBColor* tint);
void DrawBackdropQuads(const SharedSettings& settings, const TankBounds& bounds);
