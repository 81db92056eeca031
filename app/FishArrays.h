/*
 * Two X-macro lists of the fish slots: a user defines a macro X of three arguments (slot, element
 * class, kind) and passes it in, so that one table drives the code that declares, sizes and draws
 * the per-kind arrays. The first list has 100 rows, one for each slot 0..99. The second is a
 * 25-row subset that holds each kind 0..24 exactly once. The two lists put slots 0 and 1 in
 * different orders, so an expansion that depends on order sees a different sequence in each.
 */
#pragma once
// The view's per-kind fish arrays whose element classes exist so far, in slot
// order: X(slot, element class, kind), kind -1 for arrays that no code ever
// sizes. The kind of every slot is FishKindOfSlot (fish/FishModel.h); a
// species that joins the tank adds its rows to both lists.
#include "fish/FishClasses.h"

// One element class can serve several slots: CFishSpecies23 fills slots 9, 22-24 and 71-74. Slots
// 11..24 have kind -1. Slots 0..3, 5..10, 26, 30, 35, 36, 38, 78..85, 88 and 89 carry the kinds
// 0..24. Slot 4 has kind 30, and every other row keeps its own slot number as its kind: 25,
// 27..29, 31..34, 37, 39..77, 86, 87 and 90..99. A row added here whose kind is 0..24 also belongs
// in the species list below.
#define TIDELUME_BUILT_FISH_SLOTS(X) \
    X(1, CFishSpecies1, 1) \
    X(0, CFishSpecies3, 3) \
    X(2, CFishSpecies0, 0) \
    X(3, CFishSpecies2, 2) \
    X(4, CFishKind30, 30) \
    X(5, CFishSpecies4, 4) \
    X(6, CFishSpecies5, 5) \
    X(7, CFishSpecies21, 21) \
    X(8, CFishSpecies22, 22) \
    X(9, CFishSpecies23, 23) \
    X(10, CFishSpecies20, 20) \
    X(11, CFishSpecies0, -1) \
    X(12, CFishSpecies2, -1) \
    X(13, CFishSpecies3, -1) \
    X(14, CFishSpecies4, -1) \
    X(15, CFishSpecies5, -1) \
    X(16, CFishSpecies20, -1) \
    X(17, CFishSpecies21, -1) \
    X(18, CFishSpecies22, -1) \
    X(19, CFishKind30, -1) \
    X(20, CFishSpecies1, -1) \
    X(21, CFishSpecies1, -1) \
    X(22, CFishSpecies23, -1) \
    X(23, CFishSpecies23, -1) \
    X(24, CFishSpecies23, -1) \
    X(25, CFishKind25, 25) \
    X(26, CFishSpecies24, 24) \
    X(27, CFishKind27, 27) \
    X(28, CFishKind28, 28) \
    X(29, CFishKind29, 29) \
    X(30, CFishSpecies6, 6) \
    X(31, CFishKind31, 31) \
    X(32, CFishKind32, 32) \
    X(33, CFishKind33, 33) \
    X(34, CFishKind34, 34) \
    X(35, CFishSpecies9, 9) \
    X(36, CFishSpecies7, 7) \
    X(37, CFishKind37, 37) \
    X(38, CFishSpecies8, 8) \
    X(39, CFishKind39, 39) \
    X(40, CFishSpecies8, 40) \
    X(41, CFishSpecies9, 41) \
    X(42, CFishKind37, 42) \
    X(43, CFishSpecies6, 43) \
    X(44, CFishSpecies7, 44) \
    X(45, CFishKind31, 45) \
    X(46, CFishKind39, 46) \
    X(47, CFishKind32, 47) \
    X(48, CFishKind33, 48) \
    X(49, CFishKind34, 49) \
    X(50, CFishSpecies1, 50) \
    X(51, CFishKind27, 51) \
    X(52, CFishSpecies1, 52) \
    X(53, CFishSpecies1, 53) \
    X(54, CFishSpecies7, 54) \
    X(55, CFishSpecies7, 55) \
    X(56, CFishKind37, 56) \
    X(57, CFishKind37, 57) \
    X(58, CFishKind32, 58) \
    X(59, CFishSpecies6, 59) \
    X(60, CFishSpecies2, 60) \
    X(61, CFishSpecies2, 61) \
    X(62, CFishSpecies2, 62) \
    X(63, CFishSpecies2, 63) \
    X(64, CFishSpecies2, 64) \
    X(65, CFishSpecies3, 65) \
    X(66, CFishSpecies3, 66) \
    X(67, CFishSpecies4, 67) \
    X(68, CFishSpecies4, 68) \
    X(69, CFishKind33, 69) \
    X(70, CFishKind33, 70) \
    X(71, CFishSpecies23, 71) \
    X(72, CFishSpecies23, 72) \
    X(73, CFishSpecies23, 73) \
    X(74, CFishSpecies23, 74) \
    X(75, CFishSpecies20, 75) \
    X(76, CFishSpecies20, 76) \
    X(77, CFishSpecies20, 77) \
    X(78, CFishSpecies17, 17) \
    X(79, CFishSpecies18, 18) \
    X(80, CFishSpecies19, 19) \
    X(81, CFishSpecies10, 10) \
    X(82, CFishSpecies11, 11) \
    X(83, CFishSpecies12, 12) \
    X(84, CFishSpecies13, 13) \
    X(85, CFishSpecies14, 14) \
    X(86, CFishKind86, 86) \
    X(87, CFishKind87, 87) \
    X(88, CFishSpecies15, 15) \
    X(89, CFishSpecies16, 16) \
    X(90, CFishSpecies15, 90) \
    X(91, CFishSpecies15, 91) \
    X(92, CFishSpecies13, 92) \
    X(93, CFishSpecies13, 93) \
    X(94, CFishSpecies16, 94) \
    X(95, CFishSpecies10, 95) \
    X(96, CFishSpecies10, 96) \
    X(97, CFishSpecies19, 97) \
    X(98, CFishSpecies12, 98) \
    X(99, CFishKind86, 99)

// The rows above whose kind is a drawn species (0..24): the arrays that the
// population code sizes and the fish pass draws.
#define TIDELUME_BUILT_FISH_SPECIES(X) \
    X(0, CFishSpecies3, 3) \
    X(1, CFishSpecies1, 1) \
    X(2, CFishSpecies0, 0) \
    X(3, CFishSpecies2, 2) \
    X(5, CFishSpecies4, 4) \
    X(6, CFishSpecies5, 5) \
    X(7, CFishSpecies21, 21) \
    X(8, CFishSpecies22, 22) \
    X(9, CFishSpecies23, 23) \
    X(10, CFishSpecies20, 20) \
    X(26, CFishSpecies24, 24) \
    X(30, CFishSpecies6, 6) \
    X(35, CFishSpecies9, 9) \
    X(36, CFishSpecies7, 7) \
    X(38, CFishSpecies8, 8) \
    X(78, CFishSpecies17, 17) \
    X(79, CFishSpecies18, 18) \
    X(80, CFishSpecies19, 19) \
    X(81, CFishSpecies10, 10) \
    X(82, CFishSpecies11, 11) \
    X(83, CFishSpecies12, 12) \
    X(84, CFishSpecies13, 13) \
    X(85, CFishSpecies14, 14) \
    X(88, CFishSpecies15, 15) \
    X(89, CFishSpecies16, 16)
