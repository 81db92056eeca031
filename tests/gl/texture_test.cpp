// The texture loaders with a real GL context (a GLX context on an unmapped
// window): upload sizes, formats, row alignment and the built-in pictures.
#include "app/Assets.h"
#include "app/FloorTextures.h"
#include "app/Textures.h"
#include "plants/RadialDecoration.h"
#include "platform/Resources.h"
#include "tests/BmpFixtures.h"
#include "tests/TestSupport.h"

#include <gtest/gtest.h>
// After gtest: Xlib's macros (None, Bool) would clash with its names.
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

using fixture::Rgb;

namespace {

// Fixture that shares one GL context across the suite. SetUpTestSuite makes a 16 x 16 window and a
// GLX context and makes the context current once. Each test then reads whatever texture is bound
// through Level0 and ReadBack, and SetUp skips every test when no context could be made. Each test
// object gets its own ScratchFolder for the files it writes.
class TextureTest : public ::testing::Test {
protected:
    // Every failing step returns early and leaves s_context null, which is exactly what SetUp
    // checks. The window is created but never mapped, so nothing appears on screen.
    static void SetUpTestSuite()
    {
        s_display = XOpenDisplay(nullptr);
        if (!s_display)
            return;
        // Asks for an RGBA visual with at least one bit per colour channel; glXChooseVisual needs
        // the attribute list to end with None.
        int attributes[] = {GLX_RGBA, GLX_RED_SIZE, 1, GLX_GREEN_SIZE, 1, GLX_BLUE_SIZE, 1, None};
        XVisualInfo* visual = glXChooseVisual(s_display, DefaultScreen(s_display), attributes);
        if (!visual)
            return;
        const Window root = RootWindow(s_display, visual->screen);
        XSetWindowAttributes wa {};
        // CWColormap makes XCreateWindow use this colormap made for the chosen visual rather than
        // the root window's.
        wa.colormap = XCreateColormap(s_display, root, visual->visual, AllocNone);
        s_window = XCreateWindow(s_display, root, 0, 0, 16, 16, 0, visual->depth, InputOutput,
                                 visual->visual, CWColormap, &wa);
        // True asks for a direct-rendering context. The XVisualInfo is freed right after because
        // nothing later uses it.
        s_context = glXCreateContext(s_display, visual, nullptr, True);
        XFree(visual);
        if (s_context)
            glXMakeCurrent(s_display, s_window, s_context);
    }

    // Releases in the reverse order of creation: the context is made non-current before it is
    // destroyed. The statics are reset to null so a later run of SetUpTestSuite in the same
    // process starts clean.
    static void TearDownTestSuite()
    {
        if (s_context) {
            glXMakeCurrent(s_display, None, nullptr);
            glXDestroyContext(s_display, s_context);
        }
        if (s_window)
            XDestroyWindow(s_display, s_window);
        if (s_display)
            XCloseDisplay(s_display);
        s_context = nullptr;
        s_window = 0;
        s_display = nullptr;
    }

    void SetUp() override
    {
        if (!s_context)
            GTEST_SKIP() << "no display with GLX";
    }

    // Writes the bytes into the scratch folder under the given name and returns the full path.
    // Calls that use the default name overwrite the same p.bmp.
    std::string Write(const std::vector<unsigned char>& bytes, const std::string& name = "p.bmp")
    {
        const std::string path = m_folder.Path() + name;
        fixture::WriteBytes(path, bytes);
        return path;
    }

    // Reads level 0 of the texture bound to GL_TEXTURE_2D on the active unit. A bound name with no
    // image reports width 0, which the tests use to detect a named but empty texture. The -1 stays
    // only if the query itself is rejected.
    static GLint Level0(GLenum parameter)
    {
        GLint value = -1;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, parameter, &value);
        return value;
    }

