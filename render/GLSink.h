/*
 * Routes each immediate-mode call through an inline wrapper in gls that either forwards it to the
 * installed CGLRecorder or makes the real GL call. CGLRecorder is the abstract interface a test
 * sink implements, with one pure virtual per wrapped call. g_glRecorder is read afresh on every
 * call, so installing or removing a recorder takes effect at the next call. The array forms and
 * Color3f are folded into the recorder's single signatures.
 */
#pragma once
// Every immediate-mode call the models make goes through these wrappers, so a
// test can record what a model emits without a window: with no recorder
// installed they are the GL calls themselves (one predictable branch each).
#include <GL/glew.h>

// Every member is pure, so a recorder must handle each call; the virtual destructor lets a sink be
// deleted through this type.
class CGLRecorder {
public:
    virtual ~CGLRecorder() = default;
    virtual void Begin(GLenum mode) = 0;
    virtual void End() = 0;
    virtual void Vertex(float x, float y, float z) = 0;
    virtual void Normal(float x, float y, float z) = 0;
    virtual void TexCoord(float u, float v) = 0;
    virtual void MultiTexCoord(GLenum unit, float u, float v) = 0;
    virtual void Color(float r, float g, float b, float a) = 0;
    virtual void PushMatrix() = 0;
    virtual void PopMatrix() = 0;
    virtual void LoadIdentity() = 0;
    virtual void Translate(float x, float y, float z) = 0;
    virtual void Rotate(float degrees, float x, float y, float z) = 0;
    virtual void Scale(float x, float y, float z) = 0;
    virtual void MultMatrix(const float m[16]) = 0;
    virtual void CallList(GLuint list) = 0;
    virtual void BindTexture(GLuint texture) = 0;
};

// Installed by tests; null in the program.
extern CGLRecorder* g_glRecorder;

namespace gls {

// Both arms of each conditional are void expressions, which the conditional operator allows, so it
// acts as an if/else.
inline void Begin(GLenum mode) { g_glRecorder ? g_glRecorder->Begin(mode) : glBegin(mode); }
inline void End() { g_glRecorder ? g_glRecorder->End() : glEnd(); }
inline void Vertex3f(float x, float y, float z)
{
    g_glRecorder ? g_glRecorder->Vertex(x, y, z) : glVertex3f(x, y, z);
}
inline void Vertex3fv(const float* v)
{
    // Only the first three elements are read on the recorder path, the same three glVertex3fv
    // reads.
    g_glRecorder ? g_glRecorder->Vertex(v[0], v[1], v[2]) : glVertex3fv(v);
}
inline void Normal3f(float x, float y, float z)
{
    g_glRecorder ? g_glRecorder->Normal(x, y, z) : glNormal3f(x, y, z);
}
inline void Normal3fv(const float* n)
{
    g_glRecorder ? g_glRecorder->Normal(n[0], n[1], n[2]) : glNormal3fv(n);
}
inline void TexCoord2f(float u, float v)
{
    g_glRecorder ? g_glRecorder->TexCoord(u, v) : glTexCoord2f(u, v);
}
inline void TexCoord2fv(const float* t)
{
    g_glRecorder ? g_glRecorder->TexCoord(t[0], t[1]) : glTexCoord2fv(t);
}
// A texture coordinate for another texture unit; a context without the entry
// point (no multitexture) gets nothing.
inline void MultiTexCoord2f(GLenum unit, float u, float v)
{
    if (g_glRecorder)
        g_glRecorder->MultiTexCoord(unit, u, v);
    else if (glMultiTexCoord2f)
        glMultiTexCoord2f(unit, u, v);
}
inline void Color3f(float r, float g, float b)
{
    // The recorder sees alpha 1, the value glColor3f itself sets.
    g_glRecorder ? g_glRecorder->Color(r, g, b, 1.0f) : glColor3f(r, g, b);
}
inline void Color4f(float r, float g, float b, float a)
{
    g_glRecorder ? g_glRecorder->Color(r, g, b, a) : glColor4f(r, g, b, a);
}
inline void PushMatrix() { g_glRecorder ? g_glRecorder->PushMatrix() : glPushMatrix(); }
inline void PopMatrix() { g_glRecorder ? g_glRecorder->PopMatrix() : glPopMatrix(); }
inline void LoadIdentity() { g_glRecorder ? g_glRecorder->LoadIdentity() : glLoadIdentity(); }
inline void Translatef(float x, float y, float z)
{
    g_glRecorder ? g_glRecorder->Translate(x, y, z) : glTranslatef(x, y, z);
}
inline void Rotatef(float degrees, float x, float y, float z)
{
    g_glRecorder ? g_glRecorder->Rotate(degrees, x, y, z) : glRotatef(degrees, x, y, z);
}
inline void Scalef(float x, float y, float z)
{
    g_glRecorder ? g_glRecorder->Scale(x, y, z) : glScalef(x, y, z);
}
inline void MultMatrixf(const float* m)
{
    // The recorder gets the pointer and reads 16 floats from it, as glMultMatrixf does.
    g_glRecorder ? g_glRecorder->MultMatrix(m) : glMultMatrixf(m);
}
inline void CallList(GLuint list) { g_glRecorder ? g_glRecorder->CallList(list) : glCallList(list); }
inline void BindTexture2D(GLuint texture)
{
    // The recorder is given no target; GL_TEXTURE_2D is fixed only on the GL path.
    g_glRecorder ? g_glRecorder->BindTexture(texture) : glBindTexture(GL_TEXTURE_2D, texture);
}

} // namespace gls
