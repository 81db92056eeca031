/*
 * Builds and draws the pebble row: BuildLists compiles one display list per style from the style
 * table, and Draw calls the chosen style's list inside a fixed placement. Each list scales, then
 * draws the style's stones with their own colour and z shift. Stones are emitted ring by ring, and
 * the three index functions map each ring and point to table entries.
 */
#include "plants/PebbleRow.h"

#include "plants/PlantLists.h"
#include "plants/PlantMeshes2.h"
#include "render/GLSink.h"

#include <initializer_list>

int PebblePositionIndex(int ring, int point)
{
    // Point 18 closes the loop on point 0; in ring 3 on point 1.
    if (point == 18)
        point = ring == 3 ? 1 : 0;
    // Ring 2, point 5 is entry 42. Point 18 of ring 3 is entry 56, the same as point 1.
    return 18 * ring + point + 1;
}

int PebbleNormalIndex(int ring, int point)
{
    if (point == 18)
        point = ring == 3 ? 1 : 0;
    // Rings 1..7 exchange the normals of their points 0 and 1.
    if (ring >= 1 && point <= 1)
        point = 1 - point;
    return 18 * ring + point + 1;
}

int PebbleTexCoordIndex(int ring, int point)
{
    if (ring <= 3)
        return PebbleNormalIndex(ring, point);
    // Rings 4..7 reuse rings 3..0, with points of their own on rings 6 and 7.
    const int mirror = 7 - ring;
    const int p = point == 18 ? (mirror == 3 ? 1 : 0) : point;
    // Ring 7 uses entries 73..90, and ring 6's points 0..8 use 91..99. The rest take the mirror
    // ring's normal index, so ring 5, point 4 gets entry 41.
    if (ring == 7)
        return 73 + p;
    if (ring == 6 && p <= 8)
        return 91 + p;
    return PebbleNormalIndex(mirror, point);
}

namespace {

bool AllStones(int) { return true; }
// Style 1 draws stones 1, 4, ..., 43 except 19, which makes 14 stones.
bool EveryThirdFromOne(int i) { return i % 3 == 1 && i != 19; }
void GreyToTan(int i, unsigned char rgb[3])
{
    // For stones 0..44, every channel of the three colour ramps stays within 0..255; stone 44 here
    // is 226, 182, 138.
    rgb[0] = static_cast<unsigned char>(4 * i + 50);
    rgb[1] = static_cast<unsigned char>(3 * i + 50);
    rgb[2] = static_cast<unsigned char>(2 * i + 50);
}
void DarkGreen(int i, unsigned char rgb[3])
{
    rgb[0] = static_cast<unsigned char>(3 * i);
    rgb[1] = static_cast<unsigned char>(4 * i);
    rgb[2] = static_cast<unsigned char>(3 * i);
}
void PaleToPurple(int i, unsigned char rgb[3])
{
    rgb[0] = static_cast<unsigned char>(200 - 3 * i);
    rgb[1] = static_cast<unsigned char>(200 - 4 * i);
    rgb[2] = static_cast<unsigned char>(180 - 2 * i);
}
// Style 0 moves stones 0..9 by -5 and stones 31..44 by +3. Style 2 moves stones 0, 3, 6, ... by
// -12.
float Style0Shift(int i) { return i < 10 ? -5.0f : i > 30 ? 3.0f : 0.0f; }
float NoShift(int) { return 0.0f; }
float Style2Shift(int i) { return i % 3 == 0 ? -12.0f : 0.0f; }

const PebbleStyle kStyles[kPebbleStyles] = {
    {{0.5f, 0.5f, 0.5f}, AllStones, GreyToTan, Style0Shift},
    {{0.5f, 0.5f, 0.5f}, EveryThirdFromOne, DarkGreen, NoShift},
    {{0.5f, 0.5f, 0.5f}, AllStones, GreyToTan, Style2Shift},
    {{0.5f, 0.6f, 0.6f}, AllStones, PaleToPurple, NoShift},
};

} // namespace

const PebbleStyle& PebbleStyleOf(int style)
{
    // Any other style falls back to style 0.
    return kStyles[style < 0 || style >= kPebbleStyles ? 0 : style];
}

