#pragma once
// The Background Settings window. The view creates it hidden at start-up,
// while its OpenGL context is current: it loads the INI section "Custom
// Images", turns each of the user's pictures (at most ten) into a texture and,
// when the own-image switch is on, rotates through them at the chosen
// interval. Its 200 ms timer reports the switch through
// g_ownBackgroundActive and switches m_currentTexture, which the view reads.
//
// The window's behaviour lives in this class and works without a window (and,
// with another texture loader, without OpenGL), so it can be driven and
// checked directly; Create adds the window.
#include "ui/HiddenListDlg.h"

#include <GL/glew.h>

#include <functional>
#include <string>
#include <vector>

class CBackgroundSettingsWnd;

extern const char* const kImagesSection; // "Custom Images"

// Template and control ids.
constexpr int IDD_BACKGROUND_SETTINGS = 288;
constexpr int IDI_CHECK_OFF = 183;
constexpr int IDI_CHECK_ON = 184;
constexpr int IDC_ADD_IMAGE = 1008;
constexpr int IDC_REMOVE_IMAGE = 1011;
constexpr int IDC_REMOVE_ALL_IMAGES = 1012;
constexpr int IDC_OWN_IMAGE = 1014;
constexpr int IDC_IMAGE_LIST = 1015;
constexpr int IDC_IMAGE_INTERVAL = 1019;
constexpr int IDC_IMAGE_REPEAT_ONE = 1023;
constexpr int IDC_IMAGE_REPEAT_ALL = 1024;
constexpr int IDC_IMAGE_RANDOM = 1025;

constexpr int kMaxImages = 10;
// The texture name that says no picture could be picked.
constexpr GLuint kNoPicture = 0xFFFFFFFFu;

// Loads one picture as a texture of the current OpenGL context; 0, with the
// reason in *why, when it cannot.
using TextureLoader = std::function<GLuint(const std::string& path, std::string* why)>;

// The program's loader: a regular file of sane size, a JPEG, PNG or BMP whose
// header gives a size the renderer can show, decoded by the program's own
// decoders (DecodeOwnPicture) and made a texture by SOIL with mip-maps, the
// picture's rows turned upside down, DXT compression and NTSC-safe colours.
GLuint LoadPictureTexture(const std::string& path, std::string* why);

// Create (CHiddenListDlg) runs OnInitDialog, which loads the section from
// the settings file and its pictures.
class CBackgroundSettingsDlg : public CHiddenListDlg {
public:
    CBackgroundSettingsDlg();
    explicit CBackgroundSettingsDlg(TextureLoader loader);

    void OnInitDialog(const std::string& iniPath) override;
    void LoadSettingsFrom(const std::string& iniPath);
    bool SaveSettings() override;

    void OnTimer() override;
    void OnOwnImageClicked();
    void OnRepeatOneCheck();
    void OnRepeatAllCheck();
    void OnRandomCheck();
    void OnAddImage();
    void OnRemoveImage();
    void OnRemoveAll();
    void OnListClick() override;

    enum class AddResult { Added, Full, LoadFailed, Refused };
    // Loads a picture and adds its row. With `failures` given, a failed load
    // is added there instead of being shown at once.
    AddResult AddImageFile(const std::string& path, std::vector<std::string>* failures = nullptr);
    // The user's choice from the file dialog: added, and the rotation starts
    // when it is the first picture and the own-image switch is on.
    void AddUserImage(const std::string& path);
    void StartSlideshow();
    void StopSlideshow();
    GLuint PickImage(int row, bool fromClick);
    bool IsListEmpty() const { return m_rows.empty(); }
    // The switches as the check buttons show them; setting one here redraws
    // its button but runs no handler.
    void SetCheck(int id, bool on);
    bool IsChecked(int id) const;
    // The interval edit's text.
    void SetIntervalText(const std::string& text);
    const std::string& IntervalText() const { return m_intervalText; }
    // The "State" column of a row: "ON" or "OFF".
    std::string RowState(int row) const;

    GLuint m_textures[kMaxImages] = {};
    GLuint m_currentTexture = 0;
    int m_imageCount = 0;
    bool m_slideshowRunning = false;
    int m_playMode = 0; // 0 repeat one, 1 repeat all, 2 random
    int m_tickCount = -1;
    // The list's rows (full paths) and the row whose state reads "ON".
    std::vector<std::string> m_rows;
    int m_onRow = -1;
    // Pictures of the file that could not be loaded this time; they are saved
    // again after the rows, so a picture on a missing disk is not forgotten.
    std::vector<std::string> m_unloadedImages;
    std::string m_iniPath;

protected:
    CHiddenListWnd* MakeWindow() override;
    int RowCount() const override { return static_cast<int>(m_rows.size()); }

private:
    CBackgroundSettingsWnd* Wnd() const;
    void ShowRowStates();
    void RemoveStep(int row);

    TextureLoader m_loader;
    bool m_ownImage = false;
    bool m_repeatOne = false;
    bool m_repeatAll = false;
    bool m_random = false;
    std::string m_intervalText = "5";
};
