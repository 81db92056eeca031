#pragma once
// Resource ids of the settings dialogs: templates, pictures and controls.
#include <wx/bitmap.h>

// Dialog templates.
constexpr int IDD_FISH_SETTINGS = 102;
constexpr int IDD_AQUARIUM_SETTINGS = 182;
constexpr int IDD_PLANTS_SETTINGS = 289;

// Pictures (embedded type "BITMAP", raw RGBA as platform/ResourceImages.h reads).
constexpr int IDB_FISH_SHEET = 129;
constexpr int IDB_PLANT_SHEET = 269;
constexpr int IDB_AQUARIUM_BACKGROUND = 272;
constexpr int IDB_CHECK_OFF = 274;
constexpr int IDB_CHECK_ON = 275;
constexpr int IDB_RADIO_ON = 276;
constexpr int IDB_RADIO_OFF = 277;

// Controls shared by the dialogs.
constexpr int IDC_TOTAL = 1001;
constexpr int IDC_ADD = 1007;
constexpr int IDC_DELETE = 1008;
constexpr int IDC_RANDOM = 1009;
constexpr int IDC_CLEAR = 1010;
constexpr int IDC_LINK = 1037;

// An invalid bitmap when the resource is missing.
wxBitmap LoadBitmapResource(int id);
