/*
 * Checks the model-building helpers: rotation matrices built from an axis and an angle, part
 * vertices sent through the GL recorder, speed stepping and pitch targets taken from table rows,
 * and the degree-radian conversions.
 */
#include "platform/Rand.h"
#include "render/GLRecorder.h"
#include "render/ModelKit.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(ModelKit, AxisAngleMatrixNormalisesTheAxisAndFallsBackToIdentity)
{
    float a[16], b[16];
    for (float& v : a)
        v = 7.0f; // stale content must not survive
    // An axis of length 2 must give the same matrix as the unit axis, so the axis is normalised.
    AxisAngleMatrix(a, 1.0f, 0, 0, 2);
    AxisAngleMatrix(b, 1.0f, 0, 0, 1);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(a[i], b[i]) << i;
    EXPECT_EQ(a[12], 0.0f);
    EXPECT_EQ(a[13], 0.0f);
    EXPECT_EQ(a[14], 0.0f);

    // A zero axis and a zero angle must each leave the identity, within 1e-7.
    const float axes[][3] = {{0, 0, 0}, {1, 2, 3}};
    const float angles[] = {2.5f, 0.0f};
    for (int k = 0; k < 2; ++k) {
        AxisAngleMatrix(a, angles[k], axes[k][0], axes[k][1], axes[k][2]);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(a[i], g_identityMatrix[i], 1e-7) << "case " << k << " element " << i;
    }
}

TEST(ModelKit, PartMatrixRotatesPointsButNotNormals)
{
    CRecordingSink sink;
    float m[16];
    // A 90-degree turn about z takes (1, 0, 0) to (0, 1, 0), while the normal is recorded
    // unchanged.
    RotatePartMatrix(m, 90.0f, 0, 0, 1);
    gls::Begin(GL_QUAD_STRIP);
    EmitPartVertex(m, 1, 0, 0, 0.5f, 0.25f, 1.0f, 0.3f, 0.7f);
    gls::End();
    const auto v = sink.Vertices();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0].position[0], 0.0f, 1e-6);
    EXPECT_NEAR(v[0].position[1], 1.0f, 1e-6);
    EXPECT_NEAR(v[0].position[2], 0.0f, 1e-6);
    EXPECT_EQ(v[0].normal, (std::array<float, 3>{0.5f, 0.25f, 1.0f}));
    EXPECT_EQ(v[0].texCoord, (std::array<float, 2>{0.3f, 0.7f}));
    // Normal, texture coordinate, vertex: in that order.
    ASSERT_EQ(sink.Calls().size(), 5u);
    EXPECT_EQ(sink.Calls()[1].op, GLOp::Normal);
    EXPECT_EQ(sink.Calls()[2].op, GLOp::TexCoord);
    EXPECT_EQ(sink.Calls()[3].op, GLOp::Vertex);
    EXPECT_EQ(sink.Errors(), 0);
}

TEST(ModelKit, SpeedStepSettlesOnOrJustBelowItsTargetWithinLimits)
{
    const struct {
        float speed, step, target, expected;
    } cases[] = {
        {0.09f, 0.05f, 0.1f, 0.09f}, {0.05f, 0.01f, 0.1f, 0.06f},  {0.1f, 0.01f, 0.025f, 0.09f},
        {0.1f, 0.05f, 0.4f, 0.1f},   {0.03f, 0.01f, 0.0f, 0.025f},
    };
    // The rows show one step toward the target (0.05 to 0.06), no step that would pass it (0.09
    // stays), and results held at 0.1 and 0.025 when the target lies outside.
    for (const auto& c : cases) {
        float speed = c.speed;
        SpeedStepOn(speed, c.step, c.target);
        EXPECT_NEAR(speed, c.expected, 1e-6) << c.speed << " " << c.step << " " << c.target;
    }
}

TEST(ModelKit, PitchCommandTypes)
{
    const struct {
        float target, amount;
        bool positive;
        int type;
        float expected;
    } cases[] = {
        {45, 50, true, 7, 45},   {-45, 50, true, 7, -45}, {10, 30, false, 7, -20},
        {40, 0, true, 3, -40},   {30, 0, true, 5, 30},    {44, 20, true, 7, 45},
    };
    for (const auto& c : cases) {
        float target = c.target;
        PitchCommandOn(target, c.amount, c.positive, c.type);
        EXPECT_FLOAT_EQ(target, c.expected) << c.target << " type " << c.type;
    }
    // After seeding with 1, the expected first draw is 41, so type 0 sets the target to 41 % 15 +
    // 15 = 26.
    CrtSrand(1);
    float target = 0.0f;
    PitchCommandOn(target, 0.0f, true, 0);
    EXPECT_GE(target, 15.0f);
    EXPECT_LE(target, 29.0f);
    EXPECT_FLOAT_EQ(target, 41 % 15 + 15); // exactly one draw
}

TEST(ModelKit, ConversionsUseSinglePrecisionPi)
{
    // The expected value falls short of double-precision pi.
    EXPECT_DOUBLE_EQ(DegToRad(180.0), 3.141592502593994);
    EXPECT_NEAR(RadToDeg(DegToRad(90.0)), 90.0, 1e-9);
}
