/*
 * Writes the floor's height field into g_floorVertices and compiles it into one display list that
 * Draw replays. Setup checks the size and writes the initial relief. SetStyle rewrites the heights
 * for a scene style and recompiles. Both go through WriteFloorRelief and then CompileGrid, whose
 * list records DrawGrid, so the list holds the table as it was at compile time.
 */
#include "render/FloorGrid.h"

#include "platform/MessageBox.h"
#include "render/GLSink.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

float g_floorVertices[kFloorTableRows][kFloorTableColumns][3];

bool FloorGridFits(int width, int depth)
{
    // depth may be one more than the column count because each row gets only depth - 1 vertices, j
    // = 0..depth-2.
    return width >= 1 && width <= kFloorTableRows && depth >= 1 &&
           depth - 1 <= kFloorTableColumns;
}

float FloorReliefHeight(int relief, int i, int j, int depth, int reliefScale)
{
    // The amplitude shrinks linearly toward the front. With depth 100 and reliefScale 5, s = 0.1,
    // so a is 10 at j = 0 and 0.2 at j = 98. Heights depend on i + j, so the ridges run
    // diagonally.
    const float s = 2.0f * static_cast<float>(reliefScale) / static_cast<float>(depth);
    const float a = s * static_cast<float>(depth - j);
    const double k = i + j;
    switch (relief) {
    case kInitialRelief:
        // The initial relief is flat over the last 47 vertices of each row; for depth 100 that is
        // from j = 53 on.
        return j < depth - 47 ? static_cast<float>(std::cos(k * 0.125) * a) : 0.0f;
    case 1:
        return static_cast<float>(std::sin(k * 0.0625) * a);
    case 2:
        return static_cast<float>(std::sin(k * 0.1) * a);
    case 3:
        return static_cast<float>(std::fabs(std::cos(k * 0.05)) * a);
    default:
        return 0.0f;
    }
}

void WriteFloorRelief(int relief, int width, int depth, int reliefScale)
{
    if (relief != kInitialRelief && (relief < 0 || relief > 3))
        return;
    if (!FloorGridFits(width, depth))
        return;
    for (int i = 0; i < width; ++i)
        for (int j = 0; j <= depth - 2; ++j) {
            float* v = g_floorVertices[i][j];
            // x is centred on the floor (width 5 gives -2..2), and z runs from -depth at j = 0 to
            // -2 at the last vertex.
            v[0] = static_cast<float>(i - width / 2);
            v[1] = FloorReliefHeight(relief, i, j, depth, reliefScale);
            v[2] = static_cast<float>(j - depth);
        }
}

void CFloorGrid::Setup(int width, int depth, int reliefScale)
{
    const bool fits = FloorGridFits(width, depth);
    if (!fits || static_cast<std::int64_t>(width) * depth > 1000000)
        ShowMessageBox("MAP SIZE ERROR");
    if (!fits)
        return;
    m_width = width;
    m_depth = depth;
    m_reliefScale = reliefScale;
    WriteFloorRelief(kInitialRelief, m_width, m_depth, m_reliefScale);
    CompileGrid();
}

void CFloorGrid::SetStyle(int style)
{
    if (style == m_style)
        return;
    m_style = style;
    WriteFloorRelief(style, m_width, m_depth, m_reliefScale);
    CompileGrid();
}

void CFloorGrid::CompileGrid()
{
    // One list name for the grid's lifetime: recompiling replaces its content.
    if (m_listId == 0)
        m_listId = glGenLists(1);
    // On failure the message is printed once per process, not once per grid, and Draw skips the
    // missing list.
    if (m_listId == 0) {
        static bool reported = false;
        if (!reported)
            std::fprintf(stderr, "floor grid: no display list could be made; the floor is not drawn\n");
        reported = true;
        return;
    }
    glNewList(m_listId, GL_COMPILE);
    DrawGrid();
    glEndList();
}

void CFloorGrid::DrawGrid()
{
    switch (m_style) {
    case 0: gls::Color3f(1.0f, 1.0f, 1.0f); break;
    case 1: gls::Color3f(0.0f, 0.0f, 1.0f); break;
    case 2: gls::Color3f(1.0f, 0.0f, 1.0f); break;
    case 3: gls::Color3f(0.0f, 1.0f, 1.0f); break;
    default: break;
    }
    if (m_gridTexture != 0)
        gls::BindTexture2D(m_gridTexture);
    const float w = static_cast<float>(m_width), d = static_cast<float>(m_depth);
    // Each strip joins row i to row i + 1, so width rows give width - 1 strips. The texture
    // coordinates are u = i / width and v = j / depth.
    for (int i = 0; i <= m_width - 2; ++i) {
        gls::Begin(GL_QUAD_STRIP);
        for (int j = 0; j <= m_depth - 2; ++j) {
            const float v = static_cast<float>(j) / d;
            // The floor's picture lives on texture unit 1, which needs its own
            // coordinates; unit 0 keeps the ones the grid always had.
            const float u0 = static_cast<float>(i) / w, u1 = static_cast<float>(i + 1) / w;
            gls::TexCoord2f(u0, v);
            gls::MultiTexCoord2f(GL_TEXTURE1, u0, v);
            gls::Vertex3fv(g_floorVertices[i][j]);
            gls::TexCoord2f(u1, v);
            gls::MultiTexCoord2f(GL_TEXTURE1, u1, v);
            gls::Vertex3fv(g_floorVertices[i + 1][j]);
        }
        gls::End();
    }
    gls::Color3f(1.0f, 1.0f, 1.0f);
}

void CFloorGrid::Draw()
{
    if (m_listId != 0)
        gls::CallList(m_listId);
    if (g_glRecorder || !GLEW_VERSION_1_3)
        return;
    // The active unit is read and restored, so switching unit 1 off leaves the caller's selection
    // as it was. This step is skipped without OpenGL 1.3 or while g_glRecorder is set.
    GLint active = GL_TEXTURE0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glActiveTexture(GL_TEXTURE1);
    glDisable(GL_TEXTURE_2D);
    glActiveTexture(static_cast<GLenum>(active));
}
