// The generated fish mesh tables against the layouts the species call for:
// ring and column counts, the telling rows, extents, joins, closed rings,
// unit normals and texture-coordinate ranges.
#include "fish/FishMeshData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Slack outward: a table's lowest value may sit up to 0.0016 below the stated low side, e.g. a
// stated x0 of -0.343 admits points down to -0.3446.
constexpr float kInside = 0.0016f; // a table may poke out of its stated box by this
// Slack inward: the extreme must also come within 0.0041 of the side, so with x0 = -0.343 the
// lowest x must be at most -0.3389; a table that shrank would fail here.
constexpr float kReach = 0.0041f;  // ... and must come this close to each side

// The expected layout of one table: its ring counts, the box its points fill and the texture
// region they use.
struct PartSpec {
    const char* name;
    // The table index, used directly to pick the part from the species' array.
    int table;
    // One entry per ring, in order; the size is the ring count. Rings(5, 9) gives five rings of 9,
    // a braced list such as {5, 9, 9} three rings of 5, 9 and 9.
    std::vector<int> columns; // points per ring
    // Box sides per axis; NAN leaves that side unchecked.
    float x0, x1, y0, y1, z0, z1;
    // Every u and v must fall inside these, with 1e-4 to spare.
    float u0, u1, v0, v1; // texture-coordinate bounds
    // Set only for species 23's lower jaw, whose last ring holds placeholder points checked on
    // their own.
    bool placeholderLastRing = false;
};

// One species: its number for messages, its table array, and the table count, which must match the
// parts listed.
struct SpeciesSpec {
    int number;
    const FishPart* mesh;
    // Compared with parts.size() before any part is checked.
    int tables;
    std::vector<PartSpec> parts;
};

// n rings with the same point count.
std::vector<int> Rings(int rings, int columns) { return std::vector<int>(rings, columns); }

