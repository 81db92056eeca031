#pragma once
// Command ids of the right-click menu, the keys and the mouse tools.

constexpr int ID_FISH_SETTINGS = 1034;
constexpr int ID_FEED_FISH = 1036;
constexpr int ID_AQUARIUM_SETTINGS = 1040;
constexpr int ID_EXIT = 1042;
constexpr int ID_HIDE_CURSOR = 1043;
constexpr int ID_RIPPLE = 1045;
constexpr int ID_PLANTS_SETTINGS = 1053;

constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;

inline bool IsDialogCommand(int id)
{
    return id == ID_FISH_SETTINGS || id == ID_AQUARIUM_SETTINGS || id == ID_PLANTS_SETTINGS;
}

// Resource ids of the frame, the menu icons and the tool cursors.
constexpr int IDR_MAINFRAME = 128;
constexpr int IDI_MENU_FEED = 133;
constexpr int IDI_MENU_AQUARIUM = 137;
constexpr int IDI_MENU_EXIT = 175;
constexpr int IDI_MENU_FISH = 180;
constexpr int IDI_MENU_RIPPLE = 232;
constexpr int IDI_MENU_PLANTS = 375;
constexpr int IDC_FEED_RELEASED = 163;
constexpr int IDC_FEED_HELD = 164;
constexpr int IDC_RIPPLE = 234;
