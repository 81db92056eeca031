/*
 * Gives the leaf-part frame zeroed rotation, position and part scale and an identity part matrix.
 * The bend and emit helpers pass that matrix to the shared part functions, so each bend replaces
 * the previous one.
 */
#include "plants/LeafPartFrame.h"

#include "render/ModelKit.h"

LeafPartFrame::LeafPartFrame()
    : m_rotation{0.0f, 0.0f, 0.0f}, m_position{0.0f, 0.0f, 0.0f}, m_partScale{0.0f, 0.0f, 0.0f}
{
    LoadIdentityMatrix(m_partMatrix);
}

void LeafPartFrame::SetPartScale(float x, float y, float z)
{
    m_partScale[0] = x;
    m_partScale[1] = y;
    m_partScale[2] = z;
}

void LeafPartFrame::RotateLeafMatrix(float degrees, float ax, float ay, float az)
{
    RotatePartMatrix(m_partMatrix, degrees, ax, ay, az);
}

void LeafPartFrame::EmitLeafVertex(float x, float y, float z, float nx, float ny, float nz,
                                   float u, float v) const
{
    EmitPartVertex(m_partMatrix, x, y, z, nx, ny, nz, u, v);
}
