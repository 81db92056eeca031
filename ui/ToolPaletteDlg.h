#pragma once
#include "app/CommandIds.h"

// The tool palette. The view keeps one for its whole life only as the holder
// of the remembered mouse tool; its window is never created.
class CToolPaletteDlg {
public:
    CToolPaletteDlg() = default;
    virtual ~CToolPaletteDlg() = default;

    int m_selectedTool = ID_FEED_FISH;
};
