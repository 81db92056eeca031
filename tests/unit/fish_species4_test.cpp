// Species 4: its wave blocks, what each variant changes, the jaws that open
// while the swim toggle is clear, the eyes on the fin walk and the mirrored
// fin pairs.
#include "fish/FishMeshData.h"
#include "fish/FishSpecies4.h"
#include "platform/Rand.h"
#include "render/GLRecorder.h"
#include "tests/FishFixtures.h"

#include <gtest/gtest.h>

namespace {

// Where each part's vertices start in one Draw (all variants but 4).
constexpr size_t kLowerJaw = 576, kUpperJaw = 624, kDorsal = 684, kPectoral = 710, kPelvic = 794,
                 kAnal = 826, kTail = 844, kEyes = 898, kTotal = 970;

CFishSpecies4 Placed(int size)
{
    CrtSrand(9);
    auto fish = fixture::LevelFish<CFishSpecies4>(size);
    fish.SetAttracted(true);
    return fish;
}

std::vector<CRecordingSink::Vertex3> Draw(CFishSpecies4& fish, int variant, size_t* scales = nullptr)
{
    CRecordingSink sink;
    fish.Draw(variant);
    EXPECT_EQ(sink.Errors(), 0);
    if (scales)
        *scales = sink.Count(GLOp::Scale);
    return sink.Vertices();
}

int TailReach(int k) { return k <= 12 ? k : 27 - k; }

} // namespace

TEST(FishSpecies4, ConstructorSetsItsBlocksAndRampSlopes)
{
    CFishSpecies4 fish;
    EXPECT_EQ(fish.m_waves[1].m_amplitude, 0.01f);
    EXPECT_EQ(fish.m_waves[2].m_amplitude, 0.005f);
    EXPECT_EQ(fish.m_waves[0].m_frequency, 0.19634953f);
    EXPECT_EQ(fish.m_waves[4].m_step, 0.39269906f);
    EXPECT_EQ(fish.m_waves[6].m_frequency, 0.15707962f);
    EXPECT_EQ(fish.m_waves[9].m_frequency, 0.39269906f);
    // Block 7 holds only its phase step; block 5 stays empty.
    EXPECT_EQ(fish.m_waves[7].m_step, 0.52359873f);
    EXPECT_EQ(fish.m_waves[7].m_amplitude, 0.0f);
    EXPECT_EQ(fish.m_waves[5].m_step, 0.0f);
    EXPECT_EQ(fish.m_finLimit, 0.008f);
    fish.SetBounds(-75.0f, 75.0f, 30.0f, -22.0f, -41.0f, 0.0f);
    EXPECT_EQ(fish.m_halfExtents[1], 0.59327f);
    EXPECT_EQ(fish.m_halfExtents[2], 0.441172f);
}

TEST(FishSpecies4, EachVariantChangesOnlyItsParts)
{
    const int s = 3;
    auto plain = Placed(s);
    const auto v0 = Draw(plain, 0);
    ASSERT_EQ(v0.size(), kTotal);
    auto other = Placed(s);
    other.m_active = 0; // drawn all the same
    const auto v2 = Draw(other, 2);
    auto pointed = Placed(s);
    const auto v3 = Draw(pointed, 3);
    ASSERT_EQ(v2.size(), kTotal);
    ASSERT_EQ(v3.size(), kTotal);
    for (size_t i = 0; i < kTotal; ++i) {
        EXPECT_EQ(v2[i].position, v0[i].position) << i;
        const bool tailEdge = i >= kTail && i < kEyes && (i - kTail) % 2 == 1;
        const float dx = tailEdge ? s * 0.01f * TailReach(static_cast<int>(i - kTail) / 2) : 0.0f;
        EXPECT_NEAR(v3[i].position[0], v0[i].position[0] + dx, 1e-5f) << i;
        EXPECT_EQ(v3[i].position[1], v0[i].position[1]) << i;
        EXPECT_EQ(v3[i].position[2], v0[i].position[2]) << i;
    }

    // Variant 4: 1.2 times longer, a serrated dorsal edge, six pelvic pairs
    // a side and a tail with two long tips.
    auto longer = Placed(s);
    size_t scales = 0;
    const auto v4 = Draw(longer, 4, &scales);
    EXPECT_EQ(scales, 1u);
    ASSERT_EQ(v4.size(), kTotal - 8);
    const float notch[13] = {0.08f, 0.04f, 0.06f, 0.02f, 0.04f, 0.0f, 0.02f, 0.01f, 0.0f, -0.01f, -0.02f, -0.03f, -0.04f};
    for (size_t k = 0; k < 13; ++k) {
        EXPECT_NEAR(v4[kDorsal + 2 * k + 1].position[2], v0[kDorsal + 2 * k + 1].position[2] + s * notch[k], 1e-5f);
        EXPECT_EQ(v4[kDorsal + 2 * k].position, v0[kDorsal + 2 * k].position);
    }
    for (size_t i = 0; i < kDorsal; ++i)
        EXPECT_EQ(v4[i].position, v0[i].position) << i;
    for (size_t i = kPelvic; i < kPelvic + 12; ++i) {
        EXPECT_EQ(v4[i].position, v0[i].position) << i;
        EXPECT_EQ(v4[i + 12].position, v0[i + 16].position) << i;
    }
    for (int k = 0; k < 27; ++k) {
        const size_t i = kTail + 2 * k + 1;
        const float dx = k == 4 || k == 22 ? s * 0.08f : s * -0.008f * TailReach(k);
        EXPECT_NEAR(v4[i - 8].position[0], v0[i].position[0] + dx, 1e-5f) << k;
    }
}

