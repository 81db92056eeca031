/*
 * These tests check how the shared settings and a persistent ColorPhase become a foreground tint
 * and one or three backdrop quads. In the animated modes the phase in use is published through an
 * out float. A ColorPhase reads its start phase from the settings only once, then advances by 0.1
 * per call unless locked, and wraps to zero at 10000. DrawBackdropQuads is checked through a
 * CRecordingSink, which captures the GL calls and vertices made while it exists.
 */
#include "render/Backdrop.h"
#include "render/GLRecorder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Compares all three channels to within 1e-6 and tags any failure with a label, so a mismatch
// shows which colour was wrong.
void ExpectColor(const RGBColor& c, double r, double g, double b, const char* what)
{
    EXPECT_NEAR(c.r, r, 1e-6) << what;
    EXPECT_NEAR(c.g, g, 1e-6) << what;
    EXPECT_NEAR(c.b, b, 1e-6) << what;
}

// Baseline settings: a fixed white foreground and a fixed black backdrop, with no gradient and no
// animation.
SharedSettings Defaults()
{
    SharedSettings s;
    s.m_frontFixed = 1;
    s.m_frontColor = RGB(255, 255, 255);
    s.m_backFixed = 1;
    s.m_backColor = RGB(0, 0, 0);
    return s;
}

} // namespace

TEST(Backdrop, FixedAndGradientColours)
{
    SharedSettings s = Defaults();
    ColorPhase phase;
    float published = -1.0f;
    RGBColor tint;
    ASSERT_TRUE(ComputeTint(s, phase, &published, &tint));
    ExpectColor(tint, 1, 1, 1, "default tint");
    BackdropQuad quads[3];
    ASSERT_EQ(ComputeBackdrop(s, phase, &published, quads), 1);
    ExpectColor(quads[0].lower, 0, 0, 0, "default backdrop");
    ExpectColor(quads[0].upper, 0, 0, 0, "default backdrop");
    // Only the animated modes write the phase out, so the -1 passed in comes back untouched.
    EXPECT_EQ(published, -1.0f); // nothing animated, nothing published

    s.m_frontFixed = 0;
    // With neither a fixed colour nor an auto gradient chosen, ComputeTint returns false and
    // produces no tint.
    EXPECT_FALSE(ComputeTint(s, phase, &published, &tint)); // the colour stays as it was

    s.m_backFixed = 0;
    s.m_backGradient = 1;
    s.m_backColor1 = RGB(255, 0, 0);
    s.m_backColor2 = RGB(0, 0, 128);
    ASSERT_EQ(ComputeBackdrop(s, phase, &published, quads), 1);
    ExpectColor(quads[0].upper, 1, 0, 0, "gradient top");
    // Channels are scaled from 0..255 to 0..1, so a blue of 128 becomes 128/255, about 0.502.
    ExpectColor(quads[0].lower, 0, 0, 128 / 255.0, "gradient bottom");
}

TEST(Backdrop, AnimatedTintStartsFromTheSettingsThenAdvancesAndLocks)
{
    SharedSettings s = Defaults();
    s.m_frontColor = RGB(10, 20, 30);
    s.m_frontAutoGradient = 1; // wins over the fixed colour
    s.m_frontStartPhase = 50.0f;
    ColorPhase phase;
    float published = 0.0f;
    RGBColor tint;
    ASSERT_TRUE(ComputeTint(s, phase, &published, &tint));
    // The tint is computed from the phase before it is stepped, so phase 50 gives red 1 -
    // 0.3*cos(50/30), and so on.
    ExpectColor(tint, 1 - 0.3 * std::cos(50 / 30.0), 1 - 0.8 * std::sin(50 / 25.0),
                1 - 0.8 * std::cos(50 / 17.0), "phase 50");
    EXPECT_FLOAT_EQ(published, 50.1f); // the colour first, then the step

    // The ColorPhase already holds its own value, so the new start phase is ignored and the next
    // step goes from 50.1 to 50.2.
    s.m_frontStartPhase = 900.0f; // read once only
    ComputeTint(s, phase, &published, &tint);
    EXPECT_FLOAT_EQ(published, 50.2f);

    s.m_lockFore = 1;
    RGBColor locked;
    // With the lock set, neither call advances the phase, so both calls produce the same colour.
    ComputeTint(s, phase, &published, &tint);
    ComputeTint(s, phase, &published, &locked);
    EXPECT_FLOAT_EQ(published, 50.2f);
    ExpectColor(locked, tint.r, tint.g, tint.b, "locked");
}

