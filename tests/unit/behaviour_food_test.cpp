// Food seeking and pellet eating: ranges, pellet choice, steering commands,
// pull and eat boxes, the per-kind routines and speeds behind the view's
// dispatch, and one feeding played out without a window.
#include "app/AquariumView.h"
#include "behaviour/FishKinds.h"
#include "behaviour/FoodSeeking.h"
#include "platform/Rand.h"
#include "render/GLRecorder.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <type_traits>
#include <vector>

namespace {

constexpr int kDrops = 10;

// A fish between turns, heading 0 (toward -x) or 180 (toward +x), standing one
// unit behind its mouth.
template <class Fish = CFishSpecies23>
Fish Facing(bool towardMinusX, float x, float y, float z, float speed = 0.09f)
{
    Fish fish;
    fish.m_heading = fish.m_targetHeading = towardMinusX ? 0.0f : 180.0f;
    fish.m_targetPitch = 0.0f;
    fish.m_dirFlags[0] = towardMinusX;
    fish.m_dirFlags[1] = !towardMinusX;
    fish.m_headPoint[0] = x;
    fish.m_headPoint[1] = y;
    fish.m_headPoint[2] = z;
    fish.m_position[0] = towardMinusX ? x + 1.0f : x - 1.0f;
    fish.m_position[1] = y;
    fish.m_position[2] = z;
    fish.m_speed = speed;
    return fish;
}

// An active drop whose pellets were stored at these world positions.
void Activate(CFoodDrop& drop, std::initializer_list<std::array<float, 3>> pellets)
{
    drop.m_active = true;
    int i = 0;
    for (const auto& p : pellets) {
        drop.m_pellets[i].m_amount = 1.0f;
        for (int k = 0; k < 3; ++k)
            drop.m_pelletWorld[i][k] = p[k];
        ++i;
    }
}

struct Drops {
    CFoodDrop d[kDrops];
};

template <class Fish>
void Seek(Fish& fish, int index, Drops& drops, float attractionSpeed = 0.1f)
{
    SeekFoodOn(fish, index, drops.d, kDrops, attractionSpeed);
}

template <class Fish>
void Eat(Fish& fish, Drops& drops)
{
    EatPelletsOn(fish, drops.d, kDrops);
}


} // namespace

// ---- seeking ---------------------------------------------------------------------

TEST(FoodSeeking, RangesAreStrictOnXAndYAndIgnoreDepth)
{
    // Offsets of the target pellet from the mouth; the fish starts at 0.09 and
    // its kind steps toward 0.1, so only the slow-down moves its speed.
    const float justBelow20 = std::nextafter(20.0f, 0.0f);
    const struct {
        float dx, dy, dz;
        bool attracted, slowed;
    } cases[] = {
        {19.99f, 0, 0, true, false},  {20, 0, 0, false, false},   {0, 20, 0, false, false},
        {0, -19.99f, 0, true, false}, {-5, 5, -300, true, false}, {2.99f, -2.99f, 0, true, true},
        {3, 0, 0, true, false},       {0, -3, 0, true, false},
    };
    for (const auto& c : cases) {
        Drops drops;
        Activate(drops.d[4], {{c.dx, c.dy, -60 + c.dz}});
        auto fish = Facing(true, 0, 0, -60);
        fish.m_attracted = true;
        Seek(fish, 0, drops);
        EXPECT_EQ(fish.m_attracted, c.attracted) << c.dx << ", " << c.dy << ", " << c.dz;
        EXPECT_FLOAT_EQ(fish.m_speed, c.slowed ? 0.025f : 0.09f) << c.dx << ", " << c.dy;
    }

    // The distance is the exact difference: one that a float would round up to
    // 20 is still inside.
    Drops drops;
    Activate(drops.d[0], {{-1.5e-6f, 0, -60}});
    ASSERT_EQ(justBelow20 - -1.5e-6f, 20.0f);
    auto fish = Facing(true, justBelow20, 0, -60);
    Seek(fish, 0, drops);
    EXPECT_TRUE(fish.m_attracted);
}

