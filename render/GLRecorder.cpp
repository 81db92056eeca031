/*
 * Records every immediate-mode call made through the gls wrappers and mirrors the modelview matrix
 * stack, so each recorded vertex also carries its transformed position. Constructing a sink
 * installs it as g_glRecorder and remembers the one it replaced, and destroying it puts that one
 * back, so sinks whose lifetimes overlap must be destroyed in reverse order of creation. Misuse of
 * blocks or the stack is counted in m_errors while the call is still recorded, and the query
 * methods read m_calls back.
 */
#include "render/GLRecorder.h"

#include <cmath>
#include <cstring>

CGLRecorder* g_glRecorder = nullptr;

namespace {

const std::array<float, 16> kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

} // namespace

// The stack starts as a single identity matrix, as GL's modelview stack does.
CRecordingSink::CRecordingSink() : m_stack{kIdentity}, m_previous(g_glRecorder)
{
    g_glRecorder = this;
}

CRecordingSink::~CRecordingSink()
{
    g_glRecorder = m_previous;
}

// Replaces the top matrix with top times m, both column-major (element 4 * column + row), summed
// in double and rounded once per element. As in GL, the newest transform reaches vertices first:
// Translate(1, 0, 0) then Scale(2, 2, 2) sends (1, 0, 0) to (2, 0, 0) and then to world (3, 0, 0).
void CRecordingSink::Multiply(const float m[16])
{
    std::array<float, 16>& top = m_stack.back();
    std::array<float, 16> out{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += static_cast<double>(top[4 * k + r]) * m[4 * c + k];
            out[4 * c + r] = static_cast<float>(sum);
        }
    top = out;
}

void CRecordingSink::Begin(GLenum mode)
{
    // A Begin inside an open block and an End outside one count as errors, but the call is still
    // recorded and the block flag is set as the call says.
    if (m_inBlock)
        ++m_errors;
    m_inBlock = true;
    GLCall call;
    call.op = GLOp::Begin;
    call.mode = mode;
    m_calls.push_back(call);
}

void CRecordingSink::End()
{
    if (!m_inBlock)
        ++m_errors;
    m_inBlock = false;
    GLCall call;
    call.op = GLOp::End;
    m_calls.push_back(call);
}

void CRecordingSink::Vertex(float x, float y, float z)
{
    if (!m_inBlock)
        ++m_errors;
    const std::array<float, 16>& m = m_stack.back();
    GLCall call;
    call.op = GLOp::Vertex;
    call.args = {x, y, z, 1.0f};
    for (int r = 0; r < 3; ++r)
        call.world[r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
    m_calls.push_back(call);
}

void CRecordingSink::Normal(float x, float y, float z)
{
    GLCall call;
    call.op = GLOp::Normal;
    call.args = {x, y, z, 0.0f};
    m_calls.push_back(call);
}

void CRecordingSink::TexCoord(float u, float v)
{
    GLCall call;
    call.op = GLOp::TexCoord;
    call.args = {u, v, 0.0f, 0.0f};
    m_calls.push_back(call);
}

void CRecordingSink::MultiTexCoord(GLenum unit, float u, float v)
{
    GLCall call;
    call.op = GLOp::MultiTexCoord;
    call.mode = unit;
    call.args = {u, v, 0.0f, 0.0f};
    m_calls.push_back(call);
}

void CRecordingSink::Color(float r, float g, float b, float a)
{
    GLCall call;
    call.op = GLOp::Color;
    call.args = {r, g, b, a};
    m_calls.push_back(call);
}

void CRecordingSink::PushMatrix()
{
    if (m_inBlock)
        ++m_errors;
    m_stack.push_back(m_stack.back());
    GLCall call;
    call.op = GLOp::PushMatrix;
    m_calls.push_back(call);
}

void CRecordingSink::PopMatrix()
{
    // A pop inside a block or on the last matrix counts as an error and leaves the stack alone, so
    // the stack never empties; the call is recorded either way.
    if (m_inBlock || m_stack.size() < 2)
        ++m_errors;
    else
        m_stack.pop_back();
    GLCall call;
    call.op = GLOp::PopMatrix;
    m_calls.push_back(call);
}

void CRecordingSink::LoadIdentity()
{
    // Only the top matrix is reset; pushed copies below keep their values.
    m_stack.back() = kIdentity;
    GLCall call;
    call.op = GLOp::LoadIdentity;
    m_calls.push_back(call);
}

void CRecordingSink::Translate(float x, float y, float z)
{
    const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
    Multiply(m);
    GLCall call;
    call.op = GLOp::Translate;
    call.args = {x, y, z, 0.0f};
    m_calls.push_back(call);
}

void CRecordingSink::Rotate(float degrees, float x, float y, float z)
{
    // glRotatef's matrix.
    const double len = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                                 static_cast<double>(z) * z);
    // A zero axis leaves the matrix unchanged, but the call is still recorded with its arguments.
    if (len > 0.0) {
        const double ux = x / len, uy = y / len, uz = z / len;
        const double a = degrees * 3.14159265358979323846 / 180.0;
        const double c = std::cos(a), s = std::sin(a), t = 1.0 - c;
        const float m[16] = {
            static_cast<float>(c + ux * ux * t), static_cast<float>(ux * uy * t + uz * s),
            static_cast<float>(ux * uz * t - uy * s), 0,
            static_cast<float>(ux * uy * t - uz * s), static_cast<float>(c + uy * uy * t),
            static_cast<float>(uy * uz * t + ux * s), 0,
            static_cast<float>(ux * uz * t + uy * s), static_cast<float>(uy * uz * t - ux * s),
            static_cast<float>(c + uz * uz * t), 0,
            0, 0, 0, 1};
        Multiply(m);
    }
    GLCall call;
    call.op = GLOp::Rotate;
    call.args = {degrees, x, y, z};
    m_calls.push_back(call);
}

