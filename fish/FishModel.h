#pragma once
// The fish model family: one record shape, one set of behaviour operations and
// one scheme of body animation and mesh drawing for every fish class. A class
// is CFishModel plus its constants (FishClassInfo), its Draw and its mesh parts;
// every operation a class shares unchanged lives here once.
#include "app/Settings.h"
#include "render/GLSink.h"
#include "render/ModelKit.h"

#include <type_traits>
#include <utility>

// One wave block: a travelling sine (phase advanced every few calls) or, for
// the ramp blocks, a slope and a flip counter.
struct FishWave {
    float m_phase = 0.0f;     // radians
    int m_counter = 0;        // calls since the phase last advanced
    float m_frequency = 0.0f; // radians per array entry
    float m_amplitude = 0.0f;
    float m_step = 0.0f;      // radians added to the phase per advance
};

// Record capacities: at least the largest count any class uses (species 2 has
// 26 segment angles, species 0 has 14 wave blocks).
constexpr int kFishSegmentCapacity = 26;
constexpr int kFishWaveCapacity = 14;

// A block the constructor sets to a sine wave (phase and counter 0).
struct FishWaveInit {
    int block;
    float frequency;
    float amplitude;
    float step;
};

// What SetSwimWave writes into one block; amplitudes and steps marked scaled
// are multiplied by the speed factor f (1.5, or 1 for a slow target).
struct FishSwimWave {
    enum : unsigned char {
        kSetAmplitude = 1,
        kScaleAmplitude = 2,
        kScaleStep = 4,
        kFullyScaled = kSetAmplitude | kScaleAmplitude | kScaleStep,
    };
    int block;
    float frequency;
    float amplitude;
    float step;
    unsigned char flags;
};

enum class FishTurnLimit : unsigned char {
    Clamp, // a target heading beyond +-360 stops there
    Wrap,  // ... jumps to the other end (species 3)
};

enum class FishWanderToggle : unsigned char {
    Flip,  // each wander event inverts the swim toggle
    Keep,  // passes it on unchanged (species 4)
    Close, // sets it (species 5: the mouth closes)
};

// The fish classes: the 25 drawn species and the 13 never-drawn kinds.
enum FishClassId {
    kFishSpecies0, kFishSpecies1, kFishSpecies2, kFishSpecies3, kFishSpecies4, kFishSpecies5,
    kFishSpecies6, kFishSpecies7, kFishSpecies8, kFishSpecies9, kFishSpecies10, kFishSpecies11,
    kFishSpecies12, kFishSpecies13, kFishSpecies14, kFishSpecies15, kFishSpecies16,
    kFishSpecies17, kFishSpecies18, kFishSpecies19, kFishSpecies20, kFishSpecies21,
    kFishSpecies22, kFishSpecies23, kFishSpecies24, kFishKind25, kFishKind27, kFishKind28,
    kFishKind29, kFishKind30, kFishKind31, kFishKind32, kFishKind33, kFishKind34, kFishKind37,
    kFishKind39, kFishKind86, kFishKind87, kFishClassCount
};

// One row of the class table.
struct FishClassRow {
    const char* name;
    float speed;      // initial speed
    int waveCount;    // wave blocks in the record
    bool hasFin;      // the fin random-walk triple
    bool hasVariant;  // Draw takes a variant number
    float extents[3]; // InitExtents: length, width (z), height (y) factors
};
extern const FishClassRow g_fishClassTable[kFishClassCount];

// A class's row plus the behaviour choices that tell it from the others. The
// behaviour groups: the generic rules (species 3, 5, 17; species 3 wraps its
// turn limit); species 6 and its twins add the one-degree pitch steps; the
// species 7, 8, 9 and 24 group and the never-drawn kinds that share species
// 9's code add the depth-band turn as well; species 15, 18, 19 and 23 the
// depth-band turn only.
struct FishClassInfo {
    const FishClassRow* row;
    bool drawsTargets;  // the constructor draws a target pitch and heading
    bool hasRampBlocks; // blocks 1 and 2 are ramp blocks with drawn counters
    float rampSlopes[2];
    const FishWaveInit* waves;
    int waveInitCount;
    const FishSwimWave* swimWaves;
    int swimWaveCount;
    FishTurnLimit turnLimit;
    bool depthBandTurns;    // TurnCommand type 4 (turn a fish in a depth band)
    bool pitchStepCommands; // PitchCommand type 5 (one degree up or down)
    bool wanders;
    FishWanderToggle wanderToggle;
    bool boundsClearWallHit; // SetBounds also forgets the last wall (species 3)
    // Only block 1's counter is drawn; block 2 keeps just its slope (species 22).
    bool singleRampCounter = false;
    // Species 13 and 14: TurnCommand also takes types 5 and 6 and its wander
    // turn (type 0) spends one random number before drawing its amount;
    // SetSwimWave spends one too.
    bool speciesFourteenGroup = false;
};

