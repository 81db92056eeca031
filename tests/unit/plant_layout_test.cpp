// The start-up layout under the program's fixed random start: where every
// plant and decoration stands, with what scale, after the view's constructors
// and the layout have taken their draws in their order.
#include "app/AquariumView.h"
#include "app/Settings.h"
#include "platform/Rand.h"
#include "plants/PlantState.h"
#include "render/GLRecorder.h"

#include <gtest/gtest.h>

namespace {

// One row of the table. Its actual values point at three floats inside the view, so a row is valid
// only while view_ lives.
struct Placed {
    const char* what;
    const float* actual;
    std::array<float, 3> expected;
};

// Pins the whole start-up draw sequence. Settings are replaced by defaults and restored
// afterwards, plant class state is reset, and the generator is seeded to 1 before the view is
// built, so its constructors' draws come first. The tank bounds and floor are then set before
// LayoutScene takes its own draws.
class SceneLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = g_settings;
        g_settings = SharedSettings{};
        g_settings.m_bubbleAmount = 200; // no warm-up bubbles: no draws between
        ResetPlantClassState();
        CrtSrand(1);
        // Built after seeding, because its members' constructors draw from the sequence and every
        // value below depends on those draws coming first.
        view_ = std::make_unique<CAquariumView>();
        CAquariumView& v = *view_;
        v.m_tankXMin = -75.0f;
        v.m_tankXMax = 75.0f;
        v.m_tankYTop = 30.0f;
        v.m_tankYBottom = -22.0f;
        v.m_tankZBack = -50.0f;
        v.m_tankZFront = 0.0f;
        v.m_floor.Setup(150, 50, 1);
        CRecordingSink sink; // the bubble warm-up and the lists draw into it
        v.LayoutScene();
    }
    void TearDown() override
    {
        // The view is destroyed before the settings are restored, so it never runs under settings
        // other than those it was built with.
        view_.reset();
        g_settings = saved_;
        ResetPlantClassState();
    }

    SharedSettings saved_;
    std::unique_ptr<CAquariumView> view_;
};

} // namespace

