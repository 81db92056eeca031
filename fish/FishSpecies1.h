#pragma once
// Fish species 1: a tall disc-shaped fish with a small pointed mouth, long
// dorsal and anal fins, paired pectoral and trailing ventral fins and a fan
// tail. It never wanders: only walls and commands turn it. Its body keeps
// still (its sway wave only reaches past the last ring).
#include "fish/FishModel.h"

class CFishSpecies1 : public CFishModel {
public:
    CFishSpecies1();
    ~CFishSpecies1() override = default;
    CFishSpecies1(const CFishSpecies1&) = default;
    CFishSpecies1& operator=(const CFishSpecies1&) = default;

    // Variants 0 to 3 draw the whole fish; 4, 5 and 6 draw reduced or
    // squashed forms; any other value draws nothing but still swims.
    void Draw(int variant);

    // The wave arrays Draw hands to the mesh parts, refilled every frame.
    struct Bends {
        float body[14], heading[14], lowerLip[4], upperLip[4], frontDorsal[4], rearDorsal[7],
            pectoral[16], ventral[5], frontAnal[4], rearAnal[5], tail[20];
    };
    void Animate(Bends& b, int variant);
    // The fourteen parts, in drawing order (1-based, as Draw lists them).
    void MeshPart(int part, const Bends& b);
};
