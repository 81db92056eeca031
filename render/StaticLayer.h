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

#include <cstdint>
#include <vector>

class CStaticLayer {
public:
    // Everything the run's picture depends on, as the program's own values
    // (never read back from GL): whatever changes how the run looks must
    // change its key. The frame's size is added by the layer itself.
    class Key {
    public:
        static constexpr int kCapacity = 32;
        void Add(float v);
        void Add(int v);
        void Add(unsigned v);
        void Add(const float* v, int n);
        bool operator==(const Key& other) const;
        bool operator!=(const Key& other) const { return !(*this == other); }
        bool Overflowed() const { return m_overflow; }

    private:
        std::uint32_t m_values[kCapacity] = {};
        int m_size = 0;
        bool m_overflow = false;
    };

    CStaticLayer() = default;
    ~CStaticLayer();
    CStaticLayer(const CStaticLayer&) = delete;
    CStaticLayer& operator=(const CStaticLayer&) = delete;

    // Draws the run through `draw`, or lays down its image. A run whose key
    // changed draws directly; once its key holds for a second frame its
    // image is made (drawn off screen, then laid down) and used from then on:
    // by then what a change leaves in GL for the frame after (the fog, the
    // last normal drawn) has reached the run. Call it as the scene draws: blending source alpha over one minus source
    // alpha, depth test on, every channel and the depth written, into the
    // window's framebuffer with the viewport NewFrame was given.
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

    // A frame begins, drawn into a viewport of width x height pixels at the
    // window's corner: at most one image is made per frame, so that a change
    // (or the start) never costs one frame the making of them all.
    static void NewFrame(int width, int height);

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
    // The blending and polygon modes the run is drawn under: laying the
    // image down changes them, then puts these back.
    GLint m_blend[4] = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    bool m_smooth = false;
    bool m_cull = false;
    GLuint m_colour = 0;
    GLuint m_depth = 0;
    // The image's place in window pixels: x, y, width, height.
    int m_rect[4] = {0, 0, 0, 0};
    // Runs of covered tiles, in window pixels (x0, y0, x1, y1 each): only
    // they are laid down, so the empty parts of the rectangle cost nothing.
    std::vector<int> m_runs;
};