TEST(FoodSeeking, NoActiveDropOnlyClearsTheAttraction)
{
    Drops drops;
    Activate(drops.d[0], {{-5, 1, -55}, {-5, 1, -55}, {-5, 1, -55}});
    drops.d[0].m_active = false;
    auto fish = Facing(true, 0, 0, -60);
    fish.m_attracted = true;
    const auto before = fish;
    Seek(fish, 0, drops);
    EXPECT_FALSE(fish.m_attracted);
    EXPECT_EQ(fish.m_speed, before.m_speed);
    EXPECT_EQ(fish.m_targetHeading, before.m_targetHeading);
    EXPECT_EQ(fish.m_targetPitch, before.m_targetPitch);
}

TEST(FoodSeeking, NearnessUsesTheFirstRemainingPellet)
{
    // Only the pellet that should be the target lies near the fish.
    const struct {
        bool gone[3];
        int target;
    } cases[] = {
        {{false, false, false}, 0}, {{true, false, false}, 1}, {{false, true, false}, 0},
        {{true, true, false}, 2},   {{true, true, true}, 2},
    };
    for (const auto& c : cases) {
        for (int near = 0; near < 3; ++near) {
            Drops drops;
            Activate(drops.d[0], {{90, 0, -60}, {90, 0, -60}, {90, 0, -60}});
            drops.d[0].m_pelletWorld[near][0] = 2;
            for (int i = 0; i < 3; ++i)
                if (c.gone[i])
                    drops.d[0].RemovePellet(i);
            auto fish = Facing(true, 0, 0, -60);
            Seek(fish, 0, drops);
            EXPECT_EQ(fish.m_attracted, near == c.target) << "target " << c.target;
        }
    }
}

TEST(FoodSeeking, EachFishSteersByItsIndexModuloThree)
{
    // Pellet 0 (the target) is near every fish; the fish facing -x turns
    // toward the side of its steering pellet, or pitches toward one on its
    // heading line (behind it here: the deviation is 0).
    Drops drops;
    Activate(drops.d[0], {{-5, 0, -55}, {-5, 0, -65}, {5, 2, -60}});
    const struct {
        int index;
        float targetHeading, targetPitch;
    } cases[] = {
        // deviation atan(5/6) = 39.8: dir 0 against flag 0 raises the target
        {3, 39, 0},
        {4, -39, 0}, // pellet at smaller z: dir 1 agrees with flag 0, lowered
        {5, 0, 21},  // on the line: pitched up by atan(2/5) = 21 degrees
    };
    for (const auto& c : cases) {
        auto fish = Facing(true, 0, 0, -60);
        Seek(fish, c.index, drops);
        EXPECT_TRUE(fish.m_attracted);
        EXPECT_EQ(fish.m_targetHeading, c.targetHeading) << "fish " << c.index;
        EXPECT_EQ(fish.m_targetPitch, c.targetPitch) << "fish " << c.index;
    }
}

TEST(FoodSeeking, TurnsTowardAPelletAheadAndAboutForOneBehind)
{
    const struct {
        bool towardMinusX;
        float pellet[3];
        float targetHeading;
    } cases[] = {
        // facing +x (standing at x = -1), pellet behind at smaller x: the
        // deviation is atan(5/4) = 51.3, the turn 180 - 51.3 with dir 1,
        // raised (dir against flag 0) by 128 whatever the pellet's z
        {false, {-5, 0, -55}, 180 + 128},
        {false, {-5, 0, -65}, 180 + 128},
        // facing +x, pellet ahead at larger z: atan(5/6) = 39.8, dir 0 agrees
        // with flag 0, lowered
        {false, {5, 0, -55}, 180 - 39},
        // facing -x, pellet behind: dir 1 agrees with flag 0, lowered
        {true, {5, 0, -55}, 0 - 128},
        // mouth level with the pellet in x: no turn at all
        {true, {0, 0, -50}, 0},
        {false, {0, 0, -50}, 180},
    };
    for (const auto& c : cases) {
        Drops drops;
        Activate(drops.d[0], {{c.pellet[0], c.pellet[1], c.pellet[2]}});
        auto fish = Facing(c.towardMinusX, 0, 0, -60);
        Seek(fish, 0, drops);
        EXPECT_EQ(fish.m_targetHeading, c.targetHeading)
            << c.towardMinusX << " " << c.pellet[0] << ", " << c.pellet[2];
        EXPECT_EQ(fish.m_targetPitch, 0.0f);
    }
}

