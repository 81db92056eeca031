/*
 * Caches a still run of drawing as an image of the frame and lays it back in later frames. A
 * caller passes Begin a key holding everything the run depends on. Begin answers Direct (draw as
 * usual), Build (draw into an off-screen target, then call EndBuild) or Reuse (the stored image
 * still holds, for Composite to draw). A build happens only when the same key came on the previous
 * call, and at most once per frame across all layers; NewFrame resets that count and sets the
 * frame size. EndBuild keeps the covered part as colour and depth textures, a list of covered tile
 * runs and the GL state the run left; Composite redraws those runs through a shader that writes
 * both colour and depth.
 */
#include "render/StaticLayer.h"

#include <cstring>
#include <vector>

namespace {

bool s_enabled = true;
GLuint s_program = 0;
GLint s_originUniform = -1;
// Once set, no program or scratch target is tried again until ReleaseShared clears it.
bool s_programFailed = false;
// Caps builds at one per frame across all layers; NewFrame zeroes it.
int s_buildsThisFrame = 0;
// Set by NewFrame. It is added to every key, so a resize forces a rebuild, and it is also the
// scratch size and the scale for normalised device coordinates.
int s_frameWidth = 0;
int s_frameHeight = 0;

// Texture units of the fixed pipeline the scene uses; the image's own two
// textures sit on units above them so nothing the scene binds is touched.
constexpr int kSceneUnits = CStaticLayer::ExitState::kUnits;
constexpr GLenum kColourUnit = GL_TEXTURE3;
constexpr GLenum kDepthUnit = GL_TEXTURE4;
// The side of the squares the image is laid down in.
constexpr int kTile = 32;

// Vertices pass straight through as clip coordinates, so Composite gives normalised device
// coordinates directly.
const char* const kVertexShader = R"(#version 130
void main() { gl_Position = gl_Vertex; }
)";

// The image is read texel for pixel; a pixel the run never covered leaves
// the frame, its depth included, as it was.
const char* const kFragmentShader = R"(#version 130
uniform sampler2D colourImage;
uniform sampler2D depthImage;
uniform ivec2 origin;
void main()
{
    ivec2 at = ivec2(gl_FragCoord.xy) - origin;
    vec4 c = texelFetch(colourImage, at, 0);
    if (c.a == 0.0)
        discard;
    gl_FragColor = c;
    gl_FragDepth = texelFetch(depthImage, at, 0).r;
}
)";

GLuint CompileShader(GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    // A failed shader yields 0, which EnsureProgram treats as a failed program.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

using ExitState = CStaticLayer::ExitState;

// Records what the run's drawing leaves current, so a Reuse leaves GL as drawing the run would
// have.
void ReadExitState(ExitState& s)
{
    glGetFloatv(GL_CURRENT_COLOR, s.colour);
    glGetFloatv(GL_CURRENT_NORMAL, s.normal);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeUnit);
    for (int u = 0; u < kSceneUnits; ++u) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + u));
        // The current texture coordinate is per active unit, hence the switch before each read;
        // the caller's unit is put back afterwards.
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, s.texCoords[u]);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.bindings[u]);
        s.textured[u] = glIsEnabled(GL_TEXTURE_2D);
    }
    glActiveTexture(static_cast<GLenum>(s.activeUnit));
}

void WriteExitState(const ExitState& s)
{
    for (int u = 0; u < kSceneUnits; ++u) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + u));
        glMultiTexCoord4fv(static_cast<GLenum>(GL_TEXTURE0 + u), s.texCoords[u]);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(s.bindings[u]));
        s.textured[u] ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);
    }
    glActiveTexture(static_cast<GLenum>(s.activeUnit));
    glColor4fv(s.colour);
    glNormal3fv(s.normal);
}

