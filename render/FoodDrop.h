#pragma once
// One food drop of the Feed Fish tool: three pale flakes sinking from the
// clicked point, turning as they fall, until eaten or landed.
#include <GL/glew.h>

struct FoodPellet {
    float m_x = 0.0f; // offset from the drop position
    float m_y = 0.0f;
    float m_z = 0.0f;
    float m_tilt = 0.0f;      // degrees about x
    float m_spin = 0.0f;      // degrees about the drop's vertical axis
    float m_fallSpeed = 0.0f; // world units per frame
    float m_amount = 0.0f;    // 1 present, 0 eaten or landed
};

constexpr int kPelletsPerDrop = 3;
// Offset y at which a pellet lies on the bottom.
constexpr float kPelletLandingY = -40.0f;

class CFoodDrop {
public:
    CFoodDrop() = default;
    virtual ~CFoodDrop() = default;

    // Position (x, y, z), then fresh pellets.
    void Start(float x, float y, float z);
    void SetActive(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }
    // Draws the present pellets and stores their world positions, goes idle
    // when none is left, then advances the fall by one frame.
    void Draw();
    // New random pellets with their world positions already where the first
    // Draw puts them, so the fish never see a new drop at the origin.
    void InitPellets();
    void BuildPelletList();
    void BuildPelletMesh();
    void Update();
    void StorePelletPosition(int i, float x, float y, float z);
    void RemovePellet(int i);
    bool IsPelletGone(int i) const;
    void MovePellet(int i, float dx, float dy, float dz);

    FoodPellet m_pellets[kPelletsPerDrop];
    GLuint m_listId = 0;
    float m_pelletWorld[kPelletsPerDrop][3] = {};
    float m_position[3] = {0.0f, 0.0f, -70.0f};
    bool m_active = false;
};
