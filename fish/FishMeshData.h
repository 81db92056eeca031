#pragma once
// The point tables of the fish species' mesh parts. They are generated at build
// time by tools/gen_fish from the shape descriptions there; each species has one
// array of parts, indexed by the enums below.
#include "fish/FishModel.h"

// Species 6: body 5 x 9; jaws 3 x 5; dorsal fin 2 x 9; pectoral fins 2 x 6;
// ventral fins 2 x 5; anal fin 2 x 7; tail fin 2 x 9; eyes 3 x 5; snout tip 2 x 4.
enum Fish6Table {
    kFish6Body, kFish6UpperJaw, kFish6LowerJaw, kFish6Dorsal, kFish6Pectoral, kFish6Ventral,
    kFish6Anal, kFish6Tail, kFish6Eye, kFish6SnoutTip, kFish6TableCount
};
extern const FishPart g_fish6Mesh[kFish6TableCount];

// Species 3: body 10 x 16; lower jaw 3 x 6 (5 used); upper jaw 3 x 6; dorsal
// base 3 x 10 and sail 5 x 10 (5 used); pectoral 2 x 7; ventral 2 x 8; anal
// 2 x 8; tail 2 x 15; eye 3 x 5.
enum Fish3Table {
    kFish3Body, kFish3LowerJaw, kFish3UpperJaw, kFish3DorsalBase, kFish3DorsalSail,
    kFish3Pectoral, kFish3Ventral, kFish3Anal, kFish3Tail, kFish3Eye, kFish3TableCount
};
extern const FishPart g_fish3Mesh[kFish3TableCount];

// Species 23: body 9 x 14; snout cap 7 x 4; lower jaw 4 x 4; dorsal 2 x 14;
// second dorsal 2 x 9; pectoral fins 2 + 6; pelvic fins 2 + 8; anal 2 x 14;
// tail 4 + 20; eyes 3 x 9. The +y fins and eye are their own tables.
enum Fish23Table {
    kFish23Body, kFish23Snout, kFish23LowerJaw, kFish23Dorsal, kFish23SecondDorsal,
    kFish23PectoralMinus, kFish23PectoralPlus, kFish23PelvicMinus, kFish23PelvicPlus,
    kFish23Anal, kFish23Tail, kFish23EyeMinus, kFish23EyePlus, kFish23TableCount
};
extern const FishPart g_fish23Mesh[kFish23TableCount];

// Species 24: body 5 x 12; upper head 3 x 10; lower jaw 3 x 7; dorsal 2 x 4;
// adipose 2 x 5; pectoral 2 x 5; pelvic 2 x 3; anal 2 x 5; tail 2 x 11; eyes 3 x 5.
enum Fish24Table {
    kFish24Body, kFish24UpperHead, kFish24LowerJaw, kFish24Dorsal, kFish24Adipose,
    kFish24Pectoral, kFish24Pelvic, kFish24Anal, kFish24Tail, kFish24Eye, kFish24TableCount
};
extern const FishPart g_fish24Mesh[kFish24TableCount];

// Species 5: body 9 x 14; lower jaw 4 x 4; upper head 6 x 4; dorsal 2 x 11;
// pectoral 2 x 8; pelvic 15 + 5; anal 2 x 6; tail 2 + 6; eye 5 + 9 + 9.
enum Fish5Table {
    kFish5Body, kFish5LowerJaw, kFish5UpperHead, kFish5Dorsal, kFish5Pectoral, kFish5Pelvic,
    kFish5Anal, kFish5Tail, kFish5Eye, kFish5TableCount
};
extern const FishPart g_fish5Mesh[kFish5TableCount];

// Species 17: body 6 x 16; snout 5 x 7; lower jaw 2 x 7; dorsal 2 x 6;
// pectoral and pelvic fans 2 x 12; anal 2 x 8; tail 2 x 20; eyes 3 x 6.
enum Fish17Table {
    kFish17Body, kFish17Snout, kFish17LowerJaw, kFish17Dorsal, kFish17Pectoral,
    kFish17Pelvic, kFish17Anal, kFish17Tail, kFish17Eye, kFish17TableCount
};
extern const FishPart g_fish17Mesh[kFish17TableCount];

