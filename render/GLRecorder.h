#pragma once
// A recorder of the models' immediate-mode calls, for tests: it keeps every
// call in order and tracks the modelview matrix, so vertex counts, strip order
// and world positions can be checked without a window.
#include "render/GLSink.h"

#include <array>
#include <vector>

enum class GLOp {
    Begin, End, Vertex, Normal, TexCoord, Color, PushMatrix, PopMatrix, LoadIdentity,
    Translate, Rotate, Scale, MultMatrix, CallList, BindTexture, MultiTexCoord
};

struct GLCall {
    GLOp op = GLOp::Begin;
    std::array<float, 4> args{};
    GLenum mode = 0;       // Begin; MultiTexCoord: the unit
    GLuint name = 0;       // CallList, BindTexture
    std::array<float, 3> world{}; // Vertex: the point under the current matrix
};

class CRecordingSink : public CGLRecorder {
public:
    CRecordingSink();
    ~CRecordingSink() override;
    CRecordingSink(const CRecordingSink&) = delete;
    CRecordingSink& operator=(const CRecordingSink&) = delete;

    void Begin(GLenum mode) override;
    void End() override;
    void Vertex(float x, float y, float z) override;
    void Normal(float x, float y, float z) override;
    void TexCoord(float u, float v) override;
    void MultiTexCoord(GLenum unit, float u, float v) override;
    void Color(float r, float g, float b, float a) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void LoadIdentity() override;
    void Translate(float x, float y, float z) override;
    void Rotate(float degrees, float x, float y, float z) override;
    void Scale(float x, float y, float z) override;
    void MultMatrix(const float m[16]) override;
    void CallList(GLuint list) override;
    void BindTexture(GLuint texture) override;

    const std::vector<GLCall>& Calls() const { return m_calls; }
    size_t Count(GLOp op) const;
    // Vertices per begin/end block, in order.
    std::vector<size_t> VerticesPerBlock() const;
    void Clear();
    // The last normal and texture coordinate issued before each vertex.
    struct Vertex3 {
        std::array<float, 3> position, world, normal;
        std::array<float, 2> texCoord;
    };
    std::vector<Vertex3> Vertices() const;
    int Errors() const { return m_errors; } // nested or unbalanced begin/end, matrix stack misuse

private:
    void Multiply(const float m[16]);

    std::vector<GLCall> m_calls;
    std::vector<std::array<float, 16>> m_stack;
    bool m_inBlock = false;
    int m_errors = 0;
    CGLRecorder* m_previous = nullptr;
};
