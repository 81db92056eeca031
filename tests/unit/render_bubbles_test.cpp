/*
 * These tests run the bubble particle system on a fixed random sequence (seed 1) with 200
 * particles and fake texture names. They check that newborn particles fall within their ranges,
 * that the drawn count is clamped to the particles that exist, and how each particle's quad is
 * laid out. They also cover movement, rebirth at the emitter, how the rate sets the newborns'
 * speed, and pausing. The last test checks that Age leaves the particles and the CrtRand sequence
 * exactly where the same number of Draw calls would.
 */
#include "platform/Rand.h"
#include "render/GLRecorder.h"
#include "render/ParticleSystem.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// A running system of 200 particles without pictures (no window here).
struct Bubbles : testing::Test {
    void SetUp() override
    {
        CrtSrand(1);
        // Calls the base Init directly so that no pictures are loaded. Texture names 11 and 22 are
        // then written into m_textures so the bind calls can be told apart.
        ASSERT_TRUE(system.CParticleSystemBase::Init(kBubbleParticles));
        system.InitParticles();
        system.SetPaused(false);
        system.m_textures[0] = 11;
        system.m_textures[1] = 22;
    }
    CParticleSystem system;
};

// Birth limits for one particle. The vertical speed limit and the upward acceleration scale with
// the speed factor, and the fixed limits allow a hair over their round values.
void ExpectBirthRanges(const Particle& p, float speedFactor)
{
    EXPECT_GE(p.m_position[0], 0.0f);
    EXPECT_LE(p.m_position[0], 0.0401f);
    EXPECT_GE(p.m_position[1], -1.0f);
    EXPECT_LE(p.m_position[1], -0.9599f);
    EXPECT_GE(p.m_position[2], 0.0f);
    EXPECT_LE(p.m_position[2], 0.0251f);
    EXPECT_LE(std::abs(p.m_velocity[0]), 0.063f);
    EXPECT_GE(p.m_velocity[1], 0.0f);
    EXPECT_LE(p.m_velocity[1], 0.378f * speedFactor);
    EXPECT_GE(p.m_velocity[2], 0.0f);
    EXPECT_LE(p.m_velocity[2], 0.009f);
    EXPECT_FLOAT_EQ(p.m_acceleration[1], 0.005f * speedFactor);
    // Every newborn starts with a life of exactly 200.
    EXPECT_EQ(p.m_life, 200.0f);
    EXPECT_GE(p.m_fade, 0.0f);
    EXPECT_LE(p.m_fade, 2.4501f);
    for (float c : p.m_color) {
        EXPECT_GE(c, 0.0f);
        EXPECT_LE(c, 254.0f);
    }
}

} // namespace

TEST_F(Bubbles, BirthValuesLieInTheirRanges)
{
    // Both extremes start outside the range of half sizes. With seed 1, the 200 particles reach
    // both ends, 0.1 and 1.0.
    float smallest = 2.0f, largest = 0.0f;
    for (int i = 0; i < kBubbleParticles; ++i) {
        const Particle& p = system.m_particles[i];
        ExpectBirthRanges(p, 1.0f);
        smallest = std::min(smallest, p.m_halfSize);
        largest = std::max(largest, p.m_halfSize);
    }
    EXPECT_NEAR(smallest, 0.1f, 1e-6);
    EXPECT_NEAR(largest, 1.0f, 1e-6);
}