void CRecordingSink::Scale(float x, float y, float z)
{
    const float m[16] = {x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1};
    Multiply(m);
    GLCall call;
    call.op = GLOp::Scale;
    call.args = {x, y, z, 0.0f};
    m_calls.push_back(call);
}

void CRecordingSink::MultMatrix(const float m[16])
{
    // The matrix is applied but not stored in the call, so only its effect on later vertex world
    // positions can be checked.
    Multiply(m);
    GLCall call;
    call.op = GLOp::MultMatrix;
    m_calls.push_back(call);
}

void CRecordingSink::CallList(GLuint list)
{
    GLCall call;
    call.op = GLOp::CallList;
    call.name = list;
    m_calls.push_back(call);
}

void CRecordingSink::BindTexture(GLuint texture)
{
    GLCall call;
    call.op = GLOp::BindTexture;
    call.name = texture;
    m_calls.push_back(call);
}

size_t CRecordingSink::Count(GLOp op) const
{
    size_t n = 0;
    for (const GLCall& c : m_calls)
        n += c.op == op;
    return n;
}

// A Begin opens a new zero count; vertices before the first Begin are dropped, and vertices after
// an End but before the next Begin go to the previous block: Begin, V, V, End, V, Begin, V gives
// {3, 1}.
std::vector<size_t> CRecordingSink::VerticesPerBlock() const
{
    std::vector<size_t> blocks;
    for (const GLCall& c : m_calls) {
        if (c.op == GLOp::Begin)
            blocks.push_back(0);
        else if (c.op == GLOp::Vertex && !blocks.empty())
            ++blocks.back();
    }
    return blocks;
}

std::vector<CRecordingSink::Vertex3> CRecordingSink::Vertices() const
{
    std::vector<Vertex3> out;
    // Before any Normal or TexCoord the defaults are (0, 0, 1) and (0, 0); both carry across
    // blocks until the next such call, as GL's current normal and texture coordinate do.
    std::array<float, 3> normal{0, 0, 1};
    std::array<float, 2> tex{0, 0};
    for (const GLCall& c : m_calls) {
        if (c.op == GLOp::Normal)
            normal = {c.args[0], c.args[1], c.args[2]};
        else if (c.op == GLOp::TexCoord)
            tex = {c.args[0], c.args[1]};
        else if (c.op == GLOp::Vertex)
            out.push_back({{c.args[0], c.args[1], c.args[2]}, c.world, normal, tex});
    }
    return out;
}

void CRecordingSink::Clear()
{
    m_calls.clear();
    // Back to one identity matrix; the sink stays installed as g_glRecorder.
    m_stack.assign(1, kIdentity);
    m_inBlock = false;
    m_errors = 0;
}
