#pragma once
// Fish species 5: a deep, laterally flattened fish whose rear half undulates,
// with long dorsal and anal fins, flapping pectoral fins, pelvic fins, a broad
// tail fin, eyes that shift now and then and a mouth that opens and closes.
#include "fish/FishModel.h"

class CFishSpecies5 : public CFishModel {
public:
    CFishSpecies5();
    ~CFishSpecies5() override = default;
    CFishSpecies5(const CFishSpecies5&) = default;
    CFishSpecies5& operator=(const CFishSpecies5&) = default;

    void Draw();
    // The jaws: the lower one opens by a small ramp; the upper one also times
    // the mouth with the class-wide counter.
    void BendRamp(float* out, int n);
    void BendFlip(float* out, int n);

    // Calls of BendFlip since the last mouth toggle, counted over all fish of
    // the class, so one mouth toggles on every 102nd call.
    static int s_jawCounter;
};