// Species 22: body 9 x 14; upper jaw 5 x 4; lower jaw 4 x 4; dorsal 2 x 5;
// second dorsal 2 x 7; pectoral fins 2 x 14 a side; pelvic fins 2 x 7 a side;
// anal 5 x 11; tail stalk 3 x 9; tail fin 2 x 9; eyes 5 + 5 + 10 a side. The
// left (-y) and right fins and eyes are tables of their own.
enum Fish22Table {
    kFish22Body, kFish22UpperJaw, kFish22LowerJaw, kFish22Dorsal, kFish22SecondDorsal,
    kFish22PectoralLeft, kFish22PectoralRight, kFish22PelvicLeft, kFish22PelvicRight, kFish22Anal,
    kFish22TailStalk, kFish22TailFin, kFish22EyeLeft, kFish22EyeRight, kFish22TableCount
};
extern const FishPart g_fish22Mesh[kFish22TableCount];
// Species 14: body 6 x 20; head 6 x 5; flippers 2 x 13; flukes 2 x 23.
enum Fish14Table { kFish14Body, kFish14Head, kFish14Flippers, kFish14Flukes, kFish14TableCount };
extern const FishPart g_fish14Mesh[kFish14TableCount];

// Species 1: body 9 x 14; lower and upper lips 2 x 4; front dorsal 2 x 4;
// rear dorsal 2 x 7; pectoral 2 x 16 (root points doubled); ventral 2 x 5;
// front anal 2 x 4; rear anal 2 x 5; tail 2 x 20 (root points doubled);
// eye 3 x 9 (pupil points doubled, rings closed). The +y fins and eye are
// these tables mirrored.
enum Fish1Table {
    kFish1Body, kFish1LowerLip, kFish1UpperLip, kFish1FrontDorsal, kFish1RearDorsal, kFish1Pectoral,
    kFish1Ventral, kFish1FrontAnal, kFish1RearAnal, kFish1Tail, kFish1Eye, kFish1TableCount
};
extern const FishPart g_fish1Mesh[kFish1TableCount];

// Species 18: body 6 x 15; upper jaw 4 x 5; lower jaw 3 x 6; dorsal 2 x 8;
// pectoral 2 x 11; pelvic 2 x 10; anal 2 x 14; tail 2 x 15; head patches 3 x 9.
enum Fish18Table {
    kFish18Body, kFish18UpperJaw, kFish18LowerJaw, kFish18Dorsal, kFish18Pectoral, kFish18Pelvic,
    kFish18Anal, kFish18Tail, kFish18Patch, kFish18TableCount
};
extern const FishPart g_fish18Mesh[kFish18TableCount];

// Species 19: body 9 x 16; upper face 8 x 6; lower face 7 x 6; dorsal and anal
// 3 x 7 closed; tail fringe 2 x 9; eyes 3 x 7; pectoral flaps 2 x 12.
enum Fish19Table {
    kFish19Body, kFish19UpperFace, kFish19LowerFace, kFish19Dorsal, kFish19Anal, kFish19Fringe,
    kFish19Eye, kFish19Pectoral, kFish19TableCount
};
extern const FishPart g_fish19Mesh[kFish19TableCount];

// Species 20 (the +y half; mirrored or negated where drawn): body 8 x 13;
// eye patches 2 x 3; tail 5 x 10; back fin 3 x 4; head lobe 8 x 9; eye knob 3 x 5.
enum Fish20Table {
    kFish20Body, kFish20Patch, kFish20Tail, kFish20BackFin, kFish20Lobe, kFish20EyeKnob,
    kFish20TableCount
};
extern const FishPart g_fish20Mesh[kFish20TableCount];

// Species 9: body 5 x 12; upper head 4 x 6; lower jaw 2 x 6; dorsal 2 x 8;
// second dorsal 2 x 5; pectoral 2 x 6; pelvic 2 x 9; anal 2 x 9; tail 2 x 14;
// eyes 3 x 5. Fins list the edge first (the second dorsal its root).
enum Fish9Table {
    kFish9Body, kFish9UpperHead, kFish9LowerJaw, kFish9Dorsal, kFish9SecondDorsal, kFish9Pectoral,
    kFish9Pelvic, kFish9Anal, kFish9Tail, kFish9Eye, kFish9TableCount
};
extern const FishPart g_fish9Mesh[kFish9TableCount];