// The behaviour choices of FishClassInfo, as one value a group shares.
struct FishBehaviour {
    FishTurnLimit turnLimit;
    bool depthBandTurns;
    bool pitchStepCommands;
    bool wanders;
    FishWanderToggle wanderToggle;
    bool boundsClearWallHit;
    bool speciesFourteenGroup = false;
};

constexpr FishBehaviour kGenericFishBehaviour{FishTurnLimit::Clamp, false, false, true, FishWanderToggle::Flip, false};
// Species 6 and its twins.
constexpr FishBehaviour kPitchStepFishBehaviour{FishTurnLimit::Clamp, false, true, true, FishWanderToggle::Flip,
                                                false};
// Species 15, 18, 19 and 23.
constexpr FishBehaviour kDepthBandFishBehaviour{FishTurnLimit::Clamp, true, false, true, FishWanderToggle::Flip,
                                                false};
// Species 7, 8, 9 and 24.
constexpr FishBehaviour kSpeciesNineFishBehaviour{FishTurnLimit::Clamp, true, true, true, FishWanderToggle::Flip,
                                                  false};
// Species 13 and 14.
constexpr FishBehaviour kSpecies14GroupBehaviour{FishTurnLimit::Clamp, true, false, true, FishWanderToggle::Flip,
                                                 false, true};

// Species 2 and 21, and species 0 on its own fields: the depth-band turn with
// the plain pitch command, the fin random walk beside it.
constexpr FishBehaviour kSpeciesTwoFishBehaviour = kDepthBandFishBehaviour;

// A drawn class's constants: its row, its wave tables (counted here) and its
// behaviour. Both ramp blocks take `rampSlope`.
template <int WaveCount, int SwimWaveCount>
constexpr FishClassInfo DrawnFishClass(FishClassId id, bool drawsTargets, bool hasRampBlocks, float rampSlope,
                                       const FishWaveInit (&waves)[WaveCount],
                                       const FishSwimWave (&swimWaves)[SwimWaveCount],
                                       const FishBehaviour& behaviour)
{
    return FishClassInfo{&g_fishClassTable[id],
                         drawsTargets,
                         hasRampBlocks,
                         {rampSlope, rampSlope},
                         waves,
                         WaveCount,
                         swimWaves,
                         SwimWaveCount,
                         behaviour.turnLimit,
                         behaviour.depthBandTurns,
                         behaviour.pitchStepCommands,
                         behaviour.wanders,
                         behaviour.wanderToggle,
                         behaviour.boundsClearWallHit,
                         false,
                         behaviour.speciesFourteenGroup};
}

// Amplitude laws of the sine wave functions.
struct FishWaveLaw {
    enum Kind : unsigned char {
        Constant,    // block amplitude x factor
        TailRamp,    // 0 below `start`, then (i - start) x slope x 0.5
        Ramp,        // i x slope
        FallingRamp, // (n - i) x slope
    };
    Kind kind = Constant;
    int start = 0;
    float slope = 0.0f;
    float factor = 1.0f;         // Constant: extra factor on the block amplitude
    bool sized = true;           // multiplied by the size factor
    bool storeAmplitude = false; // the law's amplitude is written back to the block
};

constexpr FishWaveLaw kUnsizedWaveLaw{FishWaveLaw::Constant, 0, 0.0f, 1.0f, false, false};

// Ramp arrays: falling ramps (n - j) x slope [x size], leaving `untouchedTail`
// entries at the end as the caller gave them, or rising ramps j x slope.
struct FishRampLaw {
    bool rising = false;
    bool sized = true;
    int untouchedTail = 2;
};

// The ramps of the species 7, 8 and 9 group: size x slope x (n - i) on every
// entry but the last, which the caller's array holds at 0.
constexpr FishRampLaw kSpeciesNineRamp{false, true, 1};
// What the wander of species 7 and 9 retunes: body, dorsal and pectoral waves.
extern const FishSwimWave g_speciesNineSwimWaves[3];

// Mesh data: rings of points, each with position, normal and texture
// coordinate, in model units at size 1 (head toward -x, y across, z up).
struct FishVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