// Nearest filtering, clamping and no mipmaps: the shader reads one texel per pixel.
void MakeImageTexture(GLuint* texture)
{
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The off-screen target a build draws into: window-sized, alive only while
// one run is being made.
struct Scratch {
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;

    // Leaves the framebuffer bound, so the caller's drawing goes into the scratch target. The
    // textures are bound on whatever unit is active, which Begin sets to the image's colour unit.
    bool Make(int width, int height)
    {
        MakeImageTexture(&colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        MakeImageTexture(&depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    // Deletes only the names that were made and zeroes them, so it may run after a failed Make or
    // twice.
    void Free()
    {
        if (framebuffer)
            glDeleteFramebuffers(1, &framebuffer);
        if (colour)
            glDeleteTextures(1, &colour);
        if (depth)
            glDeleteTextures(1, &depth);
        framebuffer = colour = depth = 0;
    }
};

Scratch s_scratch;
GLint s_savedActiveUnit = GL_TEXTURE0;

} // namespace

// ---- key ------------------------------------------------------------------------

void CStaticLayer::Key::Add(unsigned v)
{
    // Past kCapacity the value is dropped and the key is marked overflowed; Begin then neither
    // builds nor reuses.
    if (m_size >= kCapacity) {
        m_overflow = true;
        return;
    }
    m_values[m_size++] = v;
}

void CStaticLayer::Key::Add(int v)
{
    Add(static_cast<unsigned>(v));
}

void CStaticLayer::Key::Add(float v)
{
    // Floats enter by bit pattern: 0.0 and -0.0 give different keys.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Add(static_cast<unsigned>(bits));
}

void CStaticLayer::Key::Add(const float* v, int n)
{
    for (int i = 0; i < n; ++i)
        Add(v[i]);
}

bool CStaticLayer::Key::operator==(const Key& other) const
{
    // Only the first m_size values are compared, so slots beyond them never matter.
    return m_size == other.m_size && m_overflow == other.m_overflow &&
           std::memcmp(m_values, other.m_values, sizeof(m_values[0]) * static_cast<size_t>(m_size)) == 0;
}

// ---- layer ----------------------------------------------------------------------

void CStaticLayer::SetEnabled(bool on)
{
    s_enabled = on;
}

bool CStaticLayer::Enabled()
{
    return s_enabled;
}

void CStaticLayer::NewFrame(int width, int height)
{
    s_buildsThisFrame = 0;
    s_frameWidth = width;
    s_frameHeight = height;
}

CStaticLayer::~CStaticLayer() = default;

void CStaticLayer::Release()
{
    ReleaseImage();
    // Forgetting the last key means the next Begin cannot count as steady, so a build needs two
    // more calls with one key.
    m_haveLastKey = false;
}

void CStaticLayer::ReleaseImage()
{
    if (m_colour)
        glDeleteTextures(1, &m_colour);
    if (m_depth)
        glDeleteTextures(1, &m_depth);
    m_colour = m_depth = 0;
    m_runs.clear();
    m_valid = false;
    m_rect[0] = m_rect[1] = m_rect[2] = m_rect[3] = 0;
}

void CStaticLayer::ReleaseShared()
{
    if (s_program)
        glDeleteProgram(s_program);
    s_program = 0;
    s_originUniform = -1;
    s_programFailed = false;
    s_scratch.Free();
}

bool CStaticLayer::EnsureProgram()
{
    if (s_program)
        return true;
    // texelFetch and #version 130 need OpenGL 3.0. A failure is remembered, so compiling is not
    // retried every frame.
    if (s_programFailed || !GLEW_VERSION_3_0)
        return false;
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    GLint linked = GL_FALSE;
    if (vs && fs) {
        s_program = glCreateProgram();
        glAttachShader(s_program, vs);
        glAttachShader(s_program, fs);
        glLinkProgram(s_program);
        glGetProgramiv(s_program, GL_LINK_STATUS, &linked);
    }
    if (vs)
        glDeleteShader(vs);
    if (fs)
        glDeleteShader(fs);
    if (!linked) {
        if (s_program)
            glDeleteProgram(s_program);
        s_program = 0;
        s_programFailed = true;
        return false;
    }
    // glUniform acts on the current program, so it is switched to here and the caller's program is
    // put back.
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    glUseProgram(s_program);
    glUniform1i(glGetUniformLocation(s_program, "colourImage"), kColourUnit - GL_TEXTURE0);
    glUniform1i(glGetUniformLocation(s_program, "depthImage"), kDepthUnit - GL_TEXTURE0);
    s_originUniform = glGetUniformLocation(s_program, "origin");
    glUseProgram(static_cast<GLuint>(current));
    return true;
}

CStaticLayer::Step CStaticLayer::Begin(Key& key)
{
    if (!s_enabled)
        return Step::Direct;
    // The frame size joins the caller's key, so every layer's image is dropped on a resize.
    key.Add(s_frameWidth);
    key.Add(s_frameHeight);
    if (key.Overflowed() || s_frameWidth <= 0 || s_frameHeight <= 0) {
        m_haveLastKey = false;
        return Step::Direct;
    }

    // The stored exit state is written so that later drawing starts from what the run would have
    // left.
    if (m_valid && key == m_lastKey) {
        WriteExitState(m_exit);
        return Step::Reuse;
    }
    // Example: key K is new this frame, so the run is drawn Direct and K is stored. Next frame K
    // comes again, is steady and gives Build; the frame after gives Reuse. A key that changes
    // every frame always draws directly and never pays for a build.
    const bool steady = m_haveLastKey && key == m_lastKey;
    m_lastKey = key;
    m_haveLastKey = true;
    // An image made under another key is dropped even when no build follows.
    if (m_valid)
        ReleaseImage();
    // Once one layer has built this frame, the others draw directly; their key is already stored,
    // so they can build next frame.
    if (!steady || s_buildsThisFrame > 0 || !EnsureProgram())
        return Step::Direct;
    ++s_buildsThisFrame;

    // What is read back here is read once per image made, never per frame.
    const int width = s_frameWidth;
    const int height = s_frameHeight;
    // The scratch textures are made on the image's colour unit, leaving the scene units' bindings
    // alone; the caller's unit is put back on both paths.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &s_savedActiveUnit);
    glActiveTexture(kColourUnit);
    if (!s_scratch.Make(width, height)) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        s_scratch.Free();
        glActiveTexture(static_cast<GLenum>(s_savedActiveUnit));
        // A target that cannot be completed ends building for good, as a failed program does.
        s_programFailed = true;
        return Step::Direct;
    }
    glActiveTexture(static_cast<GLenum>(s_savedActiveUnit));
    // EndBuild and Composite put the blend back, and Composite switches smoothing and culling off
    // and back on, without reading GL again.
    glGetIntegerv(GL_BLEND_SRC_RGB, &m_blend[0]);
    glGetIntegerv(GL_BLEND_DST_RGB, &m_blend[1]);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &m_blend[2]);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &m_blend[3]);
    m_smooth = glIsEnabled(GL_POLYGON_SMOOTH);
    m_cull = glIsEnabled(GL_CULL_FACE);

    GLfloat clearColour[4];
    GLfloat clearDepth = 1.0f;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &clearDepth);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    // Transparent black at depth 1, with no scissor, so every pixel starts uncovered and any
    // nonzero alpha afterwards marks what the run drew.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    glClearDepth(clearDepth);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
    // Colour as the scene blends it; coverage gathered as 1 - product of (1 - a).
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Over transparent black, SRC_ALPHA leaves the colour premultiplied by coverage, which is why
    // Composite blends with ONE.
    return Step::Build;
}

