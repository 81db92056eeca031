#pragma once
// The leaf-part frame: the leading fields of every plant class that places its
// parts with a part scale and bends them with a part matrix (the long-leaf and
// frond plants here, the ring plant, leaf plant and radial decoration later),
// and the one emitter and pair of setters they all share.

class LeafPartFrame {
public:
    // Degrees about x, y, z and a translation that a class's Draw may apply.
    float m_rotation[3];
    float m_position[3];
    // Per-axis scale of the part being drawn; set before each part.
    float m_partScale[3];
    // Column-major rotation that bends the part's (already scaled) points.
    float m_partMatrix[16];

    void SetPartScale(float x, float y, float z);
    // Replaces the part matrix with glRotatef's rotation, zero translation.
    void RotateLeafMatrix(float degrees, float ax, float ay, float az);
    // Position through the part matrix, normal as passed; inside begin/end.
    void EmitLeafVertex(float x, float y, float z, float nx, float ny, float nz, float u,
                        float v) const;

protected:
    LeafPartFrame();
    ~LeafPartFrame() = default;
    LeafPartFrame(const LeafPartFrame&) = default;
    LeafPartFrame& operator=(const LeafPartFrame&) = default;
};
