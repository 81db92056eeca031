/*
 * Holds the shared matrix and vertex helpers the models call, plus two small fish-steering rules.
 * Matrices are built on the CPU and applied to points in EmitPartVertex, so only finished
 * positions reach GL through the gls wrappers, where a recorder sees them directly.
 */
#include "render/ModelKit.h"

#include "platform/Rand.h"
#include "render/GLSink.h"

#include <cmath>
#include <cstring>

const float g_identityMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

double DegToRad(double degrees)
{
    // RotatePartMatrix uses its own degree factor, so the two conversions can differ in the last
    // bits.
    return degrees * 0.017453291681077746;
}

double RadToDeg(double radians)
{
    return radians * 180.0 * 0.3183099014828645;
}

float* LoadIdentityMatrix(float out[16])
{
    std::memcpy(out, g_identityMatrix, sizeof g_identityMatrix);
    return out;
}

float* AxisAngleMatrix(float out[16], float angle, float x, float y, float z)
{
    const float len = static_cast<float>(
        std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                  static_cast<double>(z) * z));
    // The length is rounded to float first, so only an axis whose float length is exactly zero
    // gets the identity.
    if (len == 0.0f)
        return LoadIdentityMatrix(out);
    const double ux = static_cast<double>(x) / len;
    const double uy = static_cast<double>(y) / len;
    const double uz = static_cast<double>(z) / len;
    const double c = std::cos(static_cast<double>(angle));
    const double s = std::sin(static_cast<double>(angle));
    const double t = 1.0 - c;
    out[0] = static_cast<float>(c + ux * ux * t);
    out[1] = static_cast<float>(ux * uy * t + uz * s);
    out[2] = static_cast<float>(ux * uz * t - uy * s);
    out[3] = 0.0f;
    out[4] = static_cast<float>(ux * uy * t - uz * s);
    out[5] = static_cast<float>(c + uy * uy * t);
    out[6] = static_cast<float>(uy * uz * t + ux * s);
    out[7] = 0.0f;
    out[8] = static_cast<float>(ux * uz * t + uy * s);
    out[9] = static_cast<float>(uy * uz * t - ux * s);
    out[10] = static_cast<float>(c + uz * uz * t);
    out[11] = 0.0f;
    out[12] = out[13] = out[14] = 0.0f;
    out[15] = 1.0f;
    return out;
}

void RotatePartMatrix(float matrix[16], float degrees, float x, float y, float z)
{
    // Replaces the whole matrix, translation included, instead of composing with it.
    AxisAngleMatrix(matrix, static_cast<float>(degrees * 0.017453292519943295), x, y, z);
}

void EmitPartVertex(const float m[16], float x, float y, float z, float nx, float ny, float nz,
                    float u, float v)
{
    // p is m times (x, y, z, 1) without the bottom row, so there is no perspective divide; the
    // normal is passed as given.
    const float p[3] = {m[0] * x + m[4] * y + m[8] * z + m[12],
                        m[1] * x + m[5] * y + m[9] * z + m[13],
                        m[2] * x + m[6] * y + m[10] * z + m[14]};
    // Normal and texture coordinate come first because immediate mode attaches the current values
    // to a vertex when it is issued.
    gls::Normal3f(nx, ny, nz);
    gls::TexCoord2f(u, v);
    gls::Vertex3fv(p);
}

void SpeedStepOn(float& speed, float step, float target)
{
    // Both tests run, so within one step of the target the two moves cancel: speed 0.05, step
    // 0.02, target 0.06 goes to 0.07 and back to 0.05.
    if (speed < target)
        speed += step;
    if (speed > target)
        speed -= step;
    if (speed > 0.1f)
        speed = 0.1f;
    if (speed < 0.025f)
        speed = 0.025f;
}

void PitchCommandOn(float& targetPitch, float amount, bool positive, int type)
{
    if (type == 7) {
        if (targetPitch + amount > 90.0f || targetPitch - amount < -90.0f)
            return;
        targetPitch = positive ? targetPitch + amount : targetPitch - amount;
    } else if (type == 0) {
        // d is 15..29; the pitch moves toward zero by it and may cross: 10 becomes 10 - d, for
        // example -10 when d is 20.
        const int d = CrtRand() % 15 + 15;
        targetPitch = targetPitch > 0.0f ? targetPitch - d : targetPitch + d;
    } else if (type == 3) {
        targetPitch = -targetPitch;
    }
    // Every type, including unlisted ones, ends with the clamp to plus or minus 45.
    if (targetPitch > 45.0f)
        targetPitch = 45.0f;
    if (targetPitch < -45.0f)
        targetPitch = -45.0f;
}

int InitModel()
{
    return 1;
}
