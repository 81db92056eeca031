#include "app/AquariumView.h"

void CAquariumView::StartAmbientSound()
{
}
