#pragma once
// The numeric and vertex routines every model is built on. Matrices are 16
// floats in OpenGL's column-major order. The models' member operations
// (RotateObjectMatrix, EmitVertex, RotatePlantMatrix, EmitPlantVertex,
// SpeedStep, PitchCommand) are thin calls of the shared bodies below on the
// model's own fields.

extern const float g_identityMatrix[16];

// Degrees to radians and back with pi taken as the single-precision 3.1415926.
double DegToRad(double degrees);
double RadToDeg(double radians);

float* LoadIdentityMatrix(float out[16]);
// glRotatef's matrix for `angle` radians about (x, y, z); the identity for a
// zero axis. Translation is always zero.
float* AxisAngleMatrix(float out[16], float angle, float x, float y, float z);

// A part matrix rotated by `degrees` (exact pi / 180), replacing its content.
void RotatePartMatrix(float matrix[16], float degrees, float x, float y, float z);
// Normal (untransformed), texture coordinate, then the point through the part
// matrix; called inside an open begin/end block.
void EmitPartVertex(const float matrix[16], float x, float y, float z, float nx, float ny,
                    float nz, float u, float v);

// Moves a fish's speed toward target by step, held within 0.025..0.1.
void SpeedStepOn(float& speed, float step, float target);
// Changes a fish's target pitch by a reason type, held within +-45 degrees:
// 7 steer by amount (refused when either direction would pass +-90), 0 a
// random new pitch (one draw), 3 reverse.
void PitchCommandOn(float& targetPitch, float amount, bool positive, int type);

// The initialisation of the plant classes that need none.
int InitModel();