// Species 7: body 5 x 12; upper head 4 x 5; lower jaw 2 x 5; dorsal 2 x 8;
// pectoral 2 x 9; pelvic 2 x 8; anal 2 x 7 (back to front); tail 2 x 13; eyes
// 3 x 5; front, middle and rear barbels 2 x 4 each. Fins list the edge first.
enum Fish7Table {
    kFish7Body, kFish7UpperHead, kFish7LowerJaw, kFish7Dorsal, kFish7Pectoral, kFish7Pelvic,
    kFish7Anal, kFish7Tail, kFish7Eye, kFish7FrontBarbel, kFish7MiddleBarbel, kFish7RearBarbel,
    kFish7TableCount
};
extern const FishPart g_fish7Mesh[kFish7TableCount];

// Species 2: body 5 x 23; dorsal 2 x 9 (root first); snout 6 x 6; crown 6 x 4;
// pectoral fin 5 + 9 and pelvic fin 4 + 7 (inner, outer; the -y side); tail
// 6 inner + 7 outer ray points; eye 4 x 9 (the -y side).
enum Fish2Table {
    kFish2Body, kFish2Dorsal, kFish2Snout, kFish2Crown, kFish2Pectoral, kFish2Pelvic, kFish2Tail,
    kFish2Eye, kFish2TableCount
};
extern const FishPart g_fish2Mesh[kFish2TableCount];
// Species 16: body 6 x 23; upper face 4 x 7; chin 2 x 6; pectoral 2 x 23;
// pelvic 2 x 19; anal 2 x 10; tail lobe 2 x 35; eye 3 x 7 (closed). Every
// part is drawn again mirrored.
enum Fish16Table {
    kFish16Body, kFish16Face, kFish16Chin, kFish16Pectoral, kFish16Pelvic, kFish16Anal, kFish16Tail,
    kFish16Eye, kFish16TableCount
};
extern const FishPart g_fish16Mesh[kFish16TableCount];


// Species 0: body 9 x 17 (belly line first); upper and lower jaws 4 x 3 (hinge
// first); eye tube 4 x 8 (the eye's face first; the -y side); dorsal 2 x 10;
// pectoral fin 2 x 8, pelvic fin 2 x 14, anal fin half 2 x 7 (root first, the
// -y side); tail half 7 + 21 (root, edge; the -y side).
enum Fish0Table {
    kFish0Body, kFish0UpperJaw, kFish0LowerJaw, kFish0EyeTube, kFish0Dorsal, kFish0Pectoral,
    kFish0Pelvic, kFish0Anal, kFish0Tail, kFish0TableCount
};
extern const FishPart g_fish0Mesh[kFish0TableCount];

// Species 11: body 6 x 17; upper jaw 3 x 6; lower jaw 4 x 6; dorsal 2 x 9;
// pectoral 2 x 12; pelvic 2 x 13; anal 2 x 19; tail 2 x 25; eyes 3 x 6
// closed; barbels 2 x 4; snout strips 2 x 4.
enum Fish11Table {
    kFish11Body, kFish11UpperJaw, kFish11LowerJaw, kFish11Dorsal, kFish11Pectoral, kFish11Pelvic,
    kFish11Anal, kFish11Tail, kFish11Eye, kFish11Barbel, kFish11SnoutStrip, kFish11TableCount
};
extern const FishPart g_fish11Mesh[kFish11TableCount];

// Species 12: body 6 x 18; upper head 4 x 6; lower jaw 3 x 6; dorsal 2 x 10;
// pectoral fans 2 x 20; pelvic 2 x 17; anal 2 x 45; tail 2 x 31; eyes 3 x 9.
enum Fish12Table {
    kFish12Body, kFish12UpperHead, kFish12LowerJaw, kFish12Dorsal, kFish12Pectoral, kFish12Pelvic,
    kFish12Anal, kFish12Tail, kFish12Eye, kFish12TableCount
};
extern const FishPart g_fish12Mesh[kFish12TableCount];

