#pragma once
// Animation state that a whole plant class shares (one copy for the program).
// It advances only while the class is drawn; where one object serves two or
// three plant kinds it advances once for each kind drawn in a frame.
#include <cstdint>

extern bool g_longLeafBendRising;      // direction of every long-leaf plant's bend
extern float g_rosetteSwayPhase;       // rosette sway, about -5..5
extern bool g_rosetteSwayRising;
extern float g_redStemSwayPhase;       // red-stem sway, about -5.04..5.04
extern bool g_redStemSwayRising;
extern int32_t g_rimWaveCounter;       // background group: disc-leaf rim ripple
extern float g_rimWavePhase;
extern bool g_backgroundSwayDescending; // background group: variant 1's whorls
extern float g_anemoneSwayPhase;
extern int32_t g_anemoneSwayCounter;
extern float g_swayPlantSway;          // sway plant, degrees, about -5.04..5.04
extern bool g_swayPlantRising;
extern bool g_radialRampRising;        // radial decoration's bend direction

// Puts all of the above back to their program-start values (for tests).
void ResetPlantClassState();