TEST_F(SceneLayout, EveryPlantAndDecorationStandsWhereTheLayoutPutsIt)
{
    CAquariumView& v = *view_;
    std::vector<Placed> table = {
        {"long-leaf plant", v.m_longLeafPlantPos, {-17.0f, 0.71500003f, -30.0f}},
        {"frond plant", v.m_frondPlantPos, {10.0f, 0.9350001f, -35.0f}},
        {"red-stem plant", v.m_redStemPlantPos, {-17.0f, 3.355f, -30.0f}},
        {"rosette plant", v.m_rosettePlantPos, {-17.0f, 3.355f, -30.0f}},
        {"sway plant", v.m_swayPlantPos, {-17.0f, 3.355f, -30.0f}},
        {"twig cluster", v.m_twigClusterPos, {37.0f, 8.0f, -25.0f}},
        {"decoration cluster", v.m_decorationClusterPos, {-55.0f, 5.0f, -40.0f}},
        {"anemone", v.m_anemonePlantPos, {-60.0f, 2.0f, -20.0f}},
        {"leaf bed", v.m_leafBedPlantPos, {-25.0f, 9.0f, -50.0f}},
        {"bubble emitter", v.m_bubbleOrigin, {-5.0f, -27.0f, -90.0f}},
        {"ring plant 0", v.m_ringPlantPos[0], {-40.0f, 1.640289f, -35.0f}},
        {"ring plant 1", v.m_ringPlantPos[1], {-42.0f, -1.354863f, -21.0f}},
        {"ring plant 2", v.m_ringPlantPos[2], {-56.0f, 0.410822f, -30.0f}},
        {"ring plant 3", v.m_ringPlantPos[3], {-56.0f, -0.698706f, -17.0f}},
        {"ring plant 4", v.m_ringPlantPos[4], {-80.0f, -0.682001f, -22.0f}},
        {"ring plant 5", v.m_ringPlantPos[5], {-61.0f, -0.208034f, -19.0f}},
        {"ring plant 6", v.m_ringPlantPos[6], {-49.0f, -1.287652f, -30.0f}},
        {"ring plant 7", v.m_ringPlantPos[7], {-65.0f, 0.028019f, -31.0f}},
        {"ring plant 8", v.m_ringPlantPos[8], {-48.0f, -1.116201f, -9.0f}},
        {"ring plant 9", v.m_ringPlantPos[9], {-65.0f, -0.02173f, -20.0f}},
        {"sprig 0", v.m_sprigPlantPos[0], {-30.0f, 5.39818f, -34.0f}},
        {"sprig 1", v.m_sprigPlantPos[1], {-19.0f, 0.168314f, -12.0f}},
        {"sprig 2", v.m_sprigPlantPos[2], {16.0f, 0.132147f, -7.0f}},
        {"sprig 3", v.m_sprigPlantPos[3], {11.0f, -0.719263f, -11.0f}},
        {"sprig 4", v.m_sprigPlantPos[4], {-20.0f, -1.160823f, -22.0f}},
        {"sprig 5", v.m_sprigPlantPos[5], {21.0f, 0.037879f, -26.0f}},
        {"sprig 6", v.m_sprigPlantPos[6], {11.0f, -0.270141f, -21.0f}},
        {"sprig 7", v.m_sprigPlantPos[7], {-31.0f, -0.656353f, -20.0f}},
        {"sprig 8", v.m_sprigPlantPos[8], {-16.0f, 0.660746f, -27.0f}},
        {"sprig 9", v.m_sprigPlantPos[9], {-13.0f, 0.297815f, -25.0f}},
        // Scales: fixed, and those the layout draws from the sequence.
        {"ring plant 0 scale", v.m_ringPlants[0].m_layoutScale, {1.1f, 1.3f, 0.05f}},
        {"ring plant 9 scale", v.m_ringPlants[9].m_layoutScale, {0.8f, 0.22f, 0.05f}},
        {"sprig 0 scale", v.m_sprigPlants[0].m_layoutScale, {1.5f, 3.5f, 0.025f}},
        {"sprig 9 scale", v.m_sprigPlants[9].m_layoutScale, {0.28f, 0.46f, 0.025f}},
        {"sway plant scale", v.m_swayPlant.m_layoutScale, {4.0f, 4.0f, 4.0f}},
        {"leaf bed scale", v.m_leafBedPlant.m_scale, {20.5f, 20.4f, 20.05f}},
        {"leaf bed rotation", v.m_leafBedPlant.m_rotation, {0.0f, 0.0f, 0.0f}},
        {"twig cluster scale", v.m_twigCluster.m_scale, {18.5f, 15.4f, 16.05f}},
        {"twig cluster rotation", v.m_twigCluster.m_rotation, {-9.0f, -3.0f, -3.0f}},
        {"decoration cluster scale", v.m_decorationCluster.m_scale, {10.5f, 12.4f, 12.05f}},
        {"anemone scale", v.m_anemonePlant.m_scale, {50.5f, 53.4f, 59.05f}},
        {"anemone rotation", v.m_anemonePlant.m_rotation, {8.0f, 25.0f, 7.0f}},
    };
    // EXPECT_FLOAT_EQ allows four units in the last place. One extra or missing draw anywhere
    // before or during the layout shifts the drawn values and fails these rows.
    for (const Placed& p : table)
        for (int a = 0; a < 3; ++a)
            EXPECT_FLOAT_EQ(p.actual[a], p.expected[a]) << p.what << " axis " << a;
    // The first shown leaf-bed record and the sway plant's constructor values
    // come from the same sequence.
    const LeafBedLeaf& leaf = v.m_leafBedPlant.m_leaves[3];
    EXPECT_FLOAT_EQ(leaf.m_sway, 1.0f);
    EXPECT_FLOAT_EQ(leaf.m_step, 0.16f);
    EXPECT_FLOAT_EQ(leaf.m_lift, 0.02f);
    EXPECT_FLOAT_EQ(leaf.m_limit, 75.0f);
    EXPECT_TRUE(leaf.m_rising);
    EXPECT_FLOAT_EQ(v.m_swayPlant.m_sway, 9.0f);
    // A wave frequency of pi / 13 lies within the pi / 14 to pi / 10 range that the constructor
    // draws from.
    EXPECT_FLOAT_EQ(v.m_swayPlant.m_waveFrequency, 3.1415925f / 13);
    EXPECT_FLOAT_EQ(v.m_swayPlant.m_rampStep, 0.05f);
}
