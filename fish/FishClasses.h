#pragma once
// Every fish class built so far, for the view's per-kind arrays
// (app/FishArrays.h lists the element class of each slot).
#include "fish/FishNeverDrawn.h"
#include "fish/FishSpecies1.h"
#include "fish/FishSpecies14.h"
#include "fish/FishSpecies17.h"
#include "fish/FishSpecies18.h"
#include "fish/FishSpecies19.h"
#include "fish/FishSpecies20.h"
#include "fish/FishSpecies22.h"
#include "fish/FishSpecies23.h"
#include "fish/FishSpecies24.h"
#include "fish/FishSpecies2.h"
#include "fish/FishSpecies3.h"
#include "fish/FishSpecies5.h"
#include "fish/FishSpecies6.h"
#include "fish/FishSpecies7.h"
#include "fish/FishSpecies9.h"
