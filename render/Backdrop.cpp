/*
 * Turns the colour settings into a plant tint and up to three backdrop quads, then draws them.
 * ComputeTint and ComputeBackdrop only compute colours and advance a ColorPhase. ApplyPlantTint
 * and DrawBackdropQuads pass them this file's two phases and publish those phases to g_frontPhase
 * and g_backPhase. Each phase starts from the settings on its first animated call and keeps its
 * state from frame to frame.
 */
#include "render/Backdrop.h"

#include "render/GLSink.h"

#include <cmath>

// Written only while the matching animation runs unlocked; otherwise they keep the last value
// written.
float g_frontPhase = 0.0f;
float g_backPhase = 0.0f;

namespace {

ColorPhase s_tintPhase;
ColorPhase s_backPhase;

RGBColor Rgb(double r, double g, double b)
{
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

void Corner(const RGBColor& c, float x, float y, float z)
{
    gls::Color3f(c.r, c.g, c.b);
    gls::Vertex3f(x, y, z);
}

} // namespace

// For example 0x0080FF gives (1.0, 128/255, 0.0).
RGBColor ColorOf(COLORREF color)
{
    return {static_cast<float>(color & 0xff) / 255.0f,
            static_cast<float>((color >> 8) & 0xff) / 255.0f,
            static_cast<float>((color >> 16) & 0xff) / 255.0f};
}

bool ComputeTint(const SharedSettings& settings, ColorPhase& phase, float* published,
                 RGBColor* tint)
{
    bool set = false;
    if (settings.m_frontFixed != 0) {
        *tint = ColorOf(settings.m_frontColor);
        set = true;
    }
    // The animated colour replaces a fixed one when both are on. At t = 0 the tint is (0.7, 1.0,
    // 0.2), and the phase then becomes 0.1. The phase wraps to 0 once it is past 10000.
    if (settings.m_frontAutoGradient == 1) {
        if (!phase.started) {
            phase.t = settings.m_frontStartPhase;
            phase.started = true;
        }
        const double t = phase.t;
        *tint = Rgb(1.0 - 0.3 * std::cos(t / 30.0), 1.0 - 0.8 * std::sin(t / 25.0),
                    1.0 - 0.8 * std::cos(t / 17.0));
        set = true;
        if (settings.m_lockFore == 0) {
            phase.t = static_cast<float>(phase.t + 0.1);
            if (phase.t > 10000.0f)
                phase.t = 0.0f;
            *published = phase.t;
        }
    }
    return set;
}

int ComputeBackdrop(const SharedSettings& settings, ColorPhase& phase, float* published,
                    BackdropQuad quads[3])
{
    int n = 0;
    if (settings.m_backFixed != 0) {
        const RGBColor c = ColorOf(settings.m_backColor);
        quads[n++] = {c, c};
    }
    // The gradient goes from m_backColor2 at the bottom to m_backColor1 at the top.
    if (settings.m_backGradient != 0)
        quads[n++] = {ColorOf(settings.m_backColor2), ColorOf(settings.m_backColor1)};
    if (settings.m_backAutoGradient != 0) {
        if (!phase.started) {
            phase.t = settings.m_backStartPhase;
            phase.started = true;
        }
        // Unlike the tint, this phase advances before the colour is taken, and it wraps on
        // reaching 10000 rather than on passing it.
        if (settings.m_lockBack == 0) {
            phase.t = static_cast<float>(phase.t + 0.1);
            if (phase.t >= 10000.0f)
                phase.t = 0.0f;
            *published = phase.t;
        }
        const double t = phase.t;
        // With t = 0 the lower corners are (0.3, 0, 0.7) and the upper ones (0, 0.7, 0).
        quads[n++] = {Rgb(0.3 * std::cos(t / 30.0), 0.7 * std::sin(t / 25.0),
                          0.7 * std::cos(t / 17.0)),
                      Rgb(0.3 * std::sin(t / 30.0), 0.7 * std::cos(t / 25.0),
                          0.7 * std::sin(t / 17.0))};
    }
    return n;
}

bool ApplyPlantTint(const SharedSettings& settings, RGBColor* tint)
{
    if (!ComputeTint(settings, s_tintPhase, &g_frontPhase, tint))
        return false;
    gls::Color3f(tint->r, tint->g, tint->b);
    return true;
}

void DrawBackdropQuads(const SharedSettings& settings, const TankBounds& bounds)
{
    BackdropQuad quads[3];
    const int n = ComputeBackdrop(settings, s_backPhase, &g_backPhase, quads);
    // With the default bounds the quad spans x -150..150 and y -66..90 at z = -150, behind the
    // tank.
    const float z = 3.0f * bounds.zBack;
    const float x0 = 2.0f * bounds.xMin, x1 = 2.0f * bounds.xMax;
    const float y0 = 3.0f * bounds.yBottom, y1 = 3.0f * bounds.yTop;
    for (int k = 0; k < n; ++k) {
        gls::PushMatrix();
        if (GLEW_VERSION_1_3)
            glActiveTexture(GL_TEXTURE0);
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_2D);
        glShadeModel(GL_SMOOTH);
        gls::Begin(GL_QUADS);
        Corner(quads[k].lower, x0, y0, z);
        Corner(quads[k].lower, x1, y0, z);
        Corner(quads[k].upper, x1, y1, z);
        Corner(quads[k].upper, x0, y1, z);
        gls::End();
        gls::Color3f(1.0f, 1.0f, 1.0f);
        gls::PopMatrix();
    }
}