CPebbleRow::CPebbleRow() : m_vertexScale(200), m_styleLists{0, 0, 0, 0} {}

CPebbleRow::~CPebbleRow() = default;

GLuint CPebbleRow::BuildLists()
{
    m_styleLists[0] = BuildStyleList0();
    m_styleLists[1] = BuildStyleList1();
    m_styleLists[2] = BuildStyleList2();
    m_styleLists[3] = BuildStyleList3();
    return m_styleLists[3];
}

GLuint CPebbleRow::BuildStyleList0() { return BuildStyleList(0); }
GLuint CPebbleRow::BuildStyleList1() { return BuildStyleList(1); }
GLuint CPebbleRow::BuildStyleList2() { return BuildStyleList(2); }
GLuint CPebbleRow::BuildStyleList3() { return BuildStyleList(3); }

GLuint CPebbleRow::BuildStyleList(int style)
{
    const PebbleStyle& s = kStyles[style];
    return CompilePlantList("pebble row", [&] {
        // The scale is compiled into the list, so each call scales the current matrix. The
        // per-stone push and pop keep one stone's shift from reaching the next.
        glScalef(s.scale[0], s.scale[1], s.scale[2]);
        for (int i = 0; i < kPebbleStones; ++i) {
            if (!s.drawn(i))
                continue;
            glPushMatrix();
            const float shift = s.shiftZ(i);
            if (shift != 0.0f)
                glTranslatef(0.0f, 0.0f, shift);
            unsigned char rgb[3];
            s.color(i, rgb);
            glColor3ub(rgb[0], rgb[1], rgb[2]);
            DrawStone(i);
            glPopMatrix();
        }
    });
}

void CPebbleRow::Draw(int style)
{
    gls::PushMatrix();
    gls::Translatef(0.0f, 0.9f, 0.0f);
    gls::Rotatef(-91.0f, 1.0f, 0.0f, 0.0f);
    gls::Rotatef(16.0f, 0.0f, 1.0f, 0.0f);
    gls::Rotatef(-93.0f, 0.0f, 0.0f, 1.0f);
    if (style >= 0 && style < kPebbleStyles && m_styleLists[style] != 0)
        gls::CallList(m_styleLists[style]);
    // Popping the matrix does not restore the colour, so white is set here; otherwise the last
    // stone's colour would carry on.
    gls::Color3f(1.0f, 1.0f, 1.0f);
    gls::PopMatrix();
}

void CPebbleRow::EmitStoneVertex(int stone, int ring, int point)
{
    const float s = static_cast<float>(m_vertexScale);
    const float* n = g_pebbleNormals[PebbleNormalIndex(ring, point)];
    const float* t = g_pebbleTexCoords[PebbleTexCoordIndex(ring, point)];
    const float* p = g_pebbleVertices[146 * stone + PebblePositionIndex(ring, point)];
    // The normal and texture coordinate go first because the vertex takes the current ones. Only
    // positions are scaled by m_vertexScale.
    gls::Normal3f(n[0], n[1], n[2]);
    gls::TexCoord2f(t[0], t[1]);
    gls::Vertex3f(s * p[0], s * p[1], s * p[2]);
}

void CPebbleRow::DrawStone(int stone)
{
    if (stone < 0 || stone >= kPebbleStones)
        return;
    // Seven side strips of 19 point pairs give 266 vertices. The caps, which pair point m with
    // point 17 - m, add 36 more.
    for (int r = 0; r < 7; ++r) {
        gls::Begin(GL_QUAD_STRIP);
        for (int k = 0; k <= 18; ++k) {
            EmitStoneVertex(stone, r, k);
            EmitStoneVertex(stone, r + 1, k);
        }
        gls::End();
    }
    // The end caps zig-zag across their rings instead of meeting the poles.
    for (int ring : {0, 7}) {
        gls::Begin(GL_QUAD_STRIP);
        for (int m = 0; m <= 8; ++m) {
            EmitStoneVertex(stone, ring, m);
            EmitStoneVertex(stone, ring, 17 - m);
        }
        gls::End();
    }
}