void CStaticLayer::EndBuild()
{
    // Read before anything here changes state, so it holds what the run itself left.
    ReadExitState(m_exit);
    glBlendFuncSeparate(static_cast<GLenum>(m_blend[0]), static_cast<GLenum>(m_blend[1]),
                        static_cast<GLenum>(m_blend[2]), static_cast<GLenum>(m_blend[3]));

    // Keep only the rectangle the run covers.
    const int vx = 0, vy = 0;
    const int vw = s_frameWidth, vh = s_frameHeight;
    std::vector<unsigned char> alpha(static_cast<size_t>(vw) * static_cast<size_t>(vh));
    GLint packAlignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &packAlignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The scratch framebuffer is still bound, so this reads the run's own alpha, one byte per
    // pixel.
    glReadPixels(vx, vy, vw, vh, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    glPixelStorei(GL_PACK_ALIGNMENT, packAlignment);
    // This is the bounding box of nonzero alpha; x1 stays -1 when the run covered nothing.
    int x0 = vw, y0 = vh, x1 = -1, y1 = -1;
    for (int y = 0; y < vh; ++y) {
        const unsigned char* row = alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(vw);
        for (int x = 0; x < vw; ++x) {
            if (row[x] == 0)
                continue;
            if (x < x0)
                x0 = x;
            if (x > x1)
                x1 = x;
            if (y < y0)
                y0 = y;
            y1 = y;
        }
    }

    m_runs.clear();
    if (x1 >= 0) {
        // Covered tiles, joined into runs along each row of tiles.
        for (int ty = y0; ty <= y1; ty += kTile) {
            const int tyEnd = ty + kTile - 1 < y1 ? ty + kTile - 1 : y1;
            int runStart = -1;
            // tx goes one tile past x1, where covered stays false, so a run reaching the right
            // edge is closed. Example: with x0 = 5 and x1 = 70, tx is 5, 37, 69, then 101. If all
            // three tiles are covered, tx = 101 closes the run as {5, ty, 71, tyEnd + 1}.
            for (int tx = x0; tx <= x1 + kTile; tx += kTile) {
                bool covered = false;
                for (int y = ty; tx <= x1 && y <= tyEnd && !covered; ++y) {
                    const unsigned char* row =
                        alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(vw);
                    const int txEnd = tx + kTile - 1 < x1 ? tx + kTile - 1 : x1;
                    for (int x = tx; x <= txEnd; ++x)
                        if (row[x] != 0) {
                            covered = true;
                            break;
                        }
                }
                if (covered && runStart < 0)
                    runStart = tx;
                if (!covered && runStart >= 0) {
                    const int runEnd = tx - 1 < x1 ? tx - 1 : x1;
                    // Each run is four ints: left, bottom, right and top, with right and top
                    // exclusive.
                    m_runs.insert(m_runs.end(),
                                  {vx + runStart, vy + ty, vx + runEnd + 1, vy + tyEnd + 1});
                    runStart = -1;
                }
            }
        }
        m_rect[0] = vx + x0;
        m_rect[1] = vy + y0;
        m_rect[2] = x1 - x0 + 1;
        m_rect[3] = y1 - y0 + 1;
        // Only the bounding rectangle is copied; the shader indexes it by subtracting m_rect's
        // corner.
        glActiveTexture(kColourUnit);
        MakeImageTexture(&m_colour);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_rect[0], m_rect[1], m_rect[2], m_rect[3], 0);
        glActiveTexture(kDepthUnit);
        MakeImageTexture(&m_depth);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, m_rect[0], m_rect[1], m_rect[2],
                         m_rect[3], 0);
        glActiveTexture(static_cast<GLenum>(m_exit.activeUnit));
    } else {
        // An empty run still counts as made: Composite then draws nothing and the key keeps
        // holding.
        m_rect[0] = m_rect[1] = m_rect[2] = m_rect[3] = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    s_scratch.Free();
    m_valid = true;
    ++m_imagesMade;
}