    // The bound texture's level 0 as tightly packed pixels of `format`.
    static std::vector<unsigned char> ReadBack(GLenum format, int components)
    {
        // Sizes the buffer as width x height x components with no row padding, which matches the
        // pack alignment of 1 set below; a 2 x 2 RGB texture gives 12 bytes.
        std::vector<unsigned char> pixels(static_cast<size_t>(Level0(GL_TEXTURE_WIDTH)) *
                                          Level0(GL_TEXTURE_HEIGHT) * components);
        // Pushing the client pixel-store state lets the read force a pack alignment of 1 and then
        // restore the caller's value. That keeps later alignment checks seeing the test's own
        // setting.
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, pixels.data());
        glPopClientAttrib();
        return pixels;
    }

    // Constructed per test, so each test writes into its own folder.
    fixture::ScratchFolder m_folder;
    static Display* s_display;
    static Window s_window;
    static GLXContext s_context;
};

Display* TextureTest::s_display = nullptr;
Window TextureTest::s_window = 0;
GLXContext TextureTest::s_context = nullptr;

TEST_F(TextureTest, PlainPicturesAreUploadedAtPowerOfTwoSizes)
{
    auto grey = [](int, int) { return Rgb{100, 110, 120}; };
    struct Case {
        const char* name;
        std::vector<unsigned char> file;
        int width, height;
        ScaleOutcome outcome;
        GLenum format;
        int components;
    };
    // The expected sizes show the scaling rule. 300 x 200 becomes 512 x 256, 1024 x 1024 comes
    // down to 512 x 512, 1 x 1 goes up to 2 x 2 and 32-bit 3 x 1 becomes 4 x 2. 256 x 128 is left
    // unchanged. The 8-bit 4 x 4 case is Scaled although its size is already a power of two,
    // because its palette is expanded into 3-component BGR.
    const Case cases[] = {
        {"300 x 200", fixture::Bmp24(300, 200, grey), 512, 256, ScaleOutcome::Scaled, GL_BGR, 3},
        {"1024 x 1024", fixture::Bmp24(1024, 1024, grey), 512, 512, ScaleOutcome::Scaled, GL_BGR, 3},
        {"1 x 1", fixture::Bmp24(1, 1, grey), 2, 2, ScaleOutcome::Scaled, GL_BGR, 3},
        {"256 x 128", fixture::Bmp24(256, 128, grey), 256, 128, ScaleOutcome::Unchanged, GL_BGR, 3},
        {"32-bit 2 x 2", fixture::BuildBmp(2, 2, 32, {}, 0, std::vector<unsigned char>(16, 200)), 2,
         2, ScaleOutcome::Unchanged, GL_BGRA, 4},
        {"32-bit 3 x 1", fixture::BuildBmp(3, 1, 32, {}, 0, std::vector<unsigned char>(12, 200)), 4,
         2, ScaleOutcome::Scaled, GL_BGRA, 4},
        {"8-bit 4 x 4", fixture::Bmp8(4, 4, 2, 2, [](size_t) { return Rgb{1, 2, 3}; },
                                      [](int, int) { return static_cast<unsigned char>(1); }),
         4, 4, ScaleOutcome::Scaled, GL_BGR, 3},
    };
    for (const Case& c : cases) {
        const std::string path = Write(c.file);
        BmpImage image;
        ASSERT_TRUE(ReadBmpFile(path, &image)) << c.name;
        TextureUpload upload;
        EXPECT_EQ(ScaleToPowerOfTwo(image, &upload), c.outcome) << c.name;
        EXPECT_EQ(upload.format, c.format) << c.name;
        EXPECT_EQ(upload.components, c.components) << c.name;
        // Scaled output keeps padded rows. For 1 x 1 scaled to 2 x 2, each 6-byte row is padded to
        // 8, so the buffer is 16 bytes.
        if (c.outcome == ScaleOutcome::Scaled) {
            EXPECT_EQ(upload.pixels.size(),
                      static_cast<size_t>(BmpRowStride(c.components * 8, c.width)) * c.height)
                << c.name << ": rows padded as gluScaleImage writes them";
        }

        GLuint texture = 0;
        // The checks that follow rely on LoadTexture leaving the new texture bound, since Level0
        // reads the current binding.
        LoadTexture(path, &texture);
        EXPECT_NE(texture, 0u) << c.name;
        EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), c.width) << c.name;
        EXPECT_EQ(Level0(GL_TEXTURE_HEIGHT), c.height) << c.name;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name;
        glDeleteTextures(1, &texture);
    }
}

