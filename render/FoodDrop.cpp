/*
 * Keeps the three pellets of one drop as offsets from the drop position and draws each with a
 * shared flake mesh held in a display list. Start sets the position and calls InitPellets, which
 * randomises the pellets, stores their first world positions and builds the list. Each Draw
 * renders the present pellets, records their world positions in m_pelletWorld, then calls Update
 * to advance the fall. Update removes a pellet once it reaches kPelletLandingY. When Draw finds no
 * pellet present, it sets the drop inactive.
 */
#include "render/FoodDrop.h"

#include "platform/Rand.h"
#include "render/GLSink.h"

#include <cmath>
#include <cstdio>

namespace {

// A difference of two draws, the left one first.
int RandDifference()
{
    // C++ leaves the order of a subtraction's operands unspecified, so the left draw is taken
    // first to keep the order of draws fixed.
    const int left = CrtRand();
    return left - CrtRand();
}

bool ValidPellet(int i)
{
    return i >= 0 && i < kPelletsPerDrop;
}

} // namespace

void CFoodDrop::Start(float x, float y, float z)
{
    m_position[0] = x;
    m_position[1] = y;
    m_position[2] = z;
    InitPellets();
}

void CFoodDrop::InitPellets()
{
    for (int i = 0; i < kPelletsPerDrop; ++i) {
        FoodPellet& p = m_pellets[i];
        p.m_x = static_cast<float>(RandDifference() * 0.000042115542);
        p.m_y = 1.0f;
        p.m_z = static_cast<float>(RandDifference() * 0.000011597033);
        p.m_tilt = static_cast<float>(RandDifference() * 0.0054933317);
        const double spin = RandDifference() * 0.0054933317;
        p.m_spin = static_cast<float>(spin + RandDifference() * 0.0054933317);
        // A draw of 3 gives 0.0065 per frame. At 0.005, falling from y = 1 to the landing depth of
        // -40 takes 8200 frames.
        p.m_fallSpeed = static_cast<float>((CrtRand() % 10) * 0.0005 + 0.005);
        p.m_amount = 1.0f;
        // This uses the same -0.2 offset that Draw translates by, so the first stored world
        // position matches the first drawn one.
        StorePelletPosition(i, p.m_x, p.m_y - 0.2f, p.m_z);
    }
    BuildPelletList();
}

void CFoodDrop::BuildPelletList()
{
    // The flake never changes: one list name per drop, recompiled in place.
    if (m_listId == 0)
        m_listId = glGenLists(1);
    if (m_listId == 0) {
        static bool reported = false;
        if (!reported)
            std::fprintf(stderr, "food drop: no display list could be made; pellets are not drawn\n");
        reported = true;
        return;
    }
    glNewList(m_listId, GL_COMPILE);
    // The scale is recorded in the list, so every call changes the current matrix; Draw wraps each
    // call in Push/PopMatrix to undo it.
    gls::Scalef(0.5f, 0.5f, 0.5f);
    BuildPelletMesh();
    glEndList();
}