TEST(FoodSeeking, PitchesByTheFoldedBearingUpOrDown)
{
    // The pellet on the fish's heading line (same z), so it pitches; below
    // the mouth it pitches down, level or above it up.
    const struct {
        float pellet[2]; // x, y
        float targetPitch;
    } cases[] = {
        {{5, 2}, 21},    // above on the +x side: the bearing itself
        {{-2, 10}, 12},  // above on the -x side: 90 - 78
        {{2, -10}, -12}, // below: 90 - 78, down
        {{-2, -10}, -12},
        {{5, 0}, 0},
    };
    for (const auto& c : cases) {
        Drops drops;
        Activate(drops.d[0], {{c.pellet[0], c.pellet[1], -60}});
        auto fish = Facing(true, 0, 0, -60);
        Seek(fish, 0, drops);
        EXPECT_EQ(fish.m_targetPitch, c.targetPitch) << c.pellet[0] << ", " << c.pellet[1];
        EXPECT_EQ(fish.m_targetHeading, 0.0f);
    }
}

TEST(FoodSeeking, TwoDropsActInOrderAndTheSecondTurnFindsATurnUnderWay)
{
    Drops drops;
    Activate(drops.d[2], {{-5, 0, -55}});
    Activate(drops.d[7], {{-5, 0, -65}});
    auto fish = Facing(true, 0, 0, -60);
    Seek(fish, 0, drops);
    EXPECT_EQ(fish.m_targetHeading, 39.0f); // drop 2's turn; drop 7's is refused

    // Pitches add up, each within its limits.
    Activate(drops.d[2], {{5, 2, -60}});
    Activate(drops.d[7], {{5, 2, -60}});
    fish = Facing(true, 0, 0, -60);
    Seek(fish, 0, drops);
    EXPECT_EQ(fish.m_targetPitch, 42.0f);
}

TEST(FoodSeeking, ADropJustStartedSteersFromWhereItsPelletsAre)
{
    // The drop has not been drawn yet: its pellets still count from where
    // they will be drawn, never from the tank's origin.
    CrtSrand(11);
    Drops drops;
    drops.d[0].Start(40.0f, 10.0f, -70.0f);
    drops.d[0].SetActive(true);
    auto atOrigin = Facing(true, 1, 1, -60);
    Seek(atOrigin, 0, drops);
    EXPECT_FALSE(atOrigin.m_attracted);
    auto nearDrop = Facing(true, 50, 12, -60);
    Seek(nearDrop, 0, drops);
    EXPECT_TRUE(nearDrop.m_attracted);
}

// ---- eating ----------------------------------------------------------------------

TEST(PelletEating, PullAndEatBoxesAreStrict)
{
    // Offsets of pellet 0 from the mouth at (0, 0, -70).
    const struct {
        float dx, dy, dz;
        bool pulled, eaten;
    } cases[] = {
        {3, 0, 0, false, false},      {0, -3, 0, false, false},    {0, 0, 10, false, false},
        {2, 0, 0, true, false},       {0, 2, 0, true, false},      {0, 0, -5, true, false},
        {2.5f, 1, 1, true, false},    {1.9f, -1.9f, 4.9f, true, true},
        {2.99f, 2.99f, 9.9f, true, false},
    };
    for (const auto& c : cases) {
        Drops drops;
        Activate(drops.d[3], {{c.dx, c.dy, -70 + c.dz}});
        auto fish = Facing(true, 0, 0, -70);
        fish.m_sizeFactor = 5;
        Eat(fish, drops);
        const FoodPellet& p = drops.d[3].m_pellets[0];
        // The offset moves a two-hundredth of the way to the mouth in x and y.
        EXPECT_FLOAT_EQ(p.m_x, c.pulled ? -c.dx / 200 : 0.0f)
            << c.dx << ", " << c.dy << ", " << c.dz;
        EXPECT_FLOAT_EQ(p.m_y, c.pulled ? -c.dy / 200 : 0.0f);
        EXPECT_EQ(p.m_z, 0.0f);
        EXPECT_EQ(drops.d[3].IsPelletGone(0), c.eaten);
        EXPECT_EQ(fish.m_sizeFactor, c.eaten ? 6 : 5);
    }
}

