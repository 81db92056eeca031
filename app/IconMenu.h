#pragma once
// The right-click menu: owner-drawn items with an icon column.
#include "platform/PopupMenu.h"

#include <string>

struct IconMenuItem {
    int m_iconId = 0;
    int m_selectedIconId = 0;
    std::string m_text;
};

class CIconMenu : public CPopupMenu {
public:
    ~CIconMenu() override = default;
    void DrawItem(const DrawItemInfo& info) override;
    void MeasureItem(MeasureItemInfo& info) override;
};
