// Help overlay and outline text.
#include "app/AquariumView.h"
#include "platform/OutlineFont.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

GLuint g_fontListBase = 0;
int g_helpFrameCount = 0;

namespace {

constexpr int kHelpFrames = 100;

// Glyph lists are compiled as characters are first printed.
COutlineFontLists g_outlineFont;

struct HelpLine {
    float dx;
    float dy;
    const char* text;
};

constexpr HelpLine kHelpLines[] = {
    {-9.0f, 5.0f, "Tidelume Screensaver 1.1"},
    {-5.0f, 3.0f, "[F1]: Help"},
    {-5.0f, 2.0f, "[F2]: Feed  cursor"},
    {-5.0f, 1.0f, "[F3]: Ripple  cursor"},
    {-5.0f, 0.0f, "[F4]: Hide  cursor"},
    {-5.0f, -1.0f, "[Right Click]: Toolbar popup"},
    {-5.0f, -2.0f, "[ESC]: Exit"},
};

} // namespace

void CAquariumView::CreateOutlineFont()
{
    g_fontListBase = glGenLists(256);
    if (g_fontListBase == 0) {
        std::fprintf(stderr, "tidelume: no display lists for the outline font\n");
        return;
    }
    // Lists 0..254 hold glyphs; 255 stays empty.
    if (!g_outlineFont.Open(g_fontListBase, 255, 0.2f)) {
        std::fprintf(stderr, "tidelume: no TrueType face for the outline font\n");
        return;
    }
    // The overlay's characters now, so the face and its outlines can go
    // before the scene is built; the heap they leave is reused.
    for (const HelpLine& line : kHelpLines)
        g_outlineFont.Prepare(reinterpret_cast<const unsigned char*>(line.text),
                              std::strlen(line.text));
    g_outlineFont.Release();
}

void CAquariumView::PrintGLText(const char* format, ...)
{
    if (!format || g_fontListBase == 0)
        return;
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const size_t length = std::strlen(text);
    g_outlineFont.Prepare(reinterpret_cast<const unsigned char*>(text), length);
    // The glyph lists scale their geometry to one unit per em; normalising
    // keeps the lit faces' normals at unit length.
    glPushAttrib(GL_LIST_BIT | GL_ENABLE_BIT);
    glEnable(GL_NORMALIZE);
    glListBase(g_fontListBase);
    glCallLists(static_cast<GLsizei>(length), GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}

bool CAquariumView::CountHelpFrame()
{
    if (m_showHelp)
        ++g_helpFrameCount;
    if (g_helpFrameCount > kHelpFrames) {
        m_showHelp = false;
        g_helpFrameCount = 0;
    }
    return m_showHelp;
}

void CAquariumView::DrawHelpOverlay()
{
    if (!CountHelpFrame())
        return;
    for (const HelpLine& line : kHelpLines) {
        glPushMatrix();
        glTranslatef(g_eyePosition[0] + line.dx, g_eyePosition[1] + line.dy,
                     g_eyePosition[2] - 60.0f);
        PrintGLText("%s", line.text);
        glPopMatrix();
    }
}