void CStaticLayer::Composite()
{
    // Nothing covered, or no program, draws nothing.
    if (m_rect[2] <= 0 || m_rect[3] <= 0 || !s_program)
        return;
    // The state the run is drawn under is known from when the image was
    // made (its key has held since): nothing is read back.
    if (m_smooth)
        glDisable(GL_POLYGON_SMOOTH);
    if (m_cull)
        glDisable(GL_CULL_FACE);

    glUseProgram(s_program);
    glUniform2i(s_originUniform, m_rect[0], m_rect[1]);
    glActiveTexture(kColourUnit);
    glBindTexture(GL_TEXTURE_2D, m_colour);
    glActiveTexture(kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, m_depth);
    // The colour is premultiplied, and coverage combines as 1 - (1 - a)(1 - b), as it was
    // gathered.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The rectangle in normalised device coordinates.
    const auto ndcX = [](int x) {
        // Example: x = 200 in an 800-wide frame gives -0.5.
        return -1.0f + 2.0f * static_cast<float>(x) / static_cast<float>(s_frameWidth);
    };
    const auto ndcY = [](int y) {
        return -1.0f + 2.0f * static_cast<float>(y) / static_cast<float>(s_frameHeight);
    };
    glBegin(GL_QUADS);
    for (size_t i = 0; i + 3 < m_runs.size(); i += 4) {
        const float x0 = ndcX(m_runs[i]), y0 = ndcY(m_runs[i + 1]);
        const float x1 = ndcX(m_runs[i + 2]), y1 = ndcY(m_runs[i + 3]);
        glVertex2f(x0, y0);
        glVertex2f(x1, y0);
        glVertex2f(x1, y1);
        glVertex2f(x0, y1);
    }
    glEnd();

    glUseProgram(0);
    glBlendFuncSeparate(static_cast<GLenum>(m_blend[0]), static_cast<GLenum>(m_blend[1]),
                        static_cast<GLenum>(m_blend[2]), static_cast<GLenum>(m_blend[3]));
    // The unit the run left active, matching the exit state written by Begin.
    glActiveTexture(static_cast<GLenum>(m_exit.activeUnit));
    if (m_smooth)
        glEnable(GL_POLYGON_SMOOTH);
    if (m_cull)
        glEnable(GL_CULL_FACE);
}