struct FishRing {
    const FishVertex* points;
    int count;
};

struct FishPart {
    const FishRing* rings;
    int ringCount;

    const FishVertex& At(int ring, int column) const { return rings[ring].points[column]; }
};

// A fin column's place on the body: one segment (a == b) or the mean of two,
// for both its turn angle and its body sway.
struct FishColumnMap {
    int a, b;
    float Of(const float* values) const { return (values[a] + values[b]) * 0.5f; }
};

// The base of every fish class. Fields follow the family record; those a class
// does not use stay at their initial values.
class CFishModel {
public:
    virtual ~CFishModel() = default;
    CFishModel(const CFishModel&) = default;
    CFishModel& operator=(const CFishModel&) = default;

    // ---- behaviour -----------------------------------------------------------
    void SetBounds(float xMin, float xMax, float top, float bottom, float zLimit,
                   float zLimit2 = 0.0f);
    void InitExtents();
    void MoveStep();
    void KeepInTank();
    void UpdateDirectionFlags();
    void UpdateBoundingBox();
    void TurnCommand(float angle, bool dir, int type);
    void PitchCommand(float angle, bool dir, int type);
    void SetAttracted(bool on) { m_attracted = on; }
    void Grow(float delta, bool up);
    void Wander();
    void SetSwimWave(float speedTarget, float, float, bool toggle);
    void SetSwimWave(float speedTarget, bool toggle) { SetSwimWave(speedTarget, 0, 0, toggle); }
    bool InDepthBand() const;
    void SpeedStep(float step, float target) { SpeedStepOn(m_speed, step, target); }

    // ---- model kit on the record ---------------------------------------------
    void RotateObjectMatrix(float degrees, float x, float y, float z)
    {
        RotatePartMatrix(m_segmentMatrix, degrees, x, y, z);
    }
    void EmitVertex(float x, float y, float z, float nx, float ny, float nz, float u, float v)
    {
        EmitPartVertex(m_segmentMatrix, x, y, z, nx, ny, nz, u, v);
    }

    // ---- wave functions --------------------------------------------------------
    // Advances a block: the phase moves on when the counter, read before it
    // counts this call, exceeds `limit` (every limit + 2 calls); a phase past
    // 2 pi restarts at exactly 0.
    static void AdvanceWave(FishWave& w, int limit);
    void BendWave(float* out, int n, int block, int limit, const FishWaveLaw& law);
    // Species 0's anal-fin wave, which species 11 runs as well: block 8,
    // amplitude x sin, every 7th call, not scaled by the size factor.
    void AnalFinWave(float* out, int n) { BendWave(out, n, 8, 5, kUnsizedWaveLaw); }
    void BendRamp(float* out, int n, int block, const FishRampLaw& law);
    // The ramp of `block`, then its flip counter: after `flipLimit` + 2 calls
    // the swim toggle inverts. A negative limit is drawn anew on every call as
    // rand() % 10 + 15.
    void BendFlip(float* out, int n, int block, const FishRampLaw& law, int flipLimit);
    void TurnBend(float* out, int n, float target);
    void FinRandomWalk();

    // ---- steps of the turn (TurnBend and the classes' own turn steps) --------
    // A target other than the one the turn started for starts a new turn.
    void RestartTurnForNewTarget(float target);
    // Every third call, until settled, moves the heading by `step` toward the
    // target without passing it; settled once less than a degree apart.
    void StepHeadingTowards(float target, float step);
    // After a side wall (wall codes 1 and 2) the whole body and the heading
    // face the target at once.
    void SnapTurnAfterSideWall(float* out, int n, float target);
    // Once settled, unless relaxed: moves each segment angle toward the target
    // by `step` (truncated, never past it) and marks the bend relaxed when
    // none differed. Then every entry of `out` is its segment's angle.
    void RelaxSegmentsTowards(float* out, int n, float target, float step);

    // ---- drawing ---------------------------------------------------------------
    // Steps 3 to 6 of Draw: push, stand the model upright, ease and apply the
    // pitch, and wander. `white` first sets the current colour to white.
    void BeginBody(bool white = false);
    // Steps 8 and 9: move, update the mouth point, pop.
    void EndBody();
    // One table point scaled by the size factor (y negated for a mirrored
    // copy), plus offsets in world units, through the segment matrix.
    void EmitPoint(const FishVertex& p, bool mirrored, float dx, float dy, float dz)
    {
        const float s = static_cast<float>(m_sizeFactor);
        EmitVertex(s * p.x + dx, s * (mirrored ? -p.y : p.y) + dy, s * p.z + dz, p.nx, p.ny,
                   p.nz, p.u, p.v);
    }

