#pragma once
// Small value types shared by the settings store and the owner-drawn controls.

using COLORREF = unsigned int; // 0x00BBGGRR
constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