TEST(PelletEating, EachPelletGrowsTheFishOneLevelWithinFourToEight)
{
    const struct {
        int pelletsInReach;
        int size, grown;
    } cases[] = {{1, 2, 4}, {1, 8, 8}, {2, 4, 6}, {2, 7, 8}, {3, 4, 7}};
    for (const auto& c : cases) {
        Drops drops;
        Activate(drops.d[0], {{0.5f, 0, -70}, {50, 0, -70}, {0, -1, -72}});
        Activate(drops.d[5], {{50, 0, -70}, {1, 1, -70}});
        if (c.pelletsInReach < 3)
            drops.d[5].RemovePellet(1);
        if (c.pelletsInReach < 2)
            drops.d[0].RemovePellet(2);
        auto fish = Facing(true, 0, 0, -70);
        fish.m_sizeFactor = c.size;
        Eat(fish, drops);
        EXPECT_EQ(fish.m_sizeFactor, c.grown) << c.pelletsInReach << " from " << c.size;
        EXPECT_TRUE(drops.d[0].IsPelletGone(0));
        EXPECT_FALSE(drops.d[0].IsPelletGone(1));
    }
}

TEST(PelletEating, TheFirstFishEatsTheOthersOnlyPullAndGonePelletsFeedNobody)
{
    Drops drops;
    Activate(drops.d[1], {{1, 1, -70}});
    auto first = Facing(true, 0, 0, -70);
    auto second = Facing(false, 0, 0, -71);
    first.m_sizeFactor = second.m_sizeFactor = 4;
    Eat(first, drops);
    Eat(second, drops);
    EXPECT_EQ(first.m_sizeFactor, 5);
    EXPECT_EQ(second.m_sizeFactor, 4);
    EXPECT_TRUE(drops.d[1].IsPelletGone(0));
    // Both pulls, measured from the same stored position, add up.
    EXPECT_FLOAT_EQ(drops.d[1].m_pellets[0].m_x, -2.0f / 200);
    EXPECT_FLOAT_EQ(drops.d[1].m_pellets[0].m_y, -2.0f / 200);

    // An inactive drop is neither pulled nor eaten.
    drops.d[1].m_active = false;
    drops.d[1].m_pellets[0].m_amount = 1.0f;
    Eat(first, drops);
    EXPECT_EQ(drops.d[1].m_pellets[0].m_x, -2.0f / 200);
    EXPECT_EQ(first.m_sizeFactor, 5);
}

// ---- kinds and the view's dispatch -----------------------------------------------

