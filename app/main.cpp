/*
 * Program entry: the wxWidgets macro creates and runs CAquariumApp.
 */
#include "app/AquariumApp.h"

wxIMPLEMENT_APP(CAquariumApp);
