#pragma once
// Geometry that looks the same from one frame to the next (the floor, the
// clusters, the frozen lists) costs a software renderer most of its frame.
// A static layer draws such a run of the drawing order once into an image
// with its own depth, then lays that image over later frames at the same
// place in the order: the depth test still hides what lies behind it, and
// what is drawn later is still hidden by it.
//
// The image holds the run's colour premultiplied by its coverage, made with
// the frame's own blending, so laying it over the frame gives what drawing
// it there would give (within rounding) wherever the run does not
// interleave in depth with what was drawn before it.
#include <GL/glew.h>

#include <vector>

class CStaticLayer {
public:
    // What the run's picture depends on besides the GL state the layer reads
    // itself (viewport, matrices, current colour, normal and texture
    // coordinate, fog, lighting, bound textures, blending).
    class Key {
    public:
        static constexpr int kCapacity = 160;
        void Add(float v);
        void Add(const float* v, int n);
        bool operator==(const Key& other) const;
        bool operator!=(const Key& other) const { return !(*this == other); }
        int Size() const { return m_size; }
        bool Overflowed() const { return m_overflow; }

    private:
        float m_values[kCapacity] = {};
        int m_size = 0;
        bool m_overflow = false;
    };

    CStaticLayer() = default;
    ~CStaticLayer();
    CStaticLayer(const CStaticLayer&) = delete;
    CStaticLayer& operator=(const CStaticLayer&) = delete;

    // Draws the run through `draw`, or lays down its image. A run whose key
    // changed draws directly; once its key holds for a second frame its
    // image is made (drawn off screen, then laid down) and used from then on.
    template <class Draw>
    void Show(Key key, Draw&& draw)
    {
        switch (Begin(key)) {
        case Step::Direct:
            draw();
            break;
        case Step::Build:
            draw();
            EndBuild();
            Composite();
            break;
        case Step::Reuse:
            Composite();
            break;
        }
    }

    // Frees the image and its GL objects (the context must be current).
    void Release();
    // Frees what all layers of the current context share; before the
    // context goes.
    static void ReleaseShared();

    // A frame begins: at most one image is made per frame, so that a
    // change (or the start) never costs one frame the making of them all.
    static void NewFrame();

    // Off: every run draws directly (as when the driver lacks what the
    // layers need). Program-wide.
    static void SetEnabled(bool on);
    static bool Enabled();

    bool HasImage() const { return m_valid; }
    // How many images this layer has made so far.
    int ImagesMade() const { return m_imagesMade; }
    int ImageWidth() const { return m_rect[2]; }
    int ImageHeight() const { return m_rect[3]; }

    // The state a run leaves behind that later draws may rely on: when its
    // image stands in for it, this is set as drawing it would have set it.
    struct ExitState {
        static constexpr int kUnits = 2;
        GLfloat colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        GLfloat normal[3] = {0.0f, 0.0f, 1.0f};
        GLfloat texCoords[kUnits][4] = {};
        GLint bindings[kUnits] = {};
        GLboolean textured[kUnits] = {};
        GLint activeUnit = GL_TEXTURE0;
    };

private:
    enum class Step { Direct, Build, Reuse };

    Step Begin(Key& key);
    // The image alone; the last key seen stays.
    void ReleaseImage();
    void EndBuild();
    void Composite();
    bool EnsureProgram();

    Key m_lastKey;
    bool m_haveLastKey = false;
    bool m_valid = false;
    int m_imagesMade = 0;
    ExitState m_exit;
    GLuint m_colour = 0;
    GLuint m_depth = 0;
    // The image's place in window pixels: x, y, width, height.
    int m_rect[4] = {0, 0, 0, 0};
    // Runs of covered tiles, in window pixels (x0, y0, x1, y1 each): only
    // they are laid down, so the empty parts of the rectangle cost nothing.
    std::vector<int> m_runs;
    // State saved while a build draws off screen.
    GLint m_savedFramebuffer = 0;
    GLfloat m_savedClearColour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
