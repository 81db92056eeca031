#pragma once
// Plant kind 16: a row of 45 small, separately coloured, untextured stones.
// Each scene style (0..3) has its own arrangement and colouring, compiled once
// into its own display list; the current style's list is drawn.
#include <GL/glew.h>
#include <cstdint>

constexpr int kPebbleStones = 45;
constexpr int kPebbleStyles = 4;

// Stone topology, the same for every stone: ring q (0..7), point k (0..18).
int PebblePositionIndex(int ring, int point);
int PebbleNormalIndex(int ring, int point);
int PebbleTexCoordIndex(int ring, int point);

// What a style's list holds: scale, and per stone whether it is drawn, its
// colour and its shift along the stones' z.
struct PebbleStyle {
    float scale[3];
    bool (*drawn)(int stone);
    void (*color)(int stone, unsigned char rgb[3]);
    float (*shiftZ)(int stone);
};
const PebbleStyle& PebbleStyleOf(int style);

class CPebbleRow {
public:
    CPebbleRow();
    virtual ~CPebbleRow();

    // Builds the lists of styles 0..3 in that order; returns the last name.
    GLuint BuildLists();
    // Calls the list of `style` (none outside 0..3) and leaves the colour white.
    void Draw(int style);
    // Emits stone 0..44: 302 vertices.
    void DrawStone(int stone);
    GLuint BuildStyleList0();
    GLuint BuildStyleList1();
    GLuint BuildStyleList2();
    GLuint BuildStyleList3();

    int32_t m_vertexScale;
    GLuint m_styleLists[kPebbleStyles];

private:
    GLuint BuildStyleList(int style);
    void EmitStoneVertex(int stone, int ring, int point);
};
