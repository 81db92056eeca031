#pragma once
// The random placement values that the scene layout hands to the decorations'
// initialisers, drawn from CrtRand() in the order the layout draws them.

struct PlacementValues {
    float scale[3];
    float rotation[3]; // whole degrees
};

// Scale 15.5 + r%5, 15.4 + r%5, 15.05 + r%5; rotations +-(r%10), +-(r%10),
// +-(r%5), each sign drawn first (odd: positive).
PlacementValues DrawTwigClusterPlacement();
// Scale 10.5 + r%5, 10.4 + r%5, 10.05 + r%5; no rotation.
PlacementValues DrawDecorationClusterPlacement();
// Scale 50.5 + r%10, 50.4 + r%5, 50.05 + r%10; rotations r%45 each.
PlacementValues DrawAnemonePlacement();
// Scale (10.5, 10.4, 10.05); rotations r%45 each.
PlacementValues DrawColorLayerPlacement();
// Fixed: scale (20.5, 10.4, 20.05), no rotation; draws nothing.
PlacementValues UprightClusterPlacement();