TEST(FishKinds, EachBuiltKindsClassRunsTheRoutinesOfItsRow)
{
    // The behaviour choices a role's routine carries, read from a class that
    // is built; the table's routine must be the element class's own.
    auto infoOf = [](FishClassId id) -> const FishClassInfo* {
        static const CFishSpecies3 s3;
        static const CFishSpecies5 s5;
        static const CFishSpecies6 s6;
        static const CFishSpecies17 s17;
        static const CFishSpecies23 s23;
        static const CFishSpecies24 s24;
        static const CFishKind25 k25;
        switch (id) {
        case kFishSpecies3: return &s3.ClassInfo();
        case kFishSpecies5: return &s5.ClassInfo();
        case kFishSpecies6: return &s6.ClassInfo();
        case kFishSpecies17: return &s17.ClassInfo();
        case kFishSpecies23: return &s23.ClassInfo();
        case kFishSpecies24: return &s24.ClassInfo();
        case kFishKind25: return &k25.ClassInfo();
        default: return nullptr;
        }
    };
    int built = 0;
    auto check = [&](auto fish, int kind) {
        ++built;
        const FishKindRow& row = g_fishKinds[kind];
        const FishClassInfo& info = fish.ClassInfo();
        EXPECT_EQ(info.row, &g_fishClassTable[row.elementClass]) << "kind " << kind;
        if (const FishClassInfo* turn = infoOf(row.turnCommand)) {
            EXPECT_EQ(info.turnLimit, turn->turnLimit) << "kind " << kind;
            EXPECT_EQ(info.depthBandTurns, turn->depthBandTurns) << "kind " << kind;
        }
        if (const FishClassInfo* pitch = infoOf(row.pitchCommand)) {
            EXPECT_EQ(info.pitchStepCommands, pitch->pitchStepCommands) << "kind " << kind;
        }
        if (const FishClassInfo* bounds = infoOf(row.setBounds)) {
            EXPECT_EQ(info.boundsClearWallHit, bounds->boundsClearWallHit) << "kind " << kind;
        }

        // The commands food seeking issues: a turn past 360 wraps only in
        // species 3's own routine; the pitch is the kit's everywhere.
        fish.m_heading = fish.m_targetHeading = 300.0f;
        fish.m_dirFlags[0] = false;
        fish.TurnCommand(100.0f, true, 7);
        EXPECT_EQ(fish.m_targetHeading, row.turnCommand == kFishSpecies3 ? -360.0f : 360.0f)
            << "kind " << kind;
        fish.m_targetPitch = 30.0f;
        fish.PitchCommand(20.0f, true, 7);
        EXPECT_EQ(fish.m_targetPitch, 45.0f) << "kind " << kind;
        fish.PitchCommand(60.0f, false, 7); // 45 + 60 > 90: refused
        EXPECT_EQ(fish.m_targetPitch, 45.0f) << "kind " << kind;
        fish.SetAttracted(true);
        EXPECT_TRUE(fish.m_attracted);
    };
    int rows = 0;
#define CHECK_KIND(slot, cls, kind) ++rows, check(cls{}, kind);
    TIDELUME_BUILT_FISH_SPECIES(CHECK_KIND)
#undef CHECK_KIND
    EXPECT_EQ(built, rows);
    EXPECT_GE(built, 6);
}

TEST(FishKinds, TheViewSteersEachKindWithItsOwnAttractionSpeed)
{
    // A fish faster than 0.05 drops to its floor in kinds 3 and 6 to 19 and
    // keeps its speed in the others.
    CAquariumView view;
    Activate(view.m_foodDrops[0], {{-5, 0, -60}, {-5, 0, -60}, {-5, 0, -60}});
    for (int kind = 0; kind < kFishSpeciesCount; ++kind) {
        view.WithSpeciesArray(kind, [&](auto& fish) {
            using Fish = typename std::decay_t<decltype(fish)>::value_type;
            fish.assign(1, Facing<Fish>(true, 0, 0, -60, 0.09f));
            view.SeekFood(kind, 0);
            const bool slow = kind == 3 || (kind >= 6 && kind <= 19);
            EXPECT_TRUE(fish[0].m_attracted) << "kind " << kind;
            EXPECT_FLOAT_EQ(fish[0].m_speed, slow ? 0.025f : 0.09f) << "kind " << kind;
        });
    }
}