// The stated boxes: x and z ranges, y from the half-width (or the mid-plane),
// texture regions as stated or, where a species gives one range, that range.
std::vector<SpeciesSpec> Species()
{
    // The texture region used by every species 6 part and, for u and the upper v bound, by the
    // species 3 parts other than the body.
    const float U0 = 0.006f, U1 = 0.994f, V0 = 1.006f, V1 = 1.994f;
    // Each PartSpec names its own table index, so the lookup does not depend on list order;
    // species 5's tail leaves both y sides open, so only its x and z are bounded.
    return {
        {6, g_fish6Mesh, kFish6TableCount, {
            {"body", kFish6Body, Rings(5, 9), -0.343f, 0.359f, -0.054f, 0, -0.094f, 0.145f, U0, U1, V0, V1},
            {"upper jaw", kFish6UpperJaw, Rings(3, 5), -0.454f, -0.341f, -0.051f, 0, -0.007f, 0.109f, U0, U1, V0, V1},
            {"lower jaw", kFish6LowerJaw, Rings(3, 5), -0.459f, -0.341f, -0.051f, 0, -0.050f, 0.082f, U0, U1, V0, V1},
            {"dorsal", kFish6Dorsal, Rings(2, 9), 0.182f, 0.381f, -0.003f, 0.003f, 0.058f, 0.164f, U0, U1, V0, V1},
            {"pectoral", kFish6Pectoral, Rings(2, 6), -0.258f, -0.097f, -0.199f, NAN, -0.125f, -0.035f, U0, U1, V0, V1},
            {"ventral", kFish6Ventral, Rings(2, 5), -0.050f, 0.014f, -0.027f, NAN, -0.164f, -0.072f, U0, U1, V0, V1},
            {"anal", kFish6Anal, Rings(2, 7), 0.096f, 0.352f, -0.003f, 0.003f, -0.162f, -0.016f, U0, U1, V0, V1},
            {"tail", kFish6Tail, Rings(2, 9), 0.318f, 0.499f, -0.003f, 0.003f, -0.066f, 0.089f, U0, U1, V0, V1},
            {"eyes", kFish6Eye, Rings(3, 5), -0.398f, -0.356f, -0.060f, NAN, 0.039f, 0.081f, U0, U1, V0, V1},
            {"snout tip", kFish6SnoutTip, Rings(2, 4), -0.500f, -0.440f, -0.022f, 0, 0.063f, 0.067f, U0, U1, V0, V1},
        }},
        {3, g_fish3Mesh, kFish3TableCount, {
            {"body", kFish3Body, Rings(10, 16), -0.317f, 0.147f, -0.033f, 0, -0.190f, 0.196f, 1.006f, 1.494f, -0.176f, 0.605f},
            {"lower jaw", kFish3LowerJaw, Rings(3, 6), -0.322f, -0.300f, -0.020f, 0, 0.036f, 0.063f, U0, U1, 1.007f, V1},
            {"upper jaw", kFish3UpperJaw, Rings(3, 6), -0.312f, -0.276f, -0.025f, 0, 0.038f, 0.077f, U0, U1, 1.007f, V1},
            {"dorsal base", kFish3DorsalBase, Rings(3, 10), -0.176f, 0.124f, -0.007f, 0.007f, 0.066f, 0.276f, U0, U1, 1.007f, V1},
            {"dorsal sail", kFish3DorsalSail, Rings(5, 10), -0.013f, 0.225f, -0.007f, 0.007f, 0.191f, 0.500f, U0, U1, 1.007f, V1},
            {"pectoral", kFish3Pectoral, Rings(2, 7), -0.175f, -0.081f, -0.090f, -0.022f, -0.073f, 0.036f, U0, U1, 1.007f, V1},
            {"ventral", kFish3Ventral, Rings(2, 8), -0.204f, 0.019f, -0.042f, -0.015f, -0.500f, -0.129f, U0, U1, 1.007f, V1},
            {"anal", kFish3Anal, Rings(2, 8), -0.093f, 0.117f, -0.007f, 0.007f, -0.463f, -0.045f, U0, U1, 1.007f, V1},
            {"tail", kFish3Tail, Rings(2, 15), 0.125f, 0.322f, -0.007f, 0.007f, -0.187f, 0.153f, U0, U1, 1.007f, V1},
            {"eye", kFish3Eye, Rings(3, 5), -0.276f, -0.231f, -0.037f, -0.027f, 0.023f, 0.069f, U0, U1, 1.007f, V1},
        }},
        {23, g_fish23Mesh, kFish23TableCount, {
            {"body", kFish23Body, Rings(9, 14), -0.458f, 0.368f, -0.068f, 0, -0.088f, 0.098f, 0.053f, 0.994f, 1.393f, 1.717f},
            {"snout", kFish23Snout, Rings(7, 4), -0.500f, -0.430f, -0.046f, 0, -0.054f, 0.034f, 0.006f, 0.085f, 1.476f, 1.604f},
            {"lower jaw", kFish23LowerJaw, Rings(4, 4), -0.499f, -0.422f, -0.036f, 0, -0.065f, -0.019f, 0.007f, 0.093f, 1.432f, 1.513f, true},
            {"dorsal", kFish23Dorsal, Rings(2, 14), -0.108f, 0.096f, -0.004f, 0, 0.080f, 0.183f, 0.006f, 0.531f, 1.729f, 1.994f},
            {"second dorsal", kFish23SecondDorsal, Rings(2, 9), 0.177f, 0.260f, -0.002f, 0, 0.050f, 0.083f, 0.479f, 0.686f, 1.068f, 1.150f},
            {"pectoral -y", kFish23PectoralMinus, {2, 6}, -0.327f, -0.206f, -0.164f, -0.020f, -0.093f, -0.021f, 0.322f, 0.683f, 1.162f, 1.379f},
            {"pectoral +y", kFish23PectoralPlus, {2, 6}, -0.327f, -0.206f, 0.020f, 0.164f, -0.093f, -0.021f, 0.322f, 0.683f, 1.162f, 1.379f},
            {"pelvic -y", kFish23PelvicMinus, {2, 8}, -0.044f, 0.048f, -0.061f, -0.019f, -0.183f, -0.071f, 0.006f, 0.311f, 1.006f, 1.382f},
            {"pelvic +y", kFish23PelvicPlus, {2, 8}, -0.044f, 0.048f, 0.019f, 0.061f, -0.183f, -0.071f, 0.006f, 0.311f, 1.006f, 1.382f},
            {"anal", kFish23Anal, Rings(2, 14), 0.115f, 0.259f, 0, 0.003f, -0.114f, -0.030f, 0.541f, 0.991f, 1.730f, 1.994f},
            {"tail", kFish23Tail, {4, 20}, 0.304f, 0.500f, -0.004f, 0, -0.111f, 0.136f, 0.696f, 0.994f, 1.006f, 1.382f},
            {"eye -y", kFish23EyeMinus, Rings(3, 9), -0.448f, -0.401f, -0.051f, -0.024f, -0.025f, 0.023f, 0.322f, 0.461f, 1.006f, 1.150f},
            {"eye +y", kFish23EyePlus, Rings(3, 9), -0.448f, -0.401f, 0.024f, 0.051f, -0.025f, 0.023f, 0.322f, 0.461f, 1.006f, 1.150f},
        }},
        {24, g_fish24Mesh, kFish24TableCount, {
            {"body", kFish24Body, Rings(5, 12), -0.4224f, 0.4156f, -0.0697f, 0, -0.1491f, 0.1208f, 0.0059f, 0.9941f, 1.0068f, 1.9941f},
            {"upper head", kFish24UpperHead, Rings(3, 10), -0.5f, -0.3880f, -0.0467f, 0, -0.0797f, 0.0279f, 0.0059f, 0.9941f, 1.0068f, 1.9941f},
            {"lower jaw", kFish24LowerJaw, Rings(3, 7), -0.4951f, -0.3939f, -0.0395f, 0, -0.0831f, -0.0079f, 0.0059f, 0.9941f, 1.0068f, 1.9941f},
            {"dorsal", kFish24Dorsal, Rings(2, 4), -0.0262f, 0.1112f, -0.0042f, 0.0042f, 0.0820f, 0.1968f, 0.0059f, 0.9941f, 1.0068f, 1.9941f},
            {"adipose", kFish24Adipose, Rings(2, 5), 0.2411f, 0.3162f, -0.0042f, 0.0042f, 0.0263f, 0.0514f, 0.0059f, 0.9941f, 1.0068f, 1.9941f},
            {"pectoral", kFish24Pectoral, Rings(2, 5), -0.2611f, -0.1735f, -0.1716f, -0.0483f, -0.1207f, -0.1044f, 0.0059f, 0.9941f, 1.0068f, 1.9941f},
            {"pelvic", kFish24Pelvic, Rings(2, 3), -0.0019f, 0.0707f, -0.0887f, NAN, -0.1968f, -0.1318f, 0.0059f, 0.9941f, 1.0068f, 1.9941f},
            {"anal", kFish24Anal, Rings(2, 5), 0.1633f, 0.2929f, -0.0042f, 0.0042f, -0.1802f, -0.0563f, 0.0059f, 0.9941f, 1.0068f, 1.9941f},
            {"tail", kFish24Tail, Rings(2, 11), 0.3411f, 0.5f, -0.0042f, 0.0042f, -0.1502f, 0.1060f, 0.0059f, 0.9941f, 1.0068f, 1.9941f},
            {"eyes", kFish24Eye, Rings(3, 5), -0.4087f, -0.3744f, -0.0497f, NAN, -0.0487f, -0.0126f, 0.0059f, 0.9941f, 1.0068f, 1.9941f},
        }},
        {5, g_fish5Mesh, kFish5TableCount, {
            {"body", kFish5Body, Rings(9, 14), -0.442f, 0.347f, -0.058f, 0, -0.204f, 0.172f, 0.072f, 0.980f, 1.028f, 1.310f},
            {"lower jaw", kFish5LowerJaw, Rings(4, 4), -0.494f, -0.407f, -0.042f, 0, -0.142f, -0.057f, 0.013f, 0.170f, 1.078f, 1.147f},
            {"upper head", kFish5UpperHead, Rings(6, 4), -0.500f, -0.414f, -0.043f, 0, -0.084f, 0.064f, 0.006f, 0.173f, 1.129f, 1.230f},
            {"dorsal", kFish5Dorsal, Rings(2, 11), -0.310f, 0.303f, -0.004f, 0, 0.023f, 0.257f, 0.006f, 0.994f, 1.316f, 1.497f},
            {"pectoral", kFish5Pectoral, Rings(2, 8), -0.306f, -0.184f, -0.178f, -0.043f, -0.093f, 0.070f, 0.006f, 0.415f, 1.696f, 1.983f},
            {"pelvic", kFish5Pelvic, {15, 5}, -0.259f, -0.160f, -0.021f, -0.007f, -0.257f, -0.187f, 0.775f, 0.985f, 1.503f, 1.579f},
            {"anal", kFish5Anal, Rings(2, 6), -0.056f, 0.307f, 0, 0.003f, -0.239f, -0.056f, 0.066f, 0.766f, 1.513f, 1.690f},
            {"tail", kFish5Tail, {2, 6}, 0.304f, 0.498f, NAN, NAN, -0.130f, 0.078f, 0.531f, 0.989f, 1.696f, 1.942f},
            {"eye", kFish5Eye, {5, 9, 9}, -0.394f, -0.348f, -0.055f, -0.036f, 0.043f, 0.091f, 0.775f, 0.979f, 1.585f, 1.691f},
        }},
        {17, g_fish17Mesh, kFish17TableCount, {
            {"body", kFish17Body, Rings(6, 16), -0.4573f, 0.3627f, -0.0749f, 0, -0.1001f, 0.0837f, 0.0059f, 0.9941f, 1.0059f, 1.9941f},
            {"snout", kFish17Snout, Rings(5, 7), -0.4981f, -0.4486f, -0.0479f, 0, -0.0570f, 0.0253f, 0.0059f, 0.9941f, 1.0059f, 1.9941f},
            {"lower jaw", kFish17LowerJaw, Rings(2, 7), -0.5f, -0.4486f, -0.0369f, 0, -0.0616f, -0.0172f, 0.0059f, 0.9941f, 1.0059f, 1.9941f},
            {"dorsal", kFish17Dorsal, Rings(2, 6), -0.0837f, 0.0249f, -0.0028f, 0.0028f, 0.0766f, 0.1810f, 0.0059f, 0.9941f, 1.0059f, 1.9941f},
            {"pectoral", kFish17Pectoral, Rings(2, 12), -0.2756f, -0.1342f, -0.1117f, -0.0633f, -0.0261f, 0.0809f, 0.0059f, 0.9941f, 1.0059f, 1.9941f},
            {"pelvic", kFish17Pelvic, Rings(2, 12), -0.1829f, -0.0765f, -0.0835f, NAN, -0.1810f, -0.0891f, 0.0059f, 0.9941f, 1.0059f, 1.9941f},
            {"anal", kFish17Anal, Rings(2, 8), 0.0898f, 0.2267f, -0.0028f, 0.0028f, -0.1689f, -0.0502f, 0.0059f, 0.9941f, 1.0059f, 1.9941f},
            {"tail", kFish17Tail, Rings(2, 20), 0.3042f, 0.4995f, -0.0028f, 0.0028f, -0.1179f, 0.1073f, 0.0059f, 0.9941f, 1.0059f, 1.9941f},
            {"eyes", kFish17Eye, Rings(3, 6), -0.4554f, -0.4128f, -0.0659f, NAN, -0.0366f, 0.0126f, 0.0059f, 0.9941f, 1.0059f, 1.9941f},
        }},
        {10, g_fish10Mesh, kFish10TableCount, {
            {"body", kFish10Body, Rings(6, 18), -0.4647f, 0.3452f, -0.08637f, 0, -0.1286f, 0.1303f, 0.04714f, 0.9937f, 1.097f, 1.313f},
            {"upper jaw", kFish10UpperJaw, Rings(4, 5), -0.5f, -0.4507f, -0.04532f, 0, -0.06883f, -0.002099f, 0.005859f, 0.1008f, 1.155f, 1.203f},
            {"lower jaw", kFish10LowerJaw, Rings(3, 5), -0.494f, -0.4433f, -0.04227f, 0, -0.08958f, -0.06367f, 0.01283f, 0.09947f, 1.129f, 1.159f},
            {"dorsal", kFish10Dorsal, Rings(2, 14), -0.128f, 0.2317f, -0.003161f, -0.00025f, 0.04275f, 0.2113f, 0.005859f, 0.9906f, 1.766f, 1.997f},
            {"pectoral", kFish10Pectoral, Rings(2, 16), -0.2804f, -0.1689f, -0.2109f, -0.0577f, -0.1422f, -0.05827f, 0.005859f, 0.5157f, 1.32f, 1.497f},
            {"pelvic", kFish10Pelvic, Rings(2, 13), -0.1014f, 0.006566f, -0.1265f, -0.05079f, -0.2107f, -0.1073f, 0.6541f, 0.9941f, 1.319f, 1.496f},
            {"anal", kFish10Anal, Rings(2, 9), 0.1075f, 0.2395f, -0.002076f, -0.00025f, -0.1811f, -0.06539f, 0.4512f, 0.993f, 1.505f, 1.73f},
            {"tail", kFish10Tail, Rings(2, 23), 0.2757f, 0.4995f, -0.003489f, -0.00025f, -0.1373f, 0.1289f, 0.005859f, 0.4375f, 1.503f, 1.76f},
            {"eyes", kFish10Eye, Rings(3, 7), -0.4334f, -0.386f, -0.07159f, -0.0456f, -0.03145f, 0.01562f, 0.005859f, 0.1891f, 1.003f, 1.088f},
            {"barbels", kFish10Barbel, Rings(2, 3), -0.464f, -0.4463f, -0.06011f, -0.03508f, -0.08972f, -0.06436f, 0.3407f, 0.3839f, 1.023f, 1.044f},
        }},
        {22, g_fish22Mesh, kFish22TableCount, {
            {"body", kFish22Body, Rings(9, 14), -0.4523f, 0.2895f, -0.1001f, 0, -0.0548f, 0.1196f, 0.0636f, 0.9319f, 1.4258f, 1.7447f},
            {"upper jaw", kFish22UpperJaw, Rings(5, 4), -0.4998f, -0.4419f, -0.0558f, 0, -0.0137f, 0.0874f, 0.0738f, 0.0965f, 1.5214f, 1.6859f},
            {"lower jaw", kFish22LowerJaw, Rings(4, 4), -0.4996f, -0.4494f, -0.0558f, 0, -0.0220f, 0.0159f, 0.0636f, 0.0965f, 1.4857f, 1.5214f},
            {"dorsal", kFish22Dorsal, Rings(2, 5), -0.2548f, -0.0536f, -0.0038f, 0.0002f, 0.1140f, 0.1704f, 0.0059f, 0.3625f, 1.3105f, 1.4104f},
            {"second dorsal", kFish22SecondDorsal, Rings(2, 7), -0.0522f, 0.2854f, -0.0063f, 0.0002f, 0.0739f, 0.1724f, 0.0059f, 0.6335f, 1.7559f, 1.9390f},
            {"pectoral left", kFish22PectoralLeft, Rings(2, 14), -0.3180f, -0.0929f, -0.1902f, -0.0408f, -0.0884f, 0.0974f, 0.6486f, 0.9941f, 1.7552f, 1.9929f},
            {"pectoral right", kFish22PectoralRight, Rings(2, 14), -0.3180f, -0.0929f, 0.0408f, 0.1902f, -0.0884f, 0.0974f, 0.6486f, 0.9941f, 1.7552f, 1.9929f},
            {"pelvic left", kFish22PelvicLeft, Rings(2, 7), -0.3004f, -0.1644f, -0.0280f, -0.0066f, -0.1712f, -0.0334f, 0.0059f, 0.2836f, 1.2324f, 1.2979f},
            {"pelvic right", kFish22PelvicRight, Rings(2, 7), -0.3004f, -0.1644f, 0.0066f, 0.0280f, -0.1712f, -0.0334f, 0.0059f, 0.2836f, 1.2324f, 1.2979f},
            {"anal", kFish22Anal, Rings(5, 11), -0.0472f, 0.2746f, -0.0002f, 0.0059f, -0.1322f, -0.0154f, 0.0059f, 0.6004f, 1.0059f, 1.2217f},
            {"tail stalk", kFish22TailStalk, Rings(3, 9), 0.2879f, 0.3422f, -0.0152f, 0, -0.0287f, 0.0953f, 0.9230f, 0.9941f, 1.4735f, 1.7004f},
            {"tail fin", kFish22TailFin, Rings(2, 9), 0.3088f, 0.5f, -0.0037f, 0.0002f, -0.0675f, 0.1313f, 0.6117f, 0.9941f, 1.0117f, 1.4092f},
            {"eye left", kFish22EyeLeft, {5, 5, 10}, -0.4446f, -0.3964f, -0.0502f, -0.0132f, 0.0418f, 0.0922f, 0.4381f, 0.6003f, 1.2324f, 1.4113f},
            {"eye right", kFish22EyeRight, {5, 5, 10}, -0.4446f, -0.3964f, 0.0132f, 0.0502f, 0.0418f, 0.0922f, 0.4381f, 0.6003f, 1.2324f, 1.4113f},
        }},
        {1, g_fish1Mesh, kFish1TableCount, {
            {"body", kFish1Body, Rings(9, 14), -0.4105f, 0.2683f, -0.0685f, 0, -0.3440f, 0.3206f, 0.0220f, 0.9941f, 1.0141f, 1.4899f},
            {"lower lip", kFish1LowerLip, Rings(2, 4), -0.4218f, -0.3811f, -0.0319f, 0, -0.0815f, -0.0454f, 0.0059f, 0.0643f, 1.2020f, 1.2279f},
            {"upper lip", kFish1UpperLip, Rings(2, 4), -0.4203f, -0.3891f, -0.0319f, 0, -0.0485f, 0.0031f, 0.0080f, 0.0528f, 1.2256f, 1.2626f},
            {"front dorsal", kFish1FrontDorsal, Rings(2, 4), -0.2302f, 0.0537f, -0.0018f, -0.0002f, 0.2816f, 0.4969f, 0.0202f, 0.2822f, 1.5070f, 1.6064f},
            {"rear dorsal", kFish1RearDorsal, Rings(2, 7), -0.0703f, 0.3215f, -0.0035f, 0.0002f, 0.0966f, 0.4928f, 0.5424f, 0.9941f, 1.7664f, 1.9949f},
            {"pectoral", kFish1Pectoral, Rings(2, 16), -0.1848f, -0.0466f, -0.2260f, -0.0302f, -0.1250f, 0.0256f, 0.0059f, 0.3776f, 1.7731f, 1.9084f},
            {"ventral", kFish1Ventral, Rings(2, 5), -0.2523f, -0.0719f, -0.1402f, -0.0191f, -0.5f, -0.2079f, 0.0059f, 0.2038f, 1.6143f, 1.7644f},
            {"front anal", kFish1FrontAnal, Rings(2, 4), -0.1257f, 0.1466f, -0.0002f, 0.0010f, -0.4086f, -0.2885f, 0.0059f, 0.3713f, 1.9165f, 1.9971f},
            {"rear anal", kFish1RearAnal, Rings(2, 5), 0.0352f, 0.3343f, -0.0002f, 0.0025f, -0.3956f, -0.0470f, 0.5472f, 0.9847f, 1.5040f, 1.7589f},
            {"tail", kFish1Tail, Rings(2, 20), 0.2436f, 0.4210f, -0.0013f, -0.0002f, -0.1133f, 0.1499f, 0.2949f, 0.5378f, 1.5033f, 1.6834f},
            {"eye", kFish1Eye, Rings(3, 9), -0.3448f, -0.2755f, -0.0738f, -0.0494f, 0.0090f, 0.0811f, 0.2168f, 0.3578f, 1.6904f, 1.7637f},
        }},
        {16, g_fish16Mesh, kFish16TableCount, {
            {"body", kFish16Body, Rings(6, 23), -0.468f, 0.286f, -0.149f, 0, -0.175f, 0.298f, 0.0f, 0.888f, 0.0f, 1.63f},
            {"upper face", kFish16Face, Rings(4, 7), -0.5f, -0.428f, -0.113f, 0, -0.0139f, 0.143f, 0.00586f, 0.154f, 1.24f, 1.43f},
            {"chin", kFish16Chin, Rings(2, 6), -0.499f, -0.443f, -0.0801f, 0, -0.0173f, 0.0569f, 0.00658f, 0.125f, 1.21f, 1.31f},
            {"pectoral", kFish16Pectoral, Rings(2, 23), -0.198f, -0.0781f, -0.27f, -0.0932f, -0.141f, -0.0332f, 0.271f, 0.653f, 1.76f, 1.99f},
            {"pelvic", kFish16Pelvic, Rings(2, 19), -0.071f, 0.0876f, -0.0962f, -0.0245f, -0.297f, -0.153f, 0.00586f, 0.259f, 1.77f, 1.99f},
            {"anal", kFish16Anal, Rings(2, 10), 0.145f, 0.3f, -0.0512f, -0.00582f, -0.0321f, 0.0268f, 0.00586f, 0.306f, 1.64f, 1.75f},
            {"tail", kFish16Tail, Rings(2, 35), 0.154f, 0.5f, -0.231f, 0.0000056f, -0.193f, 0.151f, 0.729f, 0.994f, 1.64f, 1.99f},
            {"eye", kFish16Eye, Rings(3, 7), -0.405f, -0.336f, -0.121f, -0.0868f, 0.0537f, 0.121f, 0.318f, 0.422f, 1.64f, 1.75f},
        }},
        {4, g_fish4Mesh, kFish4TableCount, {
            {"body", kFish4Body, Rings(9, 18), -0.45f, 0.3f, -0.0848f, 0, -0.129f, 0.231f, 0.0682f, 0.994f, 1.01f, 1.58f},
            {"lower jaw", kFish4LowerJaw, Rings(4, 4), -0.5f, -0.409f, -0.06f, 0, -0.096f, -0.015f, 0.00586f, 0.17f, 1.06f, 1.2f},
            {"upper jaw", kFish4UpperJaw, Rings(6, 3), -0.497f, -0.42f, -0.06f, 0, -0.031f, 0.0709f, 0.00656f, 0.17f, 1.17f, 1.32f},
            {"dorsal", kFish4Dorsal, Rings(2, 13), -0.227f, 0.391f, -0.0031f, -0.000251f, 0.108f, 0.297f, 0.0112f, 0.683f, 1.79f, 1.99f},
            {"pectoral", kFish4Pectoral, {7, 21}, -0.211f, -0.0775f, -0.221f, -0.0645f, -0.0965f, 0.0887f, 0.424f, 0.616f, 1.59f, 1.77f},
            {"pelvic", kFish4Pelvic, Rings(2, 8), -0.218f, 0.0507f, -0.0691f, -0.00964f, -0.297f, -0.107f, 0.816f, 0.994f, 1.59f, 1.72f},
            {"anal", kFish4Anal, Rings(2, 9), -0.000671f, 0.319f, 0.000251f, 0.00238f, -0.178f, -0.0304f, 0.00586f, 0.403f, 1.59f, 1.77f},
            {"tail", kFish4Tail, {9, 27}, 0.25f, 0.5f, -0.00358f, -0.000251f, -0.118f, 0.214f, 0.794f, 0.994f, 1.73f, 1.99f},
            {"eye", kFish4Eye, {5, 9, 9}, -0.378f, -0.33f, -0.0835f, -0.0609f, 0.0319f, 0.082f, 0.627f, 0.775f, 1.59f, 1.75f},
        }},
        {14, g_fish14Mesh, kFish14TableCount, {
            {"body", kFish14Body, Rings(6, 20), -0.3847f, 0.4234f, -0.1033f, 0, -0.0807f, 0.1646f, 0.1291f, 0.9931f, 1.0067f, 1.3946f},
            {"head", kFish14Head, Rings(6, 5), -0.5f, -0.3847f, -0.0659f, 0, 0.0108f, 0.1111f, 0.0059f, 0.1291f, 1.1514f, 1.31f},
            {"flippers", kFish14Flippers, Rings(2, 13), -0.1788f, 0.0043f, -0.295f, -0.0732f, -0.1466f, 0.0658f, 0.4755f, 0.9586f, 1.569f, 1.7239f},
            {"flukes", kFish14Flukes, Rings(2, 23), 0.3115f, 0.5f, -0.1792f, 0.1819f, 0.0565f, 0.073f, 0.0059f, 0.2813f, 1.4668f, 1.9945f},
        }},
        {9, g_fish9Mesh, kFish9TableCount, {
            {"body", kFish9Body, Rings(5, 12), -0.4451f, 0.3473f, -0.07928f, 0, -0.2239f, 0.1758f, 0.0699f, 0.9938f, 1.009f, 1.601f},
            {"upper head", kFish9UpperHead, Rings(4, 6), -0.4905f, -0.428f, -0.054f, 0, -0.08444f, 0.02238f, 0.01689f, 0.1451f, 1.234f, 1.374f},
            {"lower jaw", kFish9LowerJaw, Rings(2, 6), -0.5f, -0.428f, -0.04408f, 0, -0.1024f, -0.02216f, 0.005859f, 0.1411f, 1.189f, 1.308f},
            {"dorsal", kFish9Dorsal, Rings(2, 8), -0.065f, 0.142f, -0.002959f, -0.0002503f, 0.08791f, 0.2698f, 0.2168f, 0.4847f, 1.772f, 1.994f},
            {"second dorsal", kFish9SecondDorsal, Rings(2, 5), 0.187f, 0.2725f, -0.0006646f, -0.0002503f, 0.03311f, 0.08127f, 0.005859f, 0.1579f, 1.744f, 1.83f},
            {"pectoral", kFish9Pectoral, Rings(2, 6), -0.2909f, -0.1389f, -0.1543f, NAN, -0.1653f, -0.0967f, 0.1699f, 0.4881f, 1.611f, 1.76f},
            {"pelvic", kFish9Pelvic, Rings(2, 9), -0.07242f, 0.04086f, -0.06765f, NAN, -0.2687f, -0.2058f, 0.005859f, 0.2033f, 1.843f, 1.994f},
            {"anal", kFish9Anal, Rings(2, 9), 0.1095f, 0.2634f, 0.0002503f, 0.00293f, -0.2533f, -0.07176f, 0.502f, 0.7871f, 1.612f, 1.948f},
            {"tail", kFish9Tail, Rings(2, 14), 0.3027f, 0.4999f, -0.002952f, -0.0002503f, -0.2221f, 0.1593f, 0.7974f, 0.9941f, 1.614f, 1.994f},
            {"eyes", kFish9Eye, Rings(3, 5), -0.4504f, -0.4198f, -0.0609f, NAN, -0.05643f, -0.0249f, 0.005859f, 0.128f, 1.611f, 1.733f},
        }},
        {7, g_fish7Mesh, kFish7TableCount, {
            {"body", kFish7Body, Rings(5, 12), -0.428f, 0.3794f, -0.04971f, 0, -0.05436f, 0.05305f, 0.07499f, 0.9933f, 1.492f, 1.703f},
            {"upper head", kFish7UpperHead, Rings(4, 5), -0.4733f, -0.4136f, -0.02373f, 0, -0.02769f, 0.03372f, 0.005859f, 0.08387f, 1.553f, 1.665f},
            {"lower jaw", kFish7LowerJaw, Rings(2, 5), -0.4653f, -0.4136f, -0.01982f, 0, -0.0365f, -0.02494f, 0.01513f, 0.08387f, 1.527f, 1.555f},
            {"dorsal", kFish7Dorsal, Rings(2, 8), 0.02191f, 0.1469f, -0.001255f, -0.0002505f, 0.0391f, 0.119f, 0.005859f, 0.3732f, 1.006f, 1.241f},
            {"pectoral", kFish7Pectoral, Rings(2, 9), -0.3373f, -0.2349f, -0.1294f, NAN, -0.04207f, 0.02732f, 0.005859f, 0.3708f, 1.256f, 1.477f},
            {"pelvic", kFish7Pelvic, Rings(2, 8), 0.02714f, 0.1074f, -0.05867f, NAN, -0.08619f, -0.04486f, 0.005859f, 0.3311f, 1.755f, 1.994f},
            {"anal", kFish7Anal, Rings(2, 7), 0.1704f, 0.2879f, 0.0002505f, 0.001513f, -0.1194f, -0.02989f, 0.3457f, 0.7098f, 1.717f, 1.994f},
            {"tail", kFish7Tail, Rings(2, 13), 0.3255f, 0.4998f, -0.002409f, -0.0002505f, -0.04139f, 0.07847f, 0.3887f, 0.8747f, 1.024f, 1.358f},
            {"eyes", kFish7Eye, Rings(3, 5), -0.4209f, -0.4052f, -0.02526f, NAN, 0.01303f, 0.02822f, 0.7251f, 0.9447f, 1.717f, 1.93f},
            {"front barbels", kFish7FrontBarbel, Rings(2, 4), -0.5f, -0.4606f, -0.01617f, NAN, -0.01424f, -0.008853f, 0.6504f, 0.9006f, 1.444f, 1.476f},
            {"middle barbels", kFish7MiddleBarbel, Rings(2, 4), -0.4855f, -0.4607f, -0.03022f, NAN, -0.04188f, -0.01497f, 0.3887f, 0.5201f, 1.369f, 1.479f},
            {"rear barbels", kFish7RearBarbel, Rings(2, 4), -0.4563f, -0.4398f, -0.05796f, NAN, -0.06901f, -0.01981f, 0.5348f, 0.5643f, 1.369f, 1.477f},
        }},
        {2, g_fish2Mesh, kFish2TableCount, {
            {"body", kFish2Body, Rings(5, 23), -0.4853f, 0.1118f, -0.0535f, 0, -0.0890f, 0.1006f, 0.0230f, 0.7211f, 1.6777f, 1.9937f},
            {"dorsal", kFish2Dorsal, Rings(2, 9), -0.1411f, 0.2401f, -0.0093f, 0.0012f, 0.0683f, 0.2810f, 0.0059f, 0.4821f, 1.0120f, 1.2776f},
            {"snout", kFish2Snout, Rings(6, 6), -0.5f, -0.4383f, -0.0356f, 0, -0.0175f, 0.0564f, 0.0059f, 0.0780f, 1.7969f, 1.9200f},
            {"crown", kFish2Crown, Rings(6, 4), -0.4805f, -0.4376f, -0.0339f, 0, 0.0608f, 0.0737f, 0.0287f, 0.0788f, 1.9054f, 1.9489f},
            {"pectoral", kFish2Pectoral, {5, 9}, -0.3497f, -0.2582f, -0.1181f, -0.0472f, -0.0595f, 0.0563f, 0.1964f, 0.4794f, 1.2924f, 1.5594f},
            {"pelvic", kFish2Pelvic, {4, 7}, -0.2340f, -0.1377f, -0.0388f, -0.0095f, -0.1522f, -0.0745f, 0.7324f, 0.9870f, 1.6898f, 1.8885f},
            {"tail", kFish2Tail, {6, 7}, 0.0374f, 0.4902f, -0.0068f, -0.0003f, -0.2515f, 0.2583f, 0.4941f, 0.9836f, 1.0641f, 1.6152f},
            {"eye", kFish2Eye, Rings(4, 9), -0.4504f, -0.4006f, -0.0465f, -0.0255f, -0.0002f, 0.0499f, 0.0059f, 0.1816f, 1.2910f, 1.4668f},
        }},
        {8, g_fish8Mesh, kFish8TableCount, {
            {"body", kFish8Body, Rings(5, 14), -0.3895f, 0.3002f, -0.06613f, 0, -0.1441f, 0.1959f, 0.1414f, 0.9875f, 1.053f, 1.326f},
            {"upper jaw", kFish8UpperJaw, Rings(4, 7), -0.4985f, -0.3875f, -0.05601f, 0, -0.06052f, 0.07212f, 0.007646f, 0.1439f, 1.141f, 1.227f},
            {"lower jaw", kFish8LowerJaw, Rings(2, 7), -0.5f, -0.3883f, -0.05214f, 0, -0.08272f, -0.02181f, 0.005859f, 0.1429f, 1.102f, 1.154f},
            {"dorsal", kFish8Dorsal, Rings(2, 15), -0.2272f, 0.04371f, -0.001853f, -0.00025f, 0.1253f, 0.2563f, 0.2988f, 0.9466f, 1.346f, 1.497f},
            {"rear dorsal", kFish8RearDorsal, Rings(2, 9), 0.01198f, 0.2455f, -0.002697f, -0.00025f, 0.02458f, 0.1721f, 0.04604f, 0.7078f, 1.788f, 1.997f},
            {"pectoral", kFish8Pectoral, Rings(2, 9), -0.2493f, 0.003268f, -0.1437f, -0.05825f, -0.07909f, 0.04068f, 0.00586f, 0.5079f, 1.622f, 1.742f},
            {"pelvic", kFish8Pelvic, Rings(2, 10), -0.2328f, -0.1065f, -0.05588f, -0.02047f, -0.2557f, -0.134f, 0.00586f, 0.2845f, 1.358f, 1.497f},
            {"anal", kFish8Anal, Rings(2, 10), -0.000439f, 0.2285f, -0.00025f, 0.001614f, -0.1878f, -0.08507f, 0.005859f, 0.5091f, 1.503f, 1.616f},
            {"tail", kFish8Tail, Rings(2, 19), 0.247f, 0.4994f, -0.005362f, 0.00025f, -0.1734f, 0.1249f, 0.5224f, 0.9931f, 1.504f, 1.782f},
            {"eyes", kFish8Eye, Rings(3, 7), -0.3955f, -0.3384f, -0.05801f, -0.0359f, 0.005385f, 0.06307f, 0.7207f, 0.9915f, 1.86f, 1.997f},
        }},
        {21, g_fish21Mesh, kFish21TableCount, {
            {"body", kFish21Body, Rings(9, 15), -0.4371f, 0.4226f, -0.0930f, 0, -0.1435f, 0.1080f, 0.0086f, 0.9941f, 1.0061f, 1.2755f},
            {"upper head", kFish21UpperHead, Rings(6, 4), -0.4978f, -0.4254f, -0.0440f, 0, -0.0499f, 0.0338f, 0.0082f, 0.0999f, 1.0606f, 1.1960f},
            {"lower jaw", kFish21LowerJaw, Rings(4, 4), -0.5f, -0.4288f, -0.0386f, 0, -0.0836f, -0.0265f, 0.0059f, 0.0821f, 1.0703f, 1.1314f},
            {"first dorsal", kFish21Dorsal, Rings(2, 10), -0.2298f, -0.0318f, -0.0039f, -0.00025f, 0.0972f, 0.2052f, 0.0059f, 0.4069f, 1.7754f, 1.9941f},
            {"second dorsal", kFish21SecondDorsal, Rings(2, 6), -0.0127f, 0.1789f, -0.00025f, -0.00025f, 0.0833f, 0.1404f, 0.2363f, 0.6858f, 1.2871f, 1.4210f},
            {"upper finlets", kFish21UpperFinlets, Rings(2, 20), 0.0664f, 0.3689f, 0.00025f, 0.0059f, -0.0281f, 0.0781f, 0.4199f, 0.6229f, 1.4316f, 1.5029f},
            {"pectoral right", kFish21PectoralRight, Rings(2, 7), -0.2908f, -0.2217f, -0.3345f, -0.0628f, -0.0426f, 0.0425f, 0.4199f, 0.7072f, 1.5128f, 1.9941f},
            {"pectoral left", kFish21PectoralLeft, Rings(2, 7), -0.2908f, -0.2217f, 0.0628f, 0.3345f, -0.0426f, 0.0425f, 0.4199f, 0.7072f, 1.5128f, 1.9941f},
            {"pelvic right", kFish21PelvicRight, Rings(2, 5), -0.2563f, -0.1902f, -0.0550f, -0.0172f, -0.2052f, -0.1306f, 0.0059f, 0.2236f, 1.2871f, 1.5622f},
            {"pelvic left", kFish21PelvicLeft, Rings(2, 5), -0.2563f, -0.1902f, 0.0172f, 0.0550f, -0.2052f, -0.1306f, 0.0059f, 0.2236f, 1.2871f, 1.5622f},
            {"anal", kFish21Anal, Rings(2, 5), 0.0507f, 0.2172f, -0.00025f, -0.00025f, -0.1821f, -0.1029f, 0.0059f, 0.4084f, 1.5723f, 1.7639f},
            {"lower finlets", kFish21LowerFinlets, Rings(2, 20), 0.1037f, 0.3716f, 0.00025f, 0.0053f, -0.1022f, -0.0013f, 0.7598f, 0.9941f, 1.2871f, 1.3754f},
            {"tail", kFish21Tail, Rings(2, 26), 0.3749f, 0.4999f, -0.0055f, -0.00025f, -0.1817f, 0.1205f, 0.7450f, 0.9940f, 1.3887f, 1.9906f},
            {"eye right", kFish21EyeRight, Rings(3, 9), -0.4511f, -0.4173f, -0.0478f, -0.0278f, -0.0178f, 0.0190f, 0.2428f, 0.3539f, 1.4375f, 1.5530f},
            {"eye left", kFish21EyeLeft, Rings(3, 9), -0.4511f, -0.4173f, 0.0278f, 0.0478f, -0.0178f, 0.0190f, 0.2428f, 0.3539f, 1.4375f, 1.5530f},
        }},
        {0, g_fish0Mesh, kFish0TableCount, {
            {"body", kFish0Body, Rings(9, 17), -0.4865f, 0.2133f, -0.1483f, 0, -0.2566f, 0.1980f, 0.0331f, 0.7526f, 1.0059f, 1.5576f},
            {"upper jaw", kFish0UpperJaw, Rings(4, 3), -0.4954f, -0.4593f, -0.0442f, 0, -0.1223f, -0.0684f, 0.0107f, 0.0645f, 1.1689f, 1.2346f},
            {"lower jaw", kFish0LowerJaw, Rings(4, 3), -0.5f, -0.4528f, -0.0680f, 0, -0.1022f, -0.0009f, 0.0059f, 0.0967f, 1.2085f, 1.3163f},
            {"eye tube", kFish0EyeTube, Rings(4, 8), -0.4654f, -0.3141f, -0.2121f, -0.0674f, -0.1089f, 0.0378f, 0.7673f, 0.9941f, 1.0059f, 1.2327f},
            {"dorsal", kFish0Dorsal, Rings(2, 10), -0.1678f, 0.1628f, -0.0059f, 0.0002f, 0.0609f, 0.3575f, 0.2324f, 0.6409f, 1.5684f, 1.9349f},
            {"pectoral", kFish0Pectoral, Rings(2, 8), -0.2595f, -0.1413f, -0.2614f, -0.0867f, -0.2481f, -0.1418f, 0.7637f, 0.9846f, 1.2480f, 1.3848f},
            {"pelvic", kFish0Pelvic, Rings(2, 14), -0.0923f, 0.0663f, -0.1440f, -0.0107f, -0.3623f, -0.1754f, 0.0059f, 0.2169f, 1.5709f, 1.8062f},
            {"anal", kFish0Anal, Rings(2, 7), 0.0702f, 0.2283f, -0.0464f, -0.0007f, -0.1499f, -0.0334f, 0.0059f, 0.2181f, 1.8184f, 1.9689f},
            {"tail", kFish0Tail, {7, 21}, 0.0971f, 0.4998f, -0.3479f, 0, -0.1850f, 0.2179f, 0.6543f, 0.9928f, 1.5666f, 1.9941f},
        }},
    };
}

