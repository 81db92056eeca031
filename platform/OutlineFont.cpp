/*
 * Finds a bold sans-serif font file through fontconfig and compiles extruded glyphs into OpenGL
 * display lists, one per character code, as they are needed. Open picks the file, loads the face
 * and clears the compiled flags, and Prepare must come after it. Prepare compiles only codes below
 * the list count that are not yet compiled, reloading the face if it was released. Each list draws
 * its glyph at the 64-point face size scaled to one unit per em, then moves the current position
 * right by the glyph's advance.
 */
#include "platform/OutlineFont.h"

#include <FTGL/ftgl.h>
#include <fontconfig/fontconfig.h>
#include <memory>

std::string FindBoldSansFontFile()
{
    std::string path;
    if (!FcInit())
        return path;
    // Tries DejaVu Sans bold first, then whatever bold sans-serif the configuration substitutes;
    // the first match that has a file path wins.
    for (const char* name : {"DejaVu Sans:bold", "sans-serif:bold"}) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
        if (!pattern)
            continue;
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        if (!match)
            continue;
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
        if (!path.empty())
            break;
    }
    return path;
}

namespace {

// Outlines are taken at a comfortable size and scaled down to one unit per em
// inside each list; small face sizes would quantise the outlines.
constexpr float kFaceSize = 64.0f;

} // namespace

struct COutlineFontLists::Face {
    std::unique_ptr<FTExtrudeFont> font;
};

COutlineFontLists::COutlineFontLists() = default;

COutlineFontLists::~COutlineFontLists()
{
    delete m_face;
}

bool COutlineFontLists::Open(GLuint base, int count, float extrusion)
{
    Release();
    m_count = 0;
    m_file = FindBoldSansFontFile();
    m_extrusion = extrusion;
    if (m_file.empty() || base == 0 || count < 1 || !LoadFace())
        return false;
    m_base = base;
    // A count of 300 gives lists only for codes 0 to 255.
    m_count = count < 256 ? count : 256;
    for (bool& compiled : m_compiled)
        compiled = false;
    return true;
}

bool COutlineFontLists::LoadFace()
{
    auto font = std::make_unique<FTExtrudeFont>(m_file.c_str());
    if (font->Error() || !font->FaceSize(static_cast<unsigned>(kFaceSize), 72))
        return false;
    // Depth is in face units, so an extrusion of 0.2 becomes 12.8 at size 64, which the list's
    // 1/64 scale turns back into 0.2 em.
    font->Depth(m_extrusion * kFaceSize);
    // Immediate geometry, so that it is captured by our own lists.
    font->UseDisplayList(false);
    m_face = new Face{std::move(font)};
    return true;
}

void COutlineFontLists::Release()
{
    delete m_face;
    m_face = nullptr;
}

void COutlineFontLists::Prepare(const unsigned char* text, size_t length)
{
    if (m_count == 0 || !text)
        return;
    for (size_t i = 0; i < length; ++i) {
        const int c = text[i];
        if (c >= m_count || m_compiled[c])
            continue;
        if (!m_face && !LoadFace()) {
            m_count = 0; // the face is gone: no further attempts
            return;
        }
        m_compiled[c] = true;
        const wchar_t glyph[2] = {static_cast<wchar_t>(c), 0};
        glNewList(m_base + static_cast<GLuint>(c), GL_COMPILE);
        // Code 0 compiles to an empty list.
        if (c != 0) {
            glScalef(1.0f / kFaceSize, 1.0f / kFaceSize, 1.0f / kFaceSize);
            const FTPoint advance = m_face->font->Render(glyph);
            // The advance is applied under the 1/64 scale, so an advance of 40 face units moves
            // 0.625 em; the scale-up that follows leaves only that translation in the matrix.
            glTranslatef(static_cast<float>(advance.X()), 0.0f, 0.0f);
            glScalef(kFaceSize, kFaceSize, kFaceSize);
        }
        glEndList();
    }
}