TEST(FishKinds, IndicesOutsideTheArrayAndKindsWithoutOneTouchNothing)
{
    CAquariumView view;
    Activate(view.m_foodDrops[0], {{0.5f, 0.5f, -70}, {0.5f, 0.5f, -70}, {0.5f, 0.5f, -70}});
    auto& fish = view.m_placeholderFish;
    fish.assign(1, Facing<CFishSpecies3>(true, 0, 0, -70));
    view.WithSpeciesArray(3, [&](auto& species) {
        using Fish = typename std::decay_t<decltype(species)>::value_type;
        species.assign(2, Facing<Fish>(true, 0, 0, -70));
    });
    const FoodPellet before = view.m_foodDrops[0].m_pellets[0];
    for (int kind : {3, 0, 24, 25, -1, 99}) {
        for (int index : {2, 3, -1, 1000}) {
            if (kind != 3 && index == 2)
                index = 0; // kinds 0 and 24 have no fish at all
            view.SeekFood(kind, index);
            view.EatPellets(kind, index);
        }
    }
    view.WithSpeciesArray(3, [&](auto& species) {
        for (const auto& one : species) {
            EXPECT_FALSE(one.m_attracted);
            EXPECT_EQ(one.m_speed, 0.09f);
        }
    });
    EXPECT_EQ(view.m_foodDrops[0].m_pellets[0].m_x, before.m_x);
    EXPECT_FALSE(view.m_foodDrops[0].IsPelletGone(0));
    EXPECT_FALSE(fish[0].m_attracted); // the placeholder is nobody's

    // The fish that are there do feed.
    view.SeekFood(3, 1);
    view.EatPellets(3, 1);
    view.WithSpeciesArray(3, [&](auto& species) { EXPECT_TRUE(species[1].m_attracted); });
    EXPECT_TRUE(view.m_foodDrops[0].IsPelletGone(0));
}

TEST(FoodSeeking, AFishNearADropSwimsToItEatsAndGrows)
{
    // The fish pass of a few hundred frames, without a window: each fish's
    // draw, its seeking and eating, then the drops' draw.
    CrtSrand(5);
    CRecordingSink sink;
    CAquariumView view;
    view.m_tankXMin = -75.0f; // the start-up bounds, without asking for the screen
    view.m_tankXMax = 75.0f;
    view.m_tankYTop = 30.0f;
    view.m_tankYBottom = -22.0f;
    view.m_tankZBack = -50.0f;
    view.m_tankZFront = 0.0f;
    int startSize = 0;
    view.WithSpeciesArray(23, [&](auto& fish) {
        fish.resize(1);
        fish[0].SetBounds(view.m_tankXMin, view.m_tankXMax, view.m_tankYTop, view.m_tankYBottom,
                          view.m_tankZBack + 9.0f, view.m_tankZFront);
        // Level with the drop, heading toward -x at it from 10 units away.
        fish[0].m_position[0] = 10.0f;
        fish[0].m_position[1] = 6.0f;
        fish[0].m_position[2] = -70.0f;
        fish[0].m_heading = fish[0].m_targetHeading = fish[0].m_turnStart = 0.0f;
        fish[0].m_pitch = fish[0].m_targetPitch = 0.0f;
        fish[0].m_sizeFactor = startSize = 4;
    });
    CFoodDrop& drop = view.m_foodDrops[0];
    drop.Start(0.0f, 6.0f, -70.0f);
    drop.SetActive(true);

    int frames = 0;
    bool eaten = false;
    for (; frames < 5000 && !eaten; ++frames) {
        view.WithSpeciesArray(23, [&](auto& fish) {
            DrawFishFrame(fish[0]);
            view.SeekFood(23, 0);
            view.EatPellets(23, 0);
        });
        for (CFoodDrop& d : view.m_foodDrops)
            if (d.IsActive())
                d.Draw();
        eaten = drop.IsPelletGone(0) || drop.IsPelletGone(1) || drop.IsPelletGone(2);
    }
    ASSERT_TRUE(eaten) << "after " << frames << " frames";
    view.WithSpeciesArray(23, [&](auto& fish) {
        EXPECT_GT(fish[0].m_sizeFactor, startSize);
        EXPECT_TRUE(fish[0].m_attracted);
    });
    EXPECT_EQ(sink.Errors(), 0);
}