// Species 8: body 5 x 14; upper jaw 4 x 7 and lower jaw 2 x 7, tip first;
// dorsal 2 x 15 and rear dorsal 2 x 9 (edge first); pectoral 2 x 9; pelvic
// 2 x 10 (edge first); anal 2 x 10 (edge first); tail 2 x 19 (edge first);
// eyes 3 x 7 (centre, middle ring, outer ring).
enum Fish8Table {
    kFish8Body, kFish8UpperJaw, kFish8LowerJaw, kFish8Dorsal, kFish8RearDorsal, kFish8Pectoral,
    kFish8Pelvic, kFish8Anal, kFish8Tail, kFish8Eye, kFish8TableCount
};
extern const FishPart g_fish8Mesh[kFish8TableCount];

// Species 21: body 9 x 15; upper head 6 x 4 and lower jaw 4 x 4 (body side
// first); first dorsal 2 x 10 and second dorsal 2 x 6; upper and lower finlets
// 2 x 20; pectoral fins 2 x 7 a side; pelvic fins 2 x 5 a side (edge first);
// anal 2 x 5; tail 2 x 26 (root first); eyes 3 x 9 a side (closed rings).
// The right (-y) and left fins and eyes are tables of their own.
enum Fish21Table {
    kFish21Body, kFish21UpperHead, kFish21LowerJaw, kFish21Dorsal, kFish21SecondDorsal,
    kFish21UpperFinlets, kFish21PectoralRight, kFish21PectoralLeft, kFish21PelvicRight, kFish21PelvicLeft,
    kFish21Anal, kFish21LowerFinlets, kFish21Tail, kFish21EyeRight, kFish21EyeLeft, kFish21TableCount
};
extern const FishPart g_fish21Mesh[kFish21TableCount];

// Species 13: body 6 x 20 (rows bottom to top); upper jaw 4 x 7; lower jaw
// 3 x 7; dorsal 2 x 4; rear fin 2 x 10; pectoral 2 x 23; pelvic 2 x 9; anal
// 2 x 12; tail 2 x 31; head patches 3 x 7 closed.
enum Fish13Table {
    kFish13Body, kFish13UpperJaw, kFish13LowerJaw, kFish13Dorsal, kFish13RearFin, kFish13Pectoral,
    kFish13Pelvic, kFish13Anal, kFish13Tail, kFish13Patch, kFish13TableCount
};
extern const FishPart g_fish13Mesh[kFish13TableCount];

// Species 4: body 9 x 18; lower jaw 4 x 4; upper jaw 6 x 3; dorsal fin 2 x 13;
// pectoral base 7 and edge 21; pelvic fin 2 x 8; anal fin 2 x 9; tail base 9
// and edge 27; eye 5, 9, 9 (rings closed). Pectoral, pelvic fins and eyes are
// drawn again mirrored.
enum Fish4Table {
    kFish4Body, kFish4LowerJaw, kFish4UpperJaw, kFish4Dorsal, kFish4Pectoral, kFish4Pelvic, kFish4Anal,
    kFish4Tail, kFish4Eye, kFish4TableCount
};
extern const FishPart g_fish4Mesh[kFish4TableCount];

// Species 15: body 6 x 15 (lines from the dorsal midline down the -y side);
// upper head 4 x 7 and lower head 4 x 8 (snout first); dorsal 2 x 23 (edge,
// then the base's two points); pectoral 2 x 20 and tail 2 x 25 (edge first);
// pelvic 2 x 10; anal 5 x 10 (belly line first); eyes 3 x 7 closed.
enum Fish15Table {
    kFish15Body, kFish15UpperHead, kFish15LowerHead, kFish15Dorsal, kFish15Pectoral, kFish15Pelvic,
    kFish15Anal, kFish15Tail, kFish15Eye, kFish15TableCount
};
extern const FishPart g_fish15Mesh[kFish15TableCount];

// Species 10: body 6 x 18; upper jaw 4 x 5 and lower jaw 3 x 5, hinge first;
// dorsal 2 x 14 (base first); pectoral 2 x 16 and pelvic 2 x 13 (edge
// first); anal 2 x 9 (base first); tail 2 x 23 (edge first); eyes 3 x 7
// (rim, raised ring, centre); barbels 2 x 3.
enum Fish10Table {
    kFish10Body, kFish10UpperJaw, kFish10LowerJaw, kFish10Dorsal, kFish10Pectoral, kFish10Pelvic,
    kFish10Anal, kFish10Tail, kFish10Eye, kFish10Barbel, kFish10TableCount
};
extern const FishPart g_fish10Mesh[kFish10TableCount];