// True only for the last ring of a flagged part; for species 23's lower jaw that is ring 3 of 4.
bool IsPlaceholder(const PartSpec& spec, const FishPart& part, int ring)
{
    return spec.placeholderLastRing && ring == part.ringCount - 1;
}

// NAN marks a side the layout leaves open (the inner edge of a paired fin);
// a thin part (a fin in the mid-plane) need only stay inside its bounds.
void ExpectRange(const std::string& what, float lo, float hi, float wantLo, float wantHi,
                 bool reach = true)
{
    // A NAN side is skipped outright, so a paired fin's open inner edge constrains nothing.
    if (!std::isnan(wantLo)) {
        // Low side: no point more than kInside below it; with reach, the minimum must also come
        // within kReach above it.
        EXPECT_GE(lo, wantLo - kInside) << what << " low";
        if (reach) {
            EXPECT_LE(lo, wantLo + kReach) << what << " low";
        }
    }
    // High side, mirrored: at most kInside above, and with reach no more than kReach below.
    if (!std::isnan(wantHi)) {
        EXPECT_LE(hi, wantHi + kInside) << what << " high";
        if (reach) {
            EXPECT_GE(hi, wantHi - kReach) << what << " high";
        }
    }
}

} // namespace

// For each species and each part: ring and column counts, then per point a unit normal and a
// texture coordinate in range, then the box each axis fills.
TEST(FishTables, EveryPartHasItsLayoutExtentsNormalsAndTextureRegion)
{
    for (const SpeciesSpec& species : Species()) {
        // Fatal on a mismatch, so a table the list omits cannot go unchecked.
        ASSERT_EQ(static_cast<int>(species.parts.size()), species.tables) << species.number;
        for (const PartSpec& spec : species.parts) {
            // Prefixed to every failure, e.g. species 6 body, followed by the axis or ring.
            const std::string what = "species " + std::to_string(species.number) + " " + spec.name;
            const FishPart& part = species.mesh[spec.table];
            // Fatal so the column loop never reads rings the table does not have.
            ASSERT_EQ(part.ringCount, static_cast<int>(spec.columns.size())) << what;
            // Start beyond any coordinate so the first real point sets both ends; placeholder
            // points never reach these.
            float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
            for (int r = 0; r < part.ringCount; ++r) {
                // Fatal for the same reason: At is only read within the stated count.
                ASSERT_EQ(part.rings[r].count, spec.columns[r]) << what << " ring " << r;
                for (int c = 0; c < part.rings[r].count; ++c) {
                    const FishVertex& p = part.At(r, c);
                    // Placeholder points sit at the origin, so they would pull every box toward 0
                    // and are checked on their own.
                    if (IsPlaceholder(spec, part, r)) {
                        // The lower jaw's last row: the model origin, no normal,
                        // no texture coordinate.
                        EXPECT_EQ(p.x, 0.0f);
                        // Squared length 0: the normal is all zeros, not merely short.
                        EXPECT_EQ(p.nx * p.nx + p.ny * p.ny + p.nz * p.nz, 0.0f);
                        EXPECT_EQ(p.u, 0.0f);
                        // Skips the box, normal and texture checks below for this point.
                        continue;
                    }
                    const float v[3] = {p.x, p.y, p.z};
                    for (int k = 0; k < 3; ++k) {
                        // Running per-axis minimum and maximum over the part's real points.
                        lo[k] = std::min(lo[k], v[k]);
                        hi[k] = std::max(hi[k], v[k]);
                    }
                    // Every other point's normal must have length 1 within 1e-4.
                    EXPECT_NEAR(std::sqrt(p.nx * p.nx + p.ny * p.ny + p.nz * p.nz), 1.0f, 1e-4f)
                        << what << " normal at " << r << "," << c;
                    // Texture coordinates are bounded only, with 1e-4 slack either way; no reach
                    // is required.
                    EXPECT_GE(p.u, spec.u0 - 1e-4f) << what;
                    EXPECT_LE(p.u, spec.u1 + 1e-4f) << what;
                    EXPECT_GE(p.v, spec.v0 - 1e-4f) << what;
                    EXPECT_LE(p.v, spec.v1 + 1e-4f) << what;
                }
            }
            // x, like z, always gets the reach check on both sides.
            ExpectRange(what + " x", lo[0], hi[0], spec.x0, spec.x1);
            // Thin means both y sides lie within 0.0071 of the mid-plane, as species 6's dorsal at
            // plus or minus 0.003 does; fabs(NAN) <= 0.0071 is false, so a part with an open y
            // side is never thin.
            const bool thin = std::fabs(spec.y0) <= 0.0071f && std::fabs(spec.y1) <= 0.0071f;
            // For a thin part y need only stay inside; its stated half-thickness need not be
            // reached.
            ExpectRange(what + " y", lo[1], hi[1], spec.y0, spec.y1, !thin);
            ExpectRange(what + " z", lo[2], hi[2], spec.z0, spec.z1);
        }
    }
}