TEST_F(Bubbles, CountIsHeldWithinTheAllocatedParticles)
{
    const struct {
        int count, drawn;
    } cases[] = {{0, 0}, {37, 37}, {200, 200}, {500, 200}, {-4, 0}};
    for (const auto& c : cases) {
        CRecordingSink sink;
        system.Draw(c.count, false, 1);
        EXPECT_EQ(system.m_count, c.drawn) << c.count;
        // One block per picture: the even particles', then the odd ones'.
        std::vector<size_t> blocks;
        if (c.drawn > 0)
            blocks.push_back(static_cast<size_t>((c.drawn + 1) / 2) * 4);
        if (c.drawn > 1)
            blocks.push_back(static_cast<size_t>(c.drawn / 2) * 4);
        EXPECT_EQ(sink.VerticesPerBlock(), blocks) << c.count;
        EXPECT_EQ(sink.Count(GLOp::BindTexture), blocks.size());
    }
    // Without particles (a failed allocation) nothing is drawn or moved.
    CParticleSystem empty;
    // Init(-1) fails and leaves the system with no particles. A later Draw must then record no GL
    // calls and keep m_count at 0.
    EXPECT_FALSE(empty.CParticleSystemBase::Init(-1));
    empty.SetPaused(false);
    CRecordingSink sink;
    empty.Draw(200, false, 1);
    EXPECT_EQ(empty.m_count, 0);
    EXPECT_TRUE(sink.Calls().empty());
}

TEST_F(Bubbles, QuadsAlternatePicturesAndFollowTheParticle)
{
    const Particle p0 = system.m_particles[0];
    CRecordingSink sink;
    system.Draw(2, false, 1);
    std::vector<GLuint> bound;
    for (const GLCall& c : sink.Calls())
        if (c.op == GLOp::BindTexture)
            bound.push_back(c.name);
    EXPECT_EQ(bound, (std::vector<GLuint>{22, 11})); // particle 0 "Particle2", 1 "Particle1"
    const auto v = sink.Vertices();
    ASSERT_EQ(v.size(), 8u);
    const float h = p0.m_halfSize, y = p0.m_position[1];
    // Corners (X-h, y-h), (X-h, y+h), (X+h, y+h), (X+h, y-h) with a shimmer of
    // 0..0.19 in x and z.
    const float x = v[0].position[0] + h, z = v[0].position[2];
    EXPECT_GE(x - p0.m_position[0], 0.0f);
    EXPECT_LE(x - p0.m_position[0], 0.1901f);
    EXPECT_GE(z - p0.m_position[2], 0.0f);
    EXPECT_LE(z - p0.m_position[2], 0.1901f);
    const float corners[4][2] = {{x - h, y - h}, {x - h, y + h}, {x + h, y + h}, {x + h, y - h}};
    const float tex[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(v[k].position[0], corners[k][0]) << k;
        EXPECT_FLOAT_EQ(v[k].position[1], corners[k][1]) << k;
        EXPECT_EQ(v[k].position[2], z);
        EXPECT_EQ(v[k].texCoord[0], tex[k][0]);
        EXPECT_EQ(v[k].texCoord[1], tex[k][1]);
    }
}

TEST_F(Bubbles, ParticlesRiseAndAreRebornAtTheEmitterKeepingTheirSize)
{
    Particle& rising = system.m_particles[0];
    const Particle before = rising;
    // One step moves the position by the old velocity, then adds the acceleration to the velocity
    // and subtracts the fade from the life.
    system.Update(); // count 200 from Init
    EXPECT_FLOAT_EQ(rising.m_position[1], before.m_position[1] + before.m_velocity[1]);
    EXPECT_FLOAT_EQ(rising.m_velocity[1], before.m_velocity[1] + before.m_acceleration[1]);
    EXPECT_FLOAT_EQ(rising.m_life, before.m_life - before.m_fade);

    // Out at the top, out at the bottom, faded out: each is born again.
    const struct {
        float y, vy, life, fade;
    } ends[] = {{139.9f, 0.2f, 100, 0}, {-24.9f, -0.2f, 100, 0}, {5.0f, 0.0f, 1.0f, 1.0f}};
    for (const auto& e : ends) {
        Particle& p = system.m_particles[1];
        p.m_position[1] = e.y;
        p.m_velocity[1] = e.vy;
        p.m_acceleration[1] = 0.0f;
        p.m_life = e.life;
        p.m_fade = e.fade;
        const float size = p.m_halfSize;
        system.Update();
        ExpectBirthRanges(p, 1.0f);
        // Rebirth draws new motion but keeps the particle's half size.
        EXPECT_EQ(p.m_halfSize, size);
    }
    // A particle that never fades lives until it reaches the top.
    Particle& p = system.m_particles[2];
    p.m_fade = 0.0f;
    p.m_position[1] = 139.0f;
    p.m_velocity[1] = 0.5f;
    p.m_acceleration[1] = 0.0f;
    system.Update();
    // At 139.5 the particle is still alive. The next step reaches 140, and it is reborn near y =
    // -1, below zero.
    EXPECT_FLOAT_EQ(p.m_position[1], 139.5f);
    system.Update();
    EXPECT_LT(p.m_position[1], 0.0f);
}

