#pragma once
// Fish species 6: a long, laterally flat fish with big jaws that open and
// close, dorsal and anal fins on the rear half, a tail fin, pectoral and
// ventral fins and eyes; and the never-drawn classes that share its code.
#include "fish/FishModel.h"

class CFishSpecies6 : public CFishModel {
public:
    CFishSpecies6();
    ~CFishSpecies6() override = default;
    CFishSpecies6(const CFishSpecies6&) = default;
    CFishSpecies6& operator=(const CFishSpecies6&) = default;

    void Draw(int variant);
};

// Never constructed: the arrays of kinds 25, 27 and 51, 31 and 45 stay empty.
class CFishKind25 : public CFishModel {
public:
    CFishKind25();
    ~CFishKind25() override = default;
    CFishKind25(const CFishKind25&) = default;
    CFishKind25& operator=(const CFishKind25&) = default;
};

class CFishKind27 : public CFishModel {
public:
    CFishKind27();
    ~CFishKind27() override = default;
    CFishKind27(const CFishKind27&) = default;
    CFishKind27& operator=(const CFishKind27&) = default;
};

class CFishKind31 : public CFishModel {
public:
    CFishKind31();
    ~CFishKind31() override = default;
    CFishKind31(const CFishKind31&) = default;
    CFishKind31& operator=(const CFishKind31&) = default;
};