// Checks whole rings of selected bodies point by point: x and z must equal the listed literals
// exactly, and midline rings must lie at y = 0.
TEST(FishTables, BodiesCarryTheTellingRowsExactly)
{
    // Marks a column the row leaves open; its x and z are skipped but its y is still checked.
    const std::array<float, 2> kAny{NAN, NAN};
    // One body ring and its expected (x, z) per column, in order.
    struct Row {
        const FishPart& body;
        int ring;
        std::vector<std::array<float, 2>> xz;
    };
    // Species 14's rows fix only the ends and one or two inner columns, the rest being kAny.
    const Row rows[] = {
        {g_fish6Mesh[kFish6Body], 0, {{-0.343f, 0.109f}, {-0.237f, 0.134f}, {-0.132f, 0.144f}, {-0.041f, 0.145f}, {0.077f, 0.144f}, {0.168f, 0.138f}, {0.245f, 0.128f}, {0.306f, 0.067f}, {0.351f, 0.056f}}},
        {g_fish6Mesh[kFish6Body], 2, {{-0.341f, 0.016f}, {-0.237f, 0.024f}, {-0.132f, 0.026f}, {-0.041f, 0.026f}, {0.077f, 0.026f}, {0.168f, 0.027f}, {0.234f, 0.026f}, {0.312f, 0.021f}, {0.359f, 0.017f}}},
        {g_fish6Mesh[kFish6Body], 4, {{-0.343f, -0.05f}, {-0.237f, -0.069f}, {-0.132f, -0.077f}, {-0.028f, -0.08f}, {0.077f, -0.081f}, {0.175f, -0.094f}, {0.235f, -0.076f}, {0.312f, -0.013f}, {0.351f, -0.022f}}},
        {g_fish23Mesh[kFish23Body], 0, {{-0.458f, 0.033f}, {-0.397f, 0.06f}, {-0.35f, 0.077f}, {-0.282f, 0.093f}, {-0.213f, 0.098f}, {-0.144f, 0.097f}, {-0.075f, 0.093f}, {-0.006f, 0.085f}, {0.063f, 0.078f}, {0.132f, 0.071f}, {0.201f, 0.059f}, {0.27f, 0.051f}, {0.297f, 0.05f}, {0.356f, 0.051f}}},
        {g_fish23Mesh[kFish23Body], 8, {{-0.425f, -0.065f}, {-0.397f, -0.071f}, {-0.35f, -0.077f}, {-0.282f, -0.084f}, {-0.213f, -0.087f}, {-0.144f, -0.088f}, {-0.075f, -0.087f}, {-0.006f, -0.086f}, {0.063f, -0.081f}, {0.132f, -0.067f}, {0.201f, -0.041f}, {0.27f, -0.025f}, {0.297f, -0.024f}, {0.354f, -0.024f}}},
        {g_fish24Mesh[kFish24Body], 4, {{-0.388f, 0.028f}, {-0.375f, 0.031f}, {-0.273f, 0.064f}, {-0.202f, 0.099f}, {-0.13f, 0.117f}, {-0.044f, 0.121f}, {0.042f, 0.099f}, {0.128f, 0.073f}, {0.248f, 0.044f}, {0.315f, 0.024f}, {0.378f, 0.027f}, {0.411f, 0.013f}}},
        {g_fish24Mesh[kFish24Body], 0, {{-0.422f, -0.081f}, {-0.375f, -0.103f}, {-0.273f, -0.131f}, {-0.202f, -0.143f}, {-0.13f, -0.149f}, {-0.044f, -0.147f}, {0.042f, -0.139f}, {0.128f, -0.127f}, {0.243f, -0.073f}, {0.315f, -0.053f}, {0.379f, -0.067f}, {0.413f, -0.048f}}},
        {g_fish5Mesh[kFish5Body], 0, {{-0.442f, 0.065f}, {-0.393f, 0.114f}, {-0.339f, 0.148f}, {-0.272f, 0.169f}, {-0.205f, 0.172f}, {-0.138f, 0.169f}, {-0.072f, 0.162f}, {-0.005f, 0.152f}, {0.062f, 0.136f}, {0.129f, 0.113f}, {0.196f, 0.081f}, {0.263f, 0.042f}, {0.317f, 0.03f}, {0.339f, 0.025f}}},
        {g_fish5Mesh[kFish5Body], 8, {{-0.409f, -0.142f}, {-0.393f, -0.154f}, {-0.34f, -0.182f}, {-0.272f, -0.199f}, {-0.205f, -0.198f}, {-0.138f, -0.201f}, {-0.073f, -0.204f}, {-0.005f, -0.183f}, {0.062f, -0.17f}, {0.129f, -0.142f}, {0.196f, -0.106f}, {0.263f, -0.055f}, {0.317f, -0.05f}, {0.339f, -0.044f}}},
        {g_fish17Mesh[kFish17Body], 0, {{-0.455f, 0.025f}, {-0.425f, 0.037f}, {-0.392f, 0.046f}, {-0.352f, 0.054f}, {-0.298f, 0.064f}, {-0.244f, 0.072f}, {-0.19f, 0.077f}, {-0.123f, 0.082f}, {-0.056f, 0.084f}, {0.011f, 0.079f}, {0.065f, 0.076f}, {0.128f, 0.072f}, {0.187f, 0.057f}, {0.241f, 0.04f}, {0.295f, 0.031f}, {0.36f, 0.026f}}},
        {g_fish17Mesh[kFish17Body], 5, {{-0.452f, -0.062f}, {-0.442f, -0.065f}, {-0.408f, -0.076f}, {-0.353f, -0.089f}, {-0.312f, -0.091f}, {-0.244f, -0.098f}, {-0.19f, -0.1f}, {-0.123f, -0.098f}, {-0.056f, -0.095f}, {0.026f, -0.089f}, {0.066f, -0.084f}, {0.12f, -0.078f}, {0.187f, -0.058f}, {0.241f, -0.047f}, {0.295f, -0.043f}, {0.351f, -0.038f}}},
        {g_fish1Mesh[kFish1Body], 0, {{-0.340f, 0.157f}, {-0.340f, 0.157f}, {-0.314f, 0.201f}, {-0.271f, 0.252f}, {-0.227f, 0.290f}, {-0.173f, 0.308f}, {-0.119f, 0.319f}, {-0.066f, 0.321f}, {-0.012f, 0.318f}, {0.042f, 0.312f}, {0.095f, 0.280f}, {0.149f, 0.217f}, {0.204f, 0.114f}, {0.256f, 0.088f}}},
        {g_fish1Mesh[kFish1Body], 8, {{-0.340f, -0.138f}, {-0.317f, -0.164f}, {-0.297f, -0.185f}, {-0.259f, -0.232f}, {-0.223f, -0.256f}, {-0.173f, -0.278f}, {-0.121f, -0.297f}, {-0.066f, -0.331f}, {-0.012f, -0.344f}, {0.048f, -0.341f}, {0.122f, -0.304f}, {0.185f, -0.236f}, {0.228f, -0.139f}, {0.252f, -0.042f}}},
        {g_fish14Mesh[kFish14Body], 0, {{-0.3847f, 0.1111f}, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, {0.1938f, 0.1646f}, kAny, kAny, kAny, kAny, {0.3774f, 0.0975f}}},
        {g_fish14Mesh[kFish14Body], 5, {{-0.3847f, 0.0108f}, kAny, kAny, kAny, kAny, kAny, kAny, {-0.0966f, -0.0807f}, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, kAny, {0.4057f, 0.0602f}}},
    };
    for (const Row& row : rows) {
        // The list covers every column, so its length must equal the ring's point count; e.g.
        // species 6 rings hold 9.
        ASSERT_EQ(row.body.rings[row.ring].count, static_cast<int>(row.xz.size()));
        for (size_t c = 0; c < row.xz.size(); ++c) {
            const FishVertex& p = row.body.At(row.ring, static_cast<int>(c));
            if (!std::isnan(row.xz[c][0])) { // kAny: a point the layout leaves open
                // Exact equality: the table must hold these very float literals, not near values.
                EXPECT_EQ(p.x, row.xz[c][0]) << "ring " << row.ring << " column " << c;
                EXPECT_EQ(p.z, row.xz[c][1]) << "ring " << row.ring << " column " << c;
            }
            // Species 6's ring 2 is the one exception, its y values being half-widths checked
            // below; every other listed ring, kAny columns included, must sit at y = 0.
            if (row.ring != 2 || &row.body != &g_fish6Mesh[kFish6Body]) {
                EXPECT_EQ(p.y, 0.0f) << "midline ring " << row.ring;
            }
        }
    }
    // Species 6 gives its flank ring's half-widths too.
    EXPECT_EQ(g_fish6Mesh[kFish6Body].At(2, 1).y, -0.054f);
    // Ring 3 is not listed; its column 3 shares x -0.028 with ring 4 rather than the -0.041 of
    // rings 0 and 2.
    EXPECT_EQ(g_fish6Mesh[kFish6Body].At(3, 3).x, -0.028f);
}