    // A fin that sways with the body: column c is turned and swayed as its
    // mapped body segments, and `wave` (null for none) is added to row
    // `waveRow` (0 or 1) of the part; offsets are multiplied by `scale` (the
    // size factor, for classes whose waves are in model units).
    void SwayingFinStrip(const FishPart& part, int columns, const FishColumnMap* map, const float* turn,
                         const float* body, const float* wave, int waveRow, float scale = 1.0f);

    // The stand-in a selection pass draws for any fish, with the fish's
    // position already applied: a 2 x 2 square one unit behind it, the same
    // for every fish whatever its size, heading or pitch.
    static const float kPickProxyQuad[4][3];
    static void DrawPickProxy();

    const FishClassInfo& ClassInfo() const { return *m_class; }

    // ---- the record ----------------------------------------------------------
    unsigned char m_active = 1;
    float m_segmentMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int m_sizeFactor = 2;
    bool m_swimToggle = true;
    float m_speed = 0.1f;
    float m_targetPitch = 0.0f;
    float m_targetHeading = 0.0f;
    float m_pitch = 0.0f;
    bool m_attracted = false;
    float m_heading = 0.0f;
    int m_turnFrame = 0;
    bool m_turnSettled = false;
    bool m_bendRelaxed = false;
    int m_segmentAngles[kFishSegmentCapacity] = {};
    float m_turnStart = 0.0f;
    FishWave m_waves[kFishWaveCapacity] = {};
    float m_finLimit = 0.0f;
    float m_finAngle = 0.0f;
    float m_finStep = 0.0f;
    float m_position[3] = {0.0f, 0.0f, 0.0f};
    // [0]/[1] heading faces -x/+x, [2]/[3] pitch above/below 0, [4]/[5] heading
    // faces -z/+z, [6]..[11] the same for the targets.
    bool m_dirFlags[12] = {};
    float m_xMin = 0.0f;
    float m_xMax = 0.0f;
    float m_yTop = 0.0f;
    float m_yBottom = 0.0f;
    float m_zLimit = 0.0f;
    float m_zLimit2 = 0.0f;
    // Last limit met: 0 none, 1 x < min, 2 x > max, 3 back, 4 front, 5 top, 6 bottom.
    int m_wallHit = 0;
    int m_mode = 8; // 8: swimming freely
    int m_wanderFrames = 0;
    float m_halfExtents[3] = {};
    float m_box[6] = {};     // x max, x min, y max, y min, z max, z min
    float m_wideBox[6] = {}; // the same widened by a margin
    float m_headPoint[3] = {};
    float m_tailPoint[3] = {};
    bool m_marked = false;
    int m_variant = 0;

protected:
    // Draws the class's random start parameters, in the family's order.
    explicit CFishModel(const FishClassInfo& info);

private:
    const FishClassInfo* m_class;
};

// One GL_QUAD_STRIP of `columns` columns; column(c) emits that column's pair of
// vertices (and sets the segment matrix where the part rotates per column).
template <class ColumnFn>
void FishStrip(int columns, ColumnFn&& column)
{
    gls::Begin(GL_QUAD_STRIP);
    for (int c = 0; c < columns; ++c)
        column(c);
    gls::End();
}

// One frame of a fish of any class: Draw(0) where Draw takes a variant (the
// view always passes 0), Draw() where it takes none.
template <class Fish, class = void>
struct FishDrawTakesVariant : std::false_type {};
template <class Fish>
struct FishDrawTakesVariant<Fish, std::void_t<decltype(std::declval<Fish&>().Draw(0))>> : std::true_type {};

template <class Fish>
void DrawFishFrame(Fish& fish)
{
    if constexpr (FishDrawTakesVariant<Fish>::value)
        fish.Draw(0);
    else
        fish.Draw();
}

// ---- kind and slot tables --------------------------------------------------------

constexpr int kFishKindCount = 100;
// kFishSpeciesCount (25) comes with the settings store, whose counts it sizes.

// The class of kind `kind`'s array, or -1 for the kinds without an array.
int FishClassOfKind(int kind);
// The view's array slot of each kind (-1 for none), the kind held in each slot
// (-1 for the fourteen arrays no code sizes) and each slot's element class.
int FishSlotOfKind(int kind);
int FishKindOfSlot(int slot);
FishClassId FishClassOfSlot(int slot);
