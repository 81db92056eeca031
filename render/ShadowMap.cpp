// The driver check at start-up and the shadow depth map.
#include "app/AquariumView.h"
#include "app/Settings.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"
#include "render/GLSink.h"

#include <GL/glu.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

GLuint g_shadowTexture = 0;
GLuint g_shadowFramebuffer = 0;
GLuint g_shadowDepthBuffer = 0;
const float g_lightPosition[3] = {0.0f, 63.0f, 117.0f};

namespace {

[[noreturn]] void EndForMissingDriverFeature(const char* text)
{
    ShowMessageBox(text, "Tidelume");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    SoundClose();
    std::exit(0);
}

// Takes the models' drawing calls while installed, and drops them.
class CUnseenPass : public CGLRecorder {
public:
    CUnseenPass() : m_previous(g_glRecorder) { g_glRecorder = this; }
    ~CUnseenPass() override { g_glRecorder = m_previous; }
    CUnseenPass(const CUnseenPass&) = delete;
    CUnseenPass& operator=(const CUnseenPass&) = delete;

    void Begin(GLenum) override {}
    void End() override {}
    void Vertex(float, float, float) override {}
    void Normal(float, float, float) override {}
    void TexCoord(float, float) override {}
    void MultiTexCoord(GLenum, float, float) override {}
    void Color(float, float, float, float) override {}
    void PushMatrix() override {}
    void PopMatrix() override {}
    void LoadIdentity() override {}
    void Translate(float, float, float) override {}
    void Rotate(float, float, float, float) override {}
    void Scale(float, float, float) override {}
    void MultMatrix(const float*) override {}
    void CallList(GLuint) override {}
    void BindTexture(GLuint) override {}

private:
    CGLRecorder* m_previous;
};

} // namespace

int MaxShadowSizeFor(int maxTextureSize, int maxRenderbufferSize)
{
    int size = maxTextureSize;
    if (maxRenderbufferSize < size)
        size = maxRenderbufferSize;
    if (size > 2048)
        size = 2048;
    return size < 1 ? 1 : size;
}

void CAquariumView::InitShadowMapping()
{
    // GLEW's availability flags stand in for the extension loader's.
    if (!GLEW_VERSION_1_4 && !GLEW_ARB_shadow)
        EndForMissingDriverFeature("Neither OpenGL 1.4 nor GL_ARB_shadow extension is available!");
    if (GLEW_ARB_shadow_ambient)
        m_hasShadowAmbient = true;
    if (GLEW_ARB_texture_non_power_of_two)
        m_hasNpotTextures = true;
    if (!GLEW_EXT_framebuffer_object)
        EndForMissingDriverFeature("GL_EXT_framebuffer_object extension is unavailable!");

    GLint maxTexture = 0;
    GLint maxRenderbuffer = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE_EXT, &maxRenderbuffer);
    g_maxShadowSize = MaxShadowSizeFor(maxTexture, maxRenderbuffer);

    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    glEnable(GL_LIGHT0);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    glGenTextures(1, &g_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, g_shadowTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_DEPTH_TEXTURE_MODE_ARB, GL_INTENSITY);
    if (m_hasShadowAmbient)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FAIL_VALUE_ARB, 0.5f);

    for (GLenum coord : {GL_S, GL_T, GL_R, GL_Q})
        glTexGeni(coord, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);

    glGenFramebuffersEXT(1, &g_shadowFramebuffer);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, g_shadowFramebuffer);
    glGenRenderbuffersEXT(1, &g_shadowDepthBuffer);
    glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, g_shadowDepthBuffer);
    // Nothing is ever drawn into this framebuffer (the shadow pass renders
    // into the window's and copies its depth): a depth attachment of the
    // smallest size answers the driver check as well as one of 2048 x 2048,
    // whose 16 MB a software renderer would clear before the first frame.
    glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT24, 1, 1);
    glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                                 g_shadowDepthBuffer);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) != GL_FRAMEBUFFER_COMPLETE_EXT)
        std::fprintf(stderr, "FBO Error!\n");
    // Once the check has run, the depth storage goes back.
    glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT24, 0, 0);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    // The window framebuffer's own draw and read buffers: the settings above
    // belonged to the framebuffer object.
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);

    // The pass itself waits for the window's size (RunStartupShadowPass).
    m_startupShadowPassDue = true;
}

void CAquariumView::RunStartupShadowPass(bool resized)
{
    if (!m_startupShadowPassDue)
        return;
    m_startupShadowPassDue = false;
    RenderShadowPass(!resized);
}

void CAquariumView::RenderShadowPass(bool keepDepth)
{
    LoadCameraFrustum(g_windowSize[0], g_windowSize[1]);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (g_settings.m_showShadow)
        gluLookAt(g_lightPosition[0], g_lightPosition[1], g_lightPosition[2], 0.0, 0.0, 0.0, 0.0,
                  1.0, 0.0);
    glViewport(0, 0, g_shadowMapSize[0], g_shadowMapSize[1]);
    glClear(GL_DEPTH_BUFFER_BIT);

    glShadeModel(GL_FLAT);
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_NORMALIZE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.0f, 0.0f);

    if (g_settings.m_showShadow && !keepDepth) {
        // The fish, bubbles and backdrop take their step; their drawing goes
        // nowhere.
        CUnseenPass unseen;
        RenderScene(false);
    } else if (g_settings.m_showShadow) {
        RenderScene(false);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, 0, 0, g_shadowMapSize[0],
                         g_shadowMapSize[1], 0);
    }

    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}