TEST_F(TextureTest, RowPaddingSurvivesScalingAndPlainUploads)
{
    // Whatever another pass left in the pixel-store state.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);

    // 1 x 1 to 2 x 2: 6-byte rows padded to 8.
    GLuint one = 0;
    // The 1 x 1 picture is scaled up, so its one colour must come back in all four texels of the
    // read-back.
    LoadTexture(Write(fixture::Bmp24(1, 1, [](int, int) { return Rgb{10, 20, 30}; })), &one);
    const std::vector<unsigned char> scaled = ReadBack(GL_RGB, 3);
    ASSERT_EQ(scaled.size(), 12u);
    for (size_t i = 0; i < scaled.size(); i += 3)
        EXPECT_EQ((Rgb{scaled[i], scaled[i + 1], scaled[i + 2]}), (Rgb{10, 20, 30})) << i / 3;

    // 2 x 2 kept as it is: the file's padded rows are read at alignment 4.
    const Rgb colours[2][2] = {{{255, 0, 0}, {0, 255, 0}}, {{0, 0, 255}, {255, 255, 0}}};
    GLuint two = 0;
    // Each texel is checked at byte (y * 2 + x) * 3 of the tightly packed read-back; for example,
    // texel 1,1 is at byte 9.
    LoadTexture(Write(fixture::Bmp24(2, 2, [&](int x, int y) { return colours[y][x]; })), &two);
    const std::vector<unsigned char> kept = ReadBack(GL_RGB, 3);
    ASSERT_EQ(kept.size(), 12u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            const unsigned char* p = &kept[(y * 2 + x) * 3];
            EXPECT_EQ((Rgb{p[0], p[1], p[2]}), colours[y][x]) << x << "," << y;
        }

    // 8-bit 3 x 2 rows (padded to 4) with 16 palette entries, scaled to 4 x 2.
    GLuint eight = 0;
    // Palette entry 5 fills the row with y 0 and entry 7 fills the row with y 1. Scaling from 3 to
    // 4 wide keeps each output row a single colour, so the read-back's first row is bytes 0 to 11
    // and its second starts at byte 12.
    LoadTexture(Write(fixture::Bmp8(
                    3, 2, 16, 16,
                    [](size_t i) { return i == 5 ? Rgb{200, 40, 60} : Rgb{10, 220, 90}; },
                    [](int, int y) { return static_cast<unsigned char>(y == 0 ? 5 : 7); })),
                &eight);
    const std::vector<unsigned char> expanded = ReadBack(GL_RGB, 3);
    ASSERT_EQ(expanded.size(), 24u);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ((Rgb{expanded[x * 3], expanded[x * 3 + 1], expanded[x * 3 + 2]}), (Rgb{200, 40, 60}));
        const unsigned char* top = &expanded[12 + x * 3];
        EXPECT_EQ((Rgb{top[0], top[1], top[2]}), (Rgb{10, 220, 90}));
    }

    // The loaders must put back the alignment of 1 that this test set, rather than leave their
    // own. Afterwards the test returns both alignments to GL's default of 4.
    GLint unpack = 0, pack = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack);
    glGetIntegerv(GL_PACK_ALIGNMENT, &pack);
    EXPECT_EQ(unpack, 1) << "the caller's pixel-store state is restored";
    EXPECT_EQ(pack, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    const GLuint textures[] = {one, two, eight};
    glDeleteTextures(3, textures);
}