TEST(FishSpecies4, JawsOpenWhileTheToggleIsClearAndTheEyesRideTheFinWalk)
{
    const int s = 5;
    for (bool toggle : {true, false}) {
        auto fish = Placed(s);
        fish.m_swimToggle = toggle;
        const auto v = Draw(fish, 0);
        ASSERT_EQ(v.size(), kTotal);
        EXPECT_EQ(fish.m_swimToggle, toggle); // no flip in the first frame
        // Lower jaw: 3 strips and their mirrors, point k of each row drops
        // by the falling ramp (count - k) x 0.005 from point 1 on.
        const float drop[4] = {0.0f, 0.015f, 0.01f, 0.005f};
        const FishPart& lower = g_fish4Mesh[kFish4LowerJaw];
        for (int r = 0; r < 3; ++r)
            for (int m = 0; m < 2; ++m)
                for (int k = 0; k < 4; ++k) {
                    const auto& p = v[kLowerJaw + (2 * r + m) * 8 + 2 * k].position;
                    EXPECT_NEAR(p[2], s * (lower.At(r, k).z - (toggle ? 0.0f : drop[k])), 1e-5f);
                    EXPECT_NEAR(p[1], s * (m ? -lower.At(r, k).y : lower.At(r, k).y), 1e-5f);
                }
        // Upper jaw: point k rises by k x 0.01.
        const FishPart& upper = g_fish4Mesh[kFish4UpperJaw];
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 3; ++k) {
                const auto& p = v[kUpperJaw + 2 * r * 6 + 2 * k].position;
                EXPECT_NEAR(p[2], s * (upper.At(r, k).z + (toggle ? 0.0f : 0.01f * k)), 1e-5f);
            }
        // Eyes: both shifted along x and z by the fin walk of this frame.
        const FishPart& eye = g_fish4Mesh[kFish4Eye];
        const float walk = fish.m_finAngle;
        EXPECT_NE(walk, 0.0f);
        for (int m = 0; m < 2; ++m) {
            const auto& pole = v[kEyes + m * 36].position;
            EXPECT_NEAR(pole[0], s * (eye.At(0, 0).x + walk), 1e-5f);
            EXPECT_NEAR(pole[2], s * (eye.At(0, 0).z + walk), 1e-5f);
            EXPECT_NEAR(pole[1], s * (m ? -eye.At(0, 0).y : eye.At(0, 0).y), 1e-5f);
        }
    }
}

TEST(FishSpecies4, MirroredFinsKeepTheirNormalsAndBeatMirrorWise)
{
    auto fish = Placed(4);
    fish.m_waves[4].m_phase = 1.0f; // the pectoral wave off zero
    const auto v = Draw(fish, 0);
    // Pectoral fans (42 vertices a side), then the pelvic fins (16 a side).
    for (size_t i = 0; i < 42; ++i) {
        const auto& a = v[kPectoral + i];
        const auto& b = v[kPectoral + 42 + i];
        EXPECT_EQ(a.normal, b.normal) << i;
        EXPECT_EQ(a.texCoord, b.texCoord) << i;
        EXPECT_NEAR(a.position[1], -b.position[1], 1e-5f) << i;
        EXPECT_NEAR(a.position[0], b.position[0], 1e-5f) << i;
    }
    // The edge beats: point 20's wave is not zero, its root point's is.
    const FishPart& pectoral = g_fish4Mesh[kFish4Pectoral];
    EXPECT_GT(std::abs(v[kPectoral + 41].position[0] - 4 * pectoral.At(1, 20).x), 1e-4f);
    EXPECT_NEAR(v[kPectoral + 40].position[0], 4 * pectoral.At(0, 6).x, 1e-5f);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(v[kPelvic + i].normal, v[kPelvic + 16 + i].normal) << i;
        EXPECT_NEAR(v[kPelvic + i].position[1], -v[kPelvic + 16 + i].position[1], 1e-5f) << i;
    }
    // The single sheets: the dorsal fin 0.02 below its table, the anal fin
    // 0.02 above, at the front where neither sways.
    EXPECT_NEAR(v[kDorsal].position[2], 4 * (g_fish4Mesh[kFish4Dorsal].At(0, 0).z - 0.02f), 1e-5f);
    EXPECT_NEAR(v[kAnal].position[2], 4 * (g_fish4Mesh[kFish4Anal].At(0, 0).z + 0.02f), 1e-5f);
}
