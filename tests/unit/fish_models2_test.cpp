// The fish classes of species 0, 2, 7 and 9: the behaviour their groups share,
// their own turn and wave steps, and their constructors.
#include "fish/FishModel.h"
#include "platform/Rand.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A family record on a class row of the test's own.
class CTestFish : public CFishModel {
public:
    explicit CTestFish(const FishClassInfo& info) : CFishModel(info) {}
};

const FishWaveInit kNoWaves[1] = {{-1, 0, 0, 0}};
const FishClassInfo kNineLike =
    DrawnFishClass(kFishSpecies9, true, true, 0.003f, kNoWaves, g_speciesNineSwimWaves, kSpeciesNineFishBehaviour);

} // namespace

TEST(FishGroups, SpeciesNineRampLeavesItsLastEntry)
{
    CTestFish fish(kNineLike);
    fish.m_sizeFactor = 3;
    fish.m_swimToggle = false;
    float ramp[6] = {};
    fish.BendRamp(ramp, 6, 2, kSpeciesNineRamp);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(ramp[i], 3 * 0.003f * (6 - i)) << i;
    EXPECT_EQ(ramp[5], 0.0f);
    fish.m_swimToggle = true;
    fish.BendRamp(ramp, 6, 2, kSpeciesNineRamp);
    for (float v : ramp)
        EXPECT_EQ(v, 0.0f);
    float one[1] = {7.0f};
    fish.BendRamp(one, 1, 2, kSpeciesNineRamp); // nothing to fill
    fish.BendRamp(one, 0, 2, kSpeciesNineRamp);
    EXPECT_EQ(one[0], 7.0f);
}

TEST(FishGroups, SwimWavesOfSpeciesSevenAndNine)
{
    const struct {
        float target, factor;
    } cases[] = {{0.05f, 1.5f}, {0.0499f, 1.0f}, {0.4f, 1.5f}};
    for (const auto& c : cases) {
        CTestFish fish(kNineLike);
        fish.m_waves[0].m_amplitude = 0.7f;
        fish.m_waves[3].m_phase = 1.25f;
        fish.m_waves[3].m_counter = 3;
        fish.SetSwimWave(c.target, false);
        EXPECT_FALSE(fish.m_swimToggle);
        EXPECT_FLOAT_EQ(fish.m_waves[0].m_frequency, 0.26179937f);
        EXPECT_FLOAT_EQ(fish.m_waves[0].m_amplitude, 0.7f);
        EXPECT_FLOAT_EQ(fish.m_waves[0].m_step, 0.78539813f * c.factor);
        EXPECT_FLOAT_EQ(fish.m_waves[3].m_frequency, 0.62831849f);
        EXPECT_FLOAT_EQ(fish.m_waves[3].m_amplitude, 0.015f * c.factor);
        EXPECT_FLOAT_EQ(fish.m_waves[3].m_step, 0.39269906f * c.factor);
        EXPECT_EQ(fish.m_waves[3].m_phase, 1.25f);
        EXPECT_EQ(fish.m_waves[3].m_counter, 3);
        EXPECT_FLOAT_EQ(fish.m_waves[5].m_frequency, 0.13089968f);
        EXPECT_FLOAT_EQ(fish.m_waves[5].m_amplitude, 0.02f * c.factor);
        EXPECT_FLOAT_EQ(fish.m_waves[5].m_step, 0.39269906f * c.factor);
    }
}

TEST(FishGroups, AnalFinWaveIsUnsizedAndStepsEverySeventhCall)
{
    CTestFish fish(kNineLike);
    fish.m_sizeFactor = 8;
    fish.m_waves[8] = FishWave{0.0f, 0, 0.15707962f, 0.001f, 0.39269906f};
    float out[19];
    for (int call = 1; call <= 14; ++call) {
        fish.AnalFinWave(out, 19);
        const float phase = (call / 7) * 0.39269906f;
        EXPECT_FLOAT_EQ(fish.m_waves[8].m_phase, phase) << call;
        for (int i = 0; i < 19; ++i)
            EXPECT_NEAR(out[i], 0.001f * std::sin(i * 0.15707962f + phase), 1e-7f);
    }
}