void CFoodDrop::BuildPelletMesh()
{
    gls::PushMatrix();
    glDisable(GL_TEXTURE_2D);
    gls::Color3f(1.0f, 1.0f, 200.0f / 255.0f);
    for (int b = 0; b < 30; ++b) {
        const float a = static_cast<float>(b) - 14.5f;
        // h is a parabola over the bands: about 1.02 for b = 0 or 29, and about -13.98 for the
        // middle bands b = 14 and 15.
        const float h = a * a * 0.071428575f - 14.0f;
        const float a2 = a + 1.0f;
        const float h2 = a2 * a2 * 0.071428575f - 14.0f;
        const float lon = static_cast<float>(b) * 0.017453333f;
        const float lon2 = lon + 0.017453333f;
        gls::Begin(GL_QUAD_STRIP);
        for (int l = 0; l < 35; ++l) {
            const float v = static_cast<float>(l) * 0.017453333f;
            const float lat = v + h * 0.016534736f + 1.0472f;
            // A pair is left out once its first latitude reaches 1.5708, so strips that start at a
            // higher latitude get fewer quads.
            if (!(lat < 1.5708f))
                continue;
            const float w = 1.0f - static_cast<float>(l) * 0.028571429f;
            const float r = w * h * 0.01f + 1.0f;
            gls::Vertex3f(r * std::cos(lat) * std::cos(lon), r * std::sin(lat),
                          -r * std::cos(lat) * std::sin(lon));
            const float lat2 = v + h2 * 0.016534736f + 1.0472f;
            const float r2 = w * h2 * 0.01f + 1.0f;
            gls::Vertex3f(r2 * std::cos(lat2) * std::cos(lon2), r2 * std::sin(lat2),
                          -r2 * std::cos(lat2) * std::sin(lon2));
        }
        gls::End();
    }
    gls::Color3f(1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    gls::PopMatrix();
}

void CFoodDrop::Draw()
{
    gls::Translatef(m_position[0], m_position[1], m_position[2]);
    gls::PushMatrix();
    bool anyPresent = false;
    for (int i = 0; i < kPelletsPerDrop; ++i) {
        const FoodPellet& p = m_pellets[i];
        // Truncation makes any amount below 1 count as absent, while IsPelletGone uses a 0.001
        // tolerance instead.
        if (static_cast<int>(p.m_amount) == 0)
            continue;
        anyPresent = true;
        gls::PushMatrix();
        gls::Rotatef(p.m_spin, 0.0f, 1.0f, 0.0f);
        gls::Translatef(p.m_x, p.m_y - 0.2f, p.m_z);
        gls::Rotatef(p.m_tilt, 1.0f, 0.0f, 0.0f);
        if (m_listId != 0)
            gls::CallList(m_listId);
        gls::PopMatrix();
        StorePelletPosition(i, p.m_x, p.m_y - 0.2f, p.m_z);
    }
    gls::PopMatrix();
    // The drop goes idle only after a Draw that found no pellet present, and Update still runs on
    // that call.
    if (!anyPresent)
        SetActive(false);
    Update();
}

void CFoodDrop::Update()
{
    for (int i = 0; i < kPelletsPerDrop; ++i) {
        FoodPellet& p = m_pellets[i];
        if (p.m_y > kPelletLandingY) {
            p.m_x = static_cast<float>(p.m_x + RandDifference() * 0.00000006103702);
            p.m_y -= p.m_fallSpeed;
            p.m_z = static_cast<float>(p.m_z + RandDifference() * 0.00000006103702);
            p.m_tilt += 0.4f;
            p.m_spin += 2.0f;
        } else {
            // Landing clamps y and removes the pellet, so the next Draw skips it.
            p.m_y = kPelletLandingY;
            p.m_tilt = static_cast<float>(p.m_tilt - CrtRand() * 0.0000061037022);
            p.m_spin = static_cast<float>(p.m_spin + CrtRand() * 0.000030518509);
            RemovePellet(i);
        }
    }
}

void CFoodDrop::StorePelletPosition(int i, float x, float y, float z)
{
    if (!ValidPellet(i))
        return;
    m_pelletWorld[i][0] = m_position[0] + x;
    m_pelletWorld[i][1] = m_position[1] + y;
    m_pelletWorld[i][2] = m_position[2] + z;
}

void CFoodDrop::RemovePellet(int i)
{
    if (ValidPellet(i))
        m_pellets[i].m_amount = 0.0f;
}

bool CFoodDrop::IsPelletGone(int i) const
{
    // An index outside 0..2 also counts as gone.
    return !ValidPellet(i) || std::fabs(m_pellets[i].m_amount) < 0.001f;
}

void CFoodDrop::MovePellet(int i, float dx, float dy, float dz)
{
    if (!ValidPellet(i))
        return;
    // Only the offset moves here; m_pelletWorld catches up on the next Draw.
    m_pellets[i].m_x += dx;
    m_pellets[i].m_y += dy;
    m_pellets[i].m_z += dz;
}