TEST_F(TextureTest, KeyedPicturesAreMipmappedWithBlackTransparent)
{
    GLuint texture = 0;
    // Only texel x 1, y 0 is pure black. The near-black {0, 0, 1} around it must stay opaque, so
    // only the read-back texel at index 1 has alpha 0.
    LoadKeyedTexture(Write(fixture::Bmp24(4, 2, [](int x, int y) {
                         return x == 1 && y == 0 ? Rgb{0, 0, 0} : Rgb{0, 0, 1};
                     })),
                     &texture);
    EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), 4);
    EXPECT_EQ(Level0(GL_TEXTURE_HEIGHT), 2);
    GLint minFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    // A mipmap minification filter shows the keyed loader built mipmaps, unlike the plain loader.
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_NEAREST);
    const std::vector<unsigned char> rgba = ReadBack(GL_RGBA, 4);
    ASSERT_EQ(rgba.size(), 32u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(rgba[i * 4 + 3], i == 1 ? 0 : 255) << i;
    glDeleteTextures(1, &texture);
}

TEST_F(TextureTest, UnreadablePicturesLeaveANamedTextureWithoutImage)
{
    std::vector<unsigned char> truncated = fixture::Bmp24(4, 4, [](int, int) { return Rgb{1, 1, 1}; });
    // Dropping the last 5 bytes cuts into the pixel rows. short.bmp is only the BM signature
    // followed by zeros, 15 bytes in all.
    truncated.resize(truncated.size() - 5);
    const std::string paths[] = {m_folder.Path() + "absent.bmp", Write(truncated, "cut.bmp"),
                                 Write({'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "short.bmp")};
    // For every bad path, both loaders must still generate a name and leave it bound, with no
    // image on it (width 0).
    for (const std::string& path : paths)
        for (auto load : {&LoadTexture, &LoadKeyedTexture}) {
            GLuint texture = 0;
            load(path, &texture);
            EXPECT_NE(texture, 0u) << path;
            GLint bound = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            EXPECT_EQ(static_cast<GLuint>(bound), texture) << path;
            EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), 0) << path;
            glDeleteTextures(1, &texture);
        }
}

TEST_F(TextureTest, RadialDecorationTakesItsPictureFromTheWorkingFolderAndSurvivesHostileFiles)
{
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(m_folder.Path().c_str()), 0);
    using Bytes = std::vector<unsigned char>;
    const Bytes rgb24 = fixture::Bmp24(4, 2, [](int x, int) { return Rgb{200, 10, static_cast<unsigned char>(x)}; });
    const Bytes pal8 = fixture::Bmp8(
        4, 2, 16, 16, [](size_t i) { return Rgb{static_cast<unsigned char>(i * 10), 0, 0}; },
        [](int x, int) { return static_cast<unsigned char>(x); });
    // In every case Init succeeds and leaves a texture name. Only valid files give an image, sized
    // by the same rule as the plain loader (100 x 60 to 128 x 64, 1 x 1 to 2 x 2), and no case may
    // raise a GL error. In the overflow case, 0x40000001 palette entries times 4 bytes wraps a
    // 32-bit size to 4.
    const struct {
        const char* name;
        Bytes bytes;
        bool present;
        GLint width, height;
    } cases[] = {
        {"missing", {}, false, 0, 0},
        {"valid 24-bit 64 x 32, unscaled", fixture::Bmp24(64, 32, [](int, int) { return Rgb{1, 2, 3}; }), true, 64, 32},
        {"valid 24-bit 100 x 60, scaled", fixture::Bmp24(100, 60, [](int, int) { return Rgb{1, 2, 3}; }), true, 128, 64},
        {"valid 8-bit, expanded", pal8, true, 4, 2},
        {"valid 1 x 1", fixture::Bmp24(1, 1, [](int, int) { return Rgb{9, 9, 9}; }), true, 2, 2},
        {"14 bytes", Bytes(rgb24.begin(), rgb24.begin() + 14), true, 0, 0},
        {"40 bytes", Bytes(rgb24.begin(), rgb24.begin() + 40), true, 0, 0},
        {"rows cut short", Bytes(rgb24.begin(), rgb24.end() - 4), true, 0, 0},
        {"not BM", [&] { Bytes b = rgb24; b[0] = 'X'; return b; }(), true, 0, 0},
        {"4 bits per pixel", [&] { Bytes b = rgb24; fixture::Put16(b, fixture::kBiBitCount, 4); return b; }(), true, 0, 0},
        {"16 bits per pixel", [&] { Bytes b = rgb24; fixture::Put16(b, fixture::kBiBitCount, 16); return b; }(), true, 0, 0},
        {"108-byte info header", [&] { Bytes b = rgb24; fixture::Put32(b, fixture::kBiSize, 108); return b; }(), true, 0, 0},
        {"palette count overflowing", [&] { Bytes b = pal8; fixture::Put32(b, fixture::kBiClrUsed, 0x40000001); return b; }(), true, 0, 0},
        {"negative width", [&] { Bytes b = rgb24; fixture::Put32(b, fixture::kBiWidth, static_cast<uint32_t>(-4)); return b; }(), true, 0, 0},
        {"huge width and height", [&] {
             Bytes b = rgb24;
             // At 3 bytes per pixel, 0x7ffffffc columns already exceed 32 bits for a single row.
             fixture::Put32(b, fixture::kBiWidth, 0x7ffffffc);
             fixture::Put32(b, fixture::kBiHeight, 0x7fffffff);
             return b;
         }(), true, 0, 0},
    };
    for (const auto& c : cases) {
        // Removed first so that the missing case, and any case whose write fails, cannot pick up
        // an earlier case's file.
        std::remove("RozaV0.mp_0.bmp");
        if (c.present)
            fixture::WriteBytes("RozaV0.mp_0.bmp", c.bytes);
        // Reading the error clears any pending one, so the check after Init sees only this case's
        // errors.
        glGetError();
        // Zeroing the name first makes the check below show that Init itself generated one.
        g_radialTextures[0].name = 0;
        CRadialDecoration decoration;
        EXPECT_TRUE(decoration.Init()) << c.name;
        EXPECT_NE(g_radialTextures[0].name, 0u) << c.name;
        EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), c.width) << c.name;
        EXPECT_EQ(Level0(GL_TEXTURE_HEIGHT), c.height) << c.name;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name;
        glDeleteTextures(1, &g_radialTextures[0].name);
    }
    std::remove("RozaV0.mp_0.bmp");
    ASSERT_EQ(chdir(previous), 0);
}

