/*
 * Defines the class-wide animation state with its start values. ResetPlantClassState writes back
 * exactly these initialisers, so a field added here must also be added there, or tests will see
 * state left over from an earlier run.
 */
#include "plants/PlantState.h"

bool g_longLeafBendRising = true;
float g_rosetteSwayPhase = 0.0f;
bool g_rosetteSwayRising = true;
float g_redStemSwayPhase = 0.0f;
bool g_redStemSwayRising = true;
int32_t g_rimWaveCounter = 0;
float g_rimWavePhase = 0.0f;
bool g_backgroundSwayDescending = true;
float g_anemoneSwayPhase = 0.0f;
int32_t g_anemoneSwayCounter = 0;
float g_swayPlantSway = 0.0f;
bool g_swayPlantRising = true;
bool g_radialRampRising = true;

void ResetPlantClassState()
{
    g_longLeafBendRising = true;
    g_rosetteSwayPhase = 0.0f;
    g_rosetteSwayRising = true;
    g_redStemSwayPhase = 0.0f;
    g_redStemSwayRising = true;
    g_rimWaveCounter = 0;
    g_rimWavePhase = 0.0f;
    g_backgroundSwayDescending = true;
    g_anemoneSwayPhase = 0.0f;
    g_anemoneSwayCounter = 0;
    g_swayPlantSway = 0.0f;
    g_swayPlantRising = true;
    g_radialRampRising = true;
}
