#pragma once
// The sand floor of the tank: a height field kept in one global vertex table,
// compiled into a display list of quad strips and tinted by the scene style.
#include <GL/glew.h>

constexpr int kFloorTableRows = 1000;
constexpr int kFloorTableColumns = 1000;

// The floor's height table: vertex j of row i is {x, y, z}, relative to the
// floor's origin. Static storage (12 MB, zero until the floor writes it): the
// scene layout and the placement of new fish read heights from it.
extern float g_floorVertices[kFloorTableRows][kFloorTableColumns][3];

// The relief that Setup writes; styles 0..3 are the scene styles.
constexpr int kInitialRelief = -1;

// Whether a floor of `width` rows of `depth` - 1 vertices fits the table.
bool FloorGridFits(int width, int depth);
// Height of vertex j of row i for a relief (kInitialRelief or 0..3).
float FloorReliefHeight(int relief, int i, int j, int depth, int reliefScale);
// Writes rows 0..width-1, vertices 0..depth-2 of the table for a relief;
// styles outside 0..3 write nothing. The size must fit.
void WriteFloorRelief(int relief, int width, int depth, int reliefScale);

class CFloorGrid {
public:
    CFloorGrid() = default;
    virtual ~CFloorGrid() = default;

    // Stores the size, writes the initial relief and compiles the grid. A size
    // that does not fit the table is refused with "MAP SIZE ERROR" before
    // anything is written; the grid then stays as it was.
    void Setup(int width, int depth, int reliefScale);
    // Rewrites the relief (styles 0..3) and recompiles when the style changed.
    void SetStyle(int style);
    void CompileGrid();
    void DrawGrid();
    // Draws the grid list, then switches texture unit 1 off again: the scene
    // pass enables it for the floor's picture only.
    void Draw();

    int m_width = 1;
    int m_depth = 1;
    int m_reliefScale = 1;
    // 0: the list binds nothing, so the floor shows the picture the scene pass
    // bound for the current style.
    GLuint m_gridTexture = 0;
    GLuint m_listId = 0;
    int m_style = 0;
};