TEST_F(TextureTest, BuiltInPicturesLoadAndLeaveNoTemporaryFile)
{
    // The start-up's four steps for every picture of the asset table, in the
    // private folder.
    const fixture::ScopedEnv cacheHome("XDG_CACHE_HOME", m_folder.Dir());
    // The folder follows XDG_CACHE_HOME, as the assertion shows: the scratch path plus tidelume/.
    const std::string folder = GetTempFolder();
    ASSERT_EQ(folder, m_folder.Path() + "tidelume/");
    struct Asset {
        int id;
        std::string name;
        bool keyed;
    };
    std::vector<Asset> assets = {{IDR_BACKGROUND0, "BackGround0", true},
                                 {IDR_BACKGROUND1, "BackGround1", true},
                                 {IDR_BACKGROUND2, "BackGround2", true},
                                 {IDR_BACKGROUND3, "BackGround3", true},
                                 {IDR_PARTICLE1, "Particle1", false},
                                 {IDR_PARTICLE2, "Particle2", false}};
    for (int n = 0; n < 25; ++n)
        assets.push_back({IDR_FISH_TEXTURE_BASE + n, "fish" + std::to_string(n), false});
    for (int n = 0; n < 18; ++n)
        assets.push_back({IDR_PLANT_TEXTURE_BASE + n, "cao" + std::to_string(n), false});

    std::vector<GLuint> textures;
    for (const Asset& a : assets) {
        GLuint texture = 0;
        // Extracts the asset, loads it (keyed for the backgrounds, plain otherwise), then deletes
        // both the .ad and the .bmp files, in start-up's order.
        ExtractResourceFile(a.id, folder, a.name);
        (a.keyed ? LoadKeyedTexture : LoadTexture)(folder + a.name + ".bmp", &texture);
        DeleteTempFile(folder + a.name + ".ad");
        DeleteTempFile(folder + a.name + ".bmp");
        textures.push_back(texture);

        EXPECT_NE(texture, 0u) << a.name;
        // A texture should get an image exactly when the resource is embedded. An absent one
        // should end up like an unreadable file: a name with no image.
        const bool present = FindEmbeddedResource("TLMX", a.id) != nullptr;
        EXPECT_EQ(Level0(GL_TEXTURE_WIDTH) > 0, present) << a.name;
    }
    // Index 0 is BackGround0, expected at 512 x 256; index 4 is Particle1, expected 64 wide.
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), 512);
    EXPECT_EQ(Level0(GL_TEXTURE_HEIGHT), 256);
    glBindTexture(GL_TEXTURE_2D, textures[4]);
    EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), 64);

    // Once every delete has run, nothing may remain in the private folder.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    EXPECT_TRUE(left.empty()) << left.size() << " files left, first " << left.front();
    glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
}

