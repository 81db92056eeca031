/*
 * Fills the scale and rotation triples each decoration starts with from CrtRand(), one statement
 * per draw so the order of draws stays fixed. Twig clusters take nine draws, anemones six, colour
 * layers three, decoration clusters three, and the upright cluster none.
 */
#include "plants/PlantLayout.h"

#include "platform/Rand.h"

namespace {

// The sign is drawn before the size. With modulus 10 and draws 7 then 13, 7 is odd so the sign is
// positive and 13 % 10 gives 3.0; the result lies in -(m-1)..m-1.
float Signed(int sizeModulus)
{
    const bool positive = CrtRand() % 2 != 0;
    const int size = CrtRand() % sizeModulus;
    return static_cast<float>(positive ? size : -size);
}

// Summed in double, as the layout's decimal constants are, then rounded once.
float From(double base, int modulus)
{
    // Example: From(15.5, 5) with a draw of 12 gives 15.5 + 2 = 17.5.
    return static_cast<float>(base + CrtRand() % modulus);
}

} // namespace

PlacementValues DrawTwigClusterPlacement()
{
    PlacementValues p{};
    p.scale[0] = From(15.5, 5);
    p.scale[1] = From(15.4, 5);
    p.scale[2] = From(15.05, 5);
    // Each Signed call takes two draws, so the three rotations use six draws after the three scale
    // draws.
    p.rotation[0] = Signed(10);
    p.rotation[1] = Signed(10);
    p.rotation[2] = Signed(5);
    return p;
}

PlacementValues DrawDecorationClusterPlacement()
{
    PlacementValues p{};
    p.scale[0] = From(10.5, 5);
    p.scale[1] = From(10.4, 5);
    p.scale[2] = From(10.05, 5);
    return p;
}

PlacementValues DrawAnemonePlacement()
{
    PlacementValues p{};
    p.scale[0] = From(50.5, 10);
    p.scale[1] = From(50.4, 5);
    p.scale[2] = From(50.05, 10);
    for (float& r : p.rotation)
        r = static_cast<float>(CrtRand() % 45);
    return p;
}

PlacementValues DrawColorLayerPlacement()
{
    PlacementValues p{{10.5f, 10.4f, 10.05f}, {0.0f, 0.0f, 0.0f}};
    for (float& r : p.rotation)
        r = static_cast<float>(CrtRand() % 45);
    return p;
}

PlacementValues UprightClusterPlacement()
{
    return PlacementValues{{20.5f, 10.4f, 20.05f}, {0.0f, 0.0f, 0.0f}};
}
