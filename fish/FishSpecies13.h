#pragma once
// Fish species 13: a deep yellow fish with jaws that part and close, a tall
// dorsal fin, a small fin on the rear of the back, wide pectoral fins, pelvic
// and anal fins, a fan tail and a dark patch round each eye. Variant 2
// indents the tail's edge; the view passes 0. It shares its behaviour with
// species 14 (kSpecies14GroupBehaviour).
#include "fish/FishModel.h"

class CFishSpecies13 : public CFishModel {
public:
    CFishSpecies13();
    ~CFishSpecies13() override = default;
    CFishSpecies13(const CFishSpecies13&) = default;
    CFishSpecies13& operator=(const CFishSpecies13&) = default;

    void Draw(int variant);
};