namespace {

// Compares positions exactly; normals and texture coordinates are left out, so seam points match
// even when they differ there.
bool Same(const FishVertex& a, const FishVertex& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

// Head parts must start or end on body points exactly, ring for ring, so no gap opens at the
// seams.
TEST(FishTables, HeadPartsJoinTheBodyAndEachOther)
{
    // Species 6: the jaws' last columns are the body's first column.
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(Same(g_fish6Mesh[kFish6UpperJaw].At(r, 4), g_fish6Mesh[kFish6Body].At(r, 0))) << r;
        EXPECT_TRUE(Same(g_fish6Mesh[kFish6LowerJaw].At(r, 4), g_fish6Mesh[kFish6Body].At(r + 2, 0))) << r;
    }
    // Species 23: the snout cap covers the body's rows 0..6 at its first
    // column, the lower jaw rows 6..8; they share the lip line.
    const FishPart& body23 = g_fish23Mesh[kFish23Body];
    // Snout rings 0 to 6 match body rings 0 to 6; the lower jaw's rings 0 to 2 then match body
    // rings 6 to 8, overlapping on ring 6.
    for (int r = 0; r < 7; ++r)
        EXPECT_TRUE(Same(g_fish23Mesh[kFish23Snout].At(r, 0), body23.At(r, 0))) << r;
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(Same(g_fish23Mesh[kFish23LowerJaw].At(r, 0), body23.At(r + 6, 0))) << r;
    // The lip line: lower jaw ring 0 equals snout ring 6 column by column; the lower jaw's ring 3,
    // a placeholder, is never compared.
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(Same(g_fish23Mesh[kFish23LowerJaw].At(0, c), g_fish23Mesh[kFish23Snout].At(6, c))) << c;
    // Species 5: the upper head starts on the body's rows 0..5, the lower jaw
    // on rows 5..8.
    const FishPart& body5 = g_fish5Mesh[kFish5Body];
    // Species 5: upper head rings 0 to 5 on body rings 0 to 5, lower jaw rings 0 to 3 on body
    // rings 5 to 8, so body ring 5 is shared.
    for (int r = 0; r < 6; ++r)
        EXPECT_TRUE(Same(g_fish5Mesh[kFish5UpperHead].At(r, 0), body5.At(r, 0))) << r;
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(Same(g_fish5Mesh[kFish5LowerJaw].At(r, 0), body5.At(r + 5, 0))) << r;
    // Species 24: the upper head's last column sits on the body's first: its
    // top midline is the body's back midline there.
    EXPECT_TRUE(Same(g_fish24Mesh[kFish24UpperHead].At(0, 9), g_fish24Mesh[kFish24Body].At(4, 0)));
    // Species 14: head line k ends on body line 5 - k, texture coordinate
    // included; the snout's points lie on the midline, its tip on line 3.
    for (int k = 0; k < 6; ++k) {
        const FishVertex& a = g_fish14Mesh[kFish14Head].At(k, 4);
        const FishVertex& b = g_fish14Mesh[kFish14Body].At(5 - k, 0);
        EXPECT_TRUE(Same(a, b)) << k;
        // u must match to float tolerance, v only within 1e-4.
        EXPECT_FLOAT_EQ(a.u, b.u) << k;
        EXPECT_NEAR(a.v, b.v, 1e-4f) << k;
        // Each head ring's first column lies on the mid-plane.
        EXPECT_EQ(g_fish14Mesh[kFish14Head].At(k, 0).y, 0.0f) << k;
    }
    // Ring 3's first point is the tip, at x = -0.5, the head table's stated low x.
    const FishVertex& tip = g_fish14Mesh[kFish14Head].At(3, 0);
    EXPECT_EQ(tip.x, -0.5f);
    EXPECT_EQ(tip.z, 0.063f);
    // Species 17: the lower jaw's side edge runs along the snout's mouth line.
    for (int c = 0; c < 7; ++c) {
        EXPECT_FLOAT_EQ(g_fish17Mesh[kFish17LowerJaw].At(0, c).x, g_fish17Mesh[kFish17Snout].At(0, c).x);
        EXPECT_FLOAT_EQ(g_fish17Mesh[kFish17LowerJaw].At(0, c).z, g_fish17Mesh[kFish17Snout].At(0, c).z);
    }
}

// Checks the points parts share on purpose: closed rings, collapsed eye centres, grouped pupil
// points and fan roots.
TEST(FishTables, EyesAndFansShareTheirPoints)
{
    // Closed rings repeat their first point; eye centres are single points.
    struct ClosedRing {
        const FishPart& part;
        int ring;
    };
    // Each listed ring repeats its first point at its end, closing the loop, while its first two
    // points differ so it is not collapsed.
    const ClosedRing closed[] = {
        {g_fish6Mesh[kFish6Eye], 0}, {g_fish6Mesh[kFish6Eye], 1}, {g_fish3Mesh[kFish3Eye], 0},
        {g_fish3Mesh[kFish3Eye], 1}, {g_fish23Mesh[kFish23EyeMinus], 1}, {g_fish23Mesh[kFish23EyeMinus], 2},
        {g_fish24Mesh[kFish24Eye], 0}, {g_fish24Mesh[kFish24Eye], 1}, {g_fish5Mesh[kFish5Eye], 1},
        {g_fish5Mesh[kFish5Eye], 2}, {g_fish17Mesh[kFish17Eye], 0}, {g_fish17Mesh[kFish17Eye], 1},
    };
    for (const ClosedRing& c : closed) {
        // n is the ring's own count, so the closing point is at n - 1.
        const int n = c.part.rings[c.ring].count;
        EXPECT_TRUE(Same(c.part.At(c.ring, 0), c.part.At(c.ring, n - 1)));
        EXPECT_FALSE(Same(c.part.At(c.ring, 0), c.part.At(c.ring, 1)));
    }
    // Ring 2, the last of three in these eyes, is one point repeated across every column.
    for (const FishPart* eye : {&g_fish6Mesh[kFish6Eye], &g_fish24Mesh[kFish24Eye], &g_fish17Mesh[kFish17Eye]})
        for (int c = 1; c < eye->rings[2].count; ++c)
            EXPECT_TRUE(Same(eye->At(2, c), eye->At(2, 0)));
    // Species 6's eye centre has its own texture coordinate.
    for (int c = 0; c < 5; ++c) {
        EXPECT_NEAR(g_fish6Mesh[kFish6Eye].At(2, c).u, 0.902344f, 1e-5f);
        EXPECT_NEAR(g_fish6Mesh[kFish6Eye].At(2, c).v, 1.09766f, 1e-5f);
    }
    // Species 23's pupil row: three distinct points for columns 0..3, 4..7 and 8.
    const FishPart& eye23 = g_fish23Mesh[kFish23EyeMinus];
    for (int c = 0; c < 9; ++c) {
        // Maps columns 0 to 3 onto 0, 4 to 7 onto 4 and 8 onto itself; e.g. column 6 must equal
        // column 4.
        const int group = c < 4 ? 0 : c < 8 ? 4 : 8;
        EXPECT_TRUE(Same(eye23.At(0, c), eye23.At(0, group))) << c;
    }
    // The groups must be distinct from one another.
    EXPECT_FALSE(Same(eye23.At(0, 0), eye23.At(0, 4)));
    EXPECT_FALSE(Same(eye23.At(0, 4), eye23.At(0, 8)));
    // Species 5's pupil: five points, three distinct.
    const FishPart& eye5 = g_fish5Mesh[kFish5Eye];
    // Ring 0 holds five points; columns 0 and 1 coincide, as do 2 and 3, and the two pairs differ.
    EXPECT_TRUE(Same(eye5.At(0, 0), eye5.At(0, 1)));
    EXPECT_TRUE(Same(eye5.At(0, 2), eye5.At(0, 3)));
    EXPECT_FALSE(Same(eye5.At(0, 1), eye5.At(0, 2)));
    // Species 17's fans: two root points, six columns each.
    for (const FishPart* fan : {&g_fish17Mesh[kFish17Pectoral], &g_fish17Mesh[kFish17Pelvic]}) {
        for (int c = 0; c < 12; ++c)
            EXPECT_TRUE(Same(fan->At(1, c), fan->At(1, c < 6 ? 0 : 6))) << c;
        // A fan collapsed to a single root would pass the loop above but fail here.
        EXPECT_FALSE(Same(fan->At(1, 0), fan->At(1, 6)));
    }
    // Species 3's stored but unused columns stay inside the part.
    EXPECT_TRUE(Same(g_fish3Mesh[kFish3LowerJaw].At(0, 5), g_fish3Mesh[kFish3LowerJaw].At(0, 4)));
}

// Each species 23 pair must match point for point; the loop uses the first table's counts, which
// the layout list makes the same for both twins.
TEST(FishTables, OtherSideTablesMirrorTheirTwins)
{
    const std::pair<int, int> twins[] = {{kFish23PectoralMinus, kFish23PectoralPlus},
                                         {kFish23PelvicMinus, kFish23PelvicPlus},
                                         {kFish23EyeMinus, kFish23EyePlus}};
    for (const auto& twin : twins) {
        const FishPart& a = g_fish23Mesh[twin.first];
        const FishPart& b = g_fish23Mesh[twin.second];
        for (int r = 0; r < a.ringCount; ++r)
            for (int c = 0; c < a.rings[r].count; ++c) {
                // x and z are compared exactly and y against its exact negation, so the twins are
                // mirror images across the mid-plane.
                EXPECT_EQ(a.At(r, c).x, b.At(r, c).x);
                EXPECT_EQ(a.At(r, c).y, -b.At(r, c).y);
                EXPECT_EQ(a.At(r, c).z, b.At(r, c).z);
            }
    }
    // The pelvic fins' normals lean as their planes do.
    for (int table : {kFish23PelvicMinus, kFish23PelvicPlus}) {
        const FishVertex& p = g_fish23Mesh[table].At(1, 3);
        EXPECT_GE(p.nx, 0.0f);
        EXPECT_LE(p.nx, 0.24f);
        EXPECT_GE(p.ny, 0.90f);
        EXPECT_GE(p.nz, -0.36f);
        EXPECT_LE(p.nz, -0.10f);
    }
}