TEST_F(Bubbles, RateSetsTheSpeedOfNewbornsAndPauseFreezesEverything)
{
    const struct {
        int rate;
        float factor;
    } rates[] = {{1, 1.0f}, {4, 0.25f}, {0, 0.01f}};
    for (const auto& r : rates) {
        system.Draw(0, false, r.rate); // a count of 0 still takes the rate
        EXPECT_FLOAT_EQ(system.m_speedFactor, r.factor) << r.rate;
    }
    system.Draw(0, false, 4);
    Particle p;
    // A newborn made after a rate of 4 has its vertical speed and acceleration scaled by 0.25.
    system.Birth(p, true);
    ExpectBirthRanges(p, 0.25f);

    const Particle before = system.m_particles[0];
    system.SetPaused(true);
    CRecordingSink sink;
    // While paused, Draw still stores the count but leaves the speed factor, records no calls and
    // moves no particle.
    system.Draw(150, false, 1);
    EXPECT_EQ(system.m_count, 150);
    EXPECT_FLOAT_EQ(system.m_speedFactor, 0.25f);
    EXPECT_TRUE(sink.Calls().empty());
    EXPECT_EQ(system.m_particles[0].m_position[1], before.m_position[1]);
}

// Start-up ages the bubbles without drawing them: particles and the random
// sequence must end exactly where drawing would have left them.
TEST_F(Bubbles, AgeingMovesLikeDrawingButDrawsNothing)
{
    // A second system built from the same seed starts with identical particles. Any difference
    // afterwards must come from Draw and Age doing different work, including how many random
    // numbers they draw.
    CParticleSystem drawn;
    ASSERT_TRUE(drawn.CParticleSystemBase::Init(kBubbleParticles));
    CrtSrand(1);
    drawn.InitParticles();
    drawn.SetPaused(false);
    {
        CRecordingSink drawing;
        for (int i = 0; i < 50; ++i)
            drawn.Draw(120, false, 3);
        // Fifty frames with two pictures each record 100 texture binds.
        EXPECT_EQ(drawing.Count(GLOp::BindTexture), 50u * 2u);
    }
    // The next random value marks where drawing left the shared sequence. Age must leave it at the
    // same point.
    const int nextAfterDrawing = CrtRand();

    CrtSrand(1);
    system.InitParticles();
    CRecordingSink sink;
    for (int i = 0; i < 50; ++i)
        system.Age(120, 3);
    EXPECT_TRUE(sink.Calls().empty());
    EXPECT_EQ(CrtRand(), nextAfterDrawing);
    EXPECT_EQ(system.m_count, 120);
    EXPECT_EQ(system.m_speedFactor, drawn.m_speedFactor);
    for (int i = 0; i < kBubbleParticles; ++i) {
        // Positions are compared byte for byte, so even a rounding difference fails.
        EXPECT_EQ(std::memcmp(system.m_particles[i].m_position, drawn.m_particles[i].m_position,
                              sizeof(float) * 3), 0) << i;
        EXPECT_EQ(system.m_particles[i].m_life, drawn.m_particles[i].m_life) << i;
    }
}