TEST(Backdrop, AnimatedBackdropAdvancesFirstAndCoversTheOtherModes)
{
    SharedSettings s = Defaults();
    s.m_backGradient = 1;
    s.m_backAutoGradient = 1;
    s.m_backStartPhase = 100.0f;
    ColorPhase phase;
    float published = 0.0f;
    BackdropQuad quads[3];
    // An animated gradient backdrop yields three quads, where the fixed and plain gradient modes
    // yield one.
    ASSERT_EQ(ComputeBackdrop(s, phase, &published, quads), 3);
    // The backdrop steps before it colours, so the expected phase is 100.1 rounded to float, the
    // same value the code holds.
    const double t = static_cast<float>(100.0f + 0.1);
    EXPECT_FLOAT_EQ(published, static_cast<float>(t));
    // The lower edge uses cos, sin, cos of the phase over 30, 25 and 17, scaled by 0.3, 0.7 and
    // 0.7. The upper edge swaps each sin and cos.
    ExpectColor(quads[2].lower, 0.3 * std::cos(t / 30), 0.7 * std::sin(t / 25),
                0.7 * std::cos(t / 17), "animated lower");
    ExpectColor(quads[2].upper, 0.3 * std::sin(t / 30), 0.7 * std::cos(t / 25),
                0.7 * std::sin(t / 17), "animated upper");
}

TEST(Backdrop, PhasesWrapToZeroAtTheirOwnLimits)
{
    // From 9999.9 one step lands on 10000 exactly: the backdrop's phase
    // restarts there, the tint's only when it passes 10000.
    SharedSettings s;
    s.m_frontAutoGradient = 1;
    s.m_frontStartPhase = 9999.9f;
    s.m_backAutoGradient = 1;
    s.m_backStartPhase = 9999.9f;
    ColorPhase front, back;
    float frontOut = -1.0f, backOut = -1.0f;
    RGBColor tint;
    BackdropQuad quads[3];
    ComputeTint(s, front, &frontOut, &tint);
    ComputeBackdrop(s, back, &backOut, quads);
    EXPECT_EQ(frontOut, 10000.0f);
    EXPECT_EQ(backOut, 0.0f);
    // A second tint step starts from 10000 and passes the limit, so the published phase drops to
    // 0.
    ComputeTint(s, front, &frontOut, &tint);
    EXPECT_EQ(frontOut, 0.0f);
}

TEST(Backdrop, QuadSpansTheBackPlaneAndLeavesWhite)
{
    SharedSettings s = Defaults();
    s.m_backColor = RGB(0, 51, 102);
    CRecordingSink sink;
    // With default bounds the quad is the back plane at z = -150, spanning x from -150 to 150 and
    // y from -66 to 90.
    DrawBackdropQuads(s, TankBounds{});
    const auto v = sink.Vertices();
    ASSERT_EQ(v.size(), 4u);
    const float corners[4][3] = {
        {-150, -66, -150}, {150, -66, -150}, {150, 90, -150}, {-150, 90, -150}};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(v[k].position, (std::array<float, 3>{corners[k][0], corners[k][1], corners[k][2]}));
    // The third recorded call sets the backdrop colour: 51/255 = 0.2 and 102/255 = 0.4.
    const GLCall& first = sink.Calls()[2];
    ASSERT_EQ(first.op, GLOp::Color);
    EXPECT_FLOAT_EQ(first.args[1], 0.2f);
    EXPECT_FLOAT_EQ(first.args[2], 0.4f);
    // The second-to-last call restores opaque white, so whatever is drawn next is not tinted by
    // the backdrop.
    const GLCall& last = sink.Calls()[sink.Calls().size() - 2];
    ASSERT_EQ(last.op, GLOp::Color);
    EXPECT_EQ(last.args, (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(sink.Errors(), 0);
}