TEST_F(TextureTest, AFloorPictureIsMadeWhenItsStyleIsFirstAskedForAndLeavesTheBindingsAlone)
{
    // glActiveTexture below is reached through GLEW, so it must be initialised first.
    ASSERT_EQ(glewInit(), static_cast<GLenum>(GLEW_OK));
    const fixture::ScopedEnv cacheHome("XDG_CACHE_HOME", m_folder.Dir());
    GLuint other = 0;
    glGenTextures(1, &other);
    // Binding another texture on unit 1 sets state that MakeFloorTexture is expected to leave as
    // it is.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, other);

    GLuint textures[kFloorStyleCount] = {};
    // -1 and kFloorStyleCount are out of range. The checks below show they write no entry into the
    // table.
    for (int style : {-1, kFloorStyleCount})
        MakeFloorTexture(textures, style);
    MakeFloorTexture(textures, 2);
    const GLuint made = textures[2];
    // A second request for style 2 must keep the name it already has rather than make a new
    // picture.
    MakeFloorTexture(textures, 2);
    EXPECT_EQ(textures[2], made) << "made once";
    EXPECT_NE(made, 0u);
    for (int style : {0, 1, 3})
        EXPECT_EQ(textures[style], 0u) << "style " << style << " not asked for";

    // Both the active unit and that unit's binding must still be what the test set before the
    // calls.
    GLint unit = 0;
    GLint bound = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(unit, GL_TEXTURE1);
    EXPECT_EQ(static_cast<GLuint>(bound), other);

    // The same picture as start-up made: the built-in style 2, mipmapped.
    glBindTexture(GL_TEXTURE_2D, made);
    EXPECT_EQ(Level0(GL_TEXTURE_WIDTH), 512);
    EXPECT_EQ(Level0(GL_TEXTURE_HEIGHT), 256);
    GLint minFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);

    // Making the floor picture must also leave no temporary file in the private folder.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path() + "tidelume/"))
        left.push_back(entry.path().filename().string());
    EXPECT_TRUE(left.empty()) << left.size() << " files left";
    glDeleteTextures(1, &made);
    glDeleteTextures(1, &other);
}

} // namespace
