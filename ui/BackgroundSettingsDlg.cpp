/*
 * Turns picture files into OpenGL textures and runs the Background Settings window on top of a
 * behaviour object. The window builds its check buttons, list, buttons and interval edit, and
 * forwards their events to the behaviour. The behaviour keeps the switches, the rows (m_rows) and
 * their textures at the same index (m_textures), and the picture on show (m_currentTexture).
 * LoadSettingsFrom reads the "Custom Images" section and loads each listed picture through the
 * texture loader; SaveSettings writes the rows back, followed by the pictures that failed to load.
 * Every method that touches a control checks Wnd() first, so the members alone carry the state.
 * OnTimer advances the rotation through PickImage.
 */
#include "ui/BackgroundSettingsDlg.h"

#include "app/AquariumView.h"
#include "app/Settings.h"
#include "platform/AppProfile.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Rand.h"
#include "platform/RegularFile.h"
#include "ui/CheckIconButton.h"
#include "ui/HiddenListWnd.h"
#include "ui/IconButton.h"
#include "ui/OwnPicture.h"
#include "ui/PictureHeader.h"
#include "ui/UiResources.h"

#include <SOIL/SOIL.h>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <wx/dc.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

const char* const kImagesSection = "Custom Images";

namespace {

// These flags are passed to SOIL for every texture that LoadPictureTexture makes.
constexpr unsigned kPictureFlags =
    SOIL_FLAG_MIPMAPS | SOIL_FLAG_INVERT_Y | SOIL_FLAG_COMPRESS_TO_DXT | SOIL_FLAG_NTSC_SAFE_RGB;

bool IsOn(const std::string& text)
{
    // A switch is on only when its text converts to exactly 1, so a value such as 2 reads as off.
    return ProfileToInt(text) == 1;
}

std::string LoadErrorText(const std::string& path)
{
    // For the path "a.png" this gives "(a.png)image loading error.", with no space after the
    // bracket.
    return "(" + path + ")" + "image loading error.";
}

} // namespace

GLuint LoadPictureTexture(const std::string& path, std::string* why)
{
    // A name from the settings file may be anything: the file is read whole
    // only when it is a regular file of sane size; its bytes reach only the
    // program's own decoders, whose limits it sets.
    GLint maxSide = 0;
    // This needs a current OpenGL context. The renderer's largest texture side limits the decoded
    // picture, and 1024 is used when the query reports 0 or less.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    DecodedPicture picture;
    std::vector<unsigned char> bytes;
    // The file's bytes are handed back before the texture is made.
    if (!ReadRegularFile(path, kMaxPictureFileBytes, &bytes, why) ||
        !DecodeOwnPicture(&bytes, maxSide > 0 ? maxSide : 1024, &picture, why))
        return 0;
    // SOIL_CREATE_NEW_ID makes a fresh texture name. The size and channel count come from the
    // decoder's result, not from the file.
    const GLuint texture = SOIL_create_OGL_texture(picture.pixels.data(), picture.width, picture.height,
                                                   picture.channels, SOIL_CREATE_NEW_ID, kPictureFlags);
    // *why is written only on failure; on success it keeps whatever the caller passed in.
    if (texture == 0) {
        // SOIL leaves its reason unset for some failures.
        const char* reason = SOIL_last_result();
        *why = reason ? reason : "no texture could be made";
    }
    // 0 means failure to every caller. AddImageFile stores the value in m_textures whether or not
    // it is 0.
    return texture;
}

// ---- the window ----------------------------------------------------------------

class CBackgroundSettingsWnd : public CHiddenListWnd {
public:
    explicit CBackgroundSettingsWnd(CBackgroundSettingsDlg* owner);

    // This maps the four check ids to their buttons and returns null for any other id. SetCheck
    // calls it only for those four ids.
    CCheckIconButton* Check(int id)
    {
        switch (id) {
        case IDC_OWN_IMAGE: return m_ownImageCheck;
        case IDC_IMAGE_REPEAT_ONE: return m_repeatOneCheck;
        case IDC_IMAGE_REPEAT_ALL: return m_repeatAllCheck;
        case IDC_IMAGE_RANDOM: return m_randomCheck;
        default: return nullptr;
        }
    }

    CIconButton* m_removeAllButton = nullptr;
    CIconButton* m_removeButton = nullptr;
    CIconButton* m_addButton = nullptr;
    CCheckIconButton* m_randomCheck = nullptr;
    CCheckIconButton* m_repeatAllCheck = nullptr;
    CCheckIconButton* m_repeatOneCheck = nullptr;
    CCheckIconButton* m_ownImageCheck = nullptr;
    wxTextCtrl* m_interval = nullptr;

private:
    // Null once the behaviour has gone.
    CBackgroundSettingsDlg* Owner() const { return static_cast<CBackgroundSettingsDlg*>(m_owner); }
    void OnButton(wxCommandEvent& event);
};

CBackgroundSettingsWnd::CBackgroundSettingsWnd(CBackgroundSettingsDlg* owner)
    : CHiddenListWnd(owner, "Tidelume Screensaver - Background Settings", "Custom Backgrounds(V1.9.1)", 248, 135)
{
    // Each button is created as a child of this window, and wxWidgets destroys it with the window,
    // so the raw pointers are never deleted here.
    auto check = [this](int id, int x, int y, int w, int h) {
        auto* c = new CCheckIconButton();
        c->Create(this, id, "", ClientRectDu(x, y, w, h));
        return c;
    };
    m_ownImageCheck = check(IDC_OWN_IMAGE, 8, 10, 9, 10);
    m_repeatOneCheck = check(IDC_IMAGE_REPEAT_ONE, 94, 12, 10, 9);
    m_repeatAllCheck = check(IDC_IMAGE_REPEAT_ALL, 147, 12, 10, 9);
    m_randomCheck = check(IDC_IMAGE_RANDOM, 199, 12, 10, 9);
    AddClientLabel("Use your own image", 20, 13, 73, 11);
    AddClientLabel("Repeat One", 104, 13, 41, 9);
    AddClientLabel("Repeat All", 160, 13, 34, 8);
    AddClientLabel("Random ", 211, 13, 30, 8);

    CreateList(IDC_IMAGE_LIST, 10, 26, 231, 87);
    m_addButton = CreateButton(IDC_ADD_IMAGE, "Add Image", 7, 117, 55, 11);
    m_removeButton = CreateButton(IDC_REMOVE_IMAGE, "Remove Image", 62, 117, 65, 11);
    m_removeAllButton = CreateButton(IDC_REMOVE_ALL_IMAGES, "Remove All", 128, 117, 55, 11);

    const wxRect interval = ClientRectDu(214, 117, 18, 12);
    // The digits-only validator limits what is typed. The behaviour still converts the text with
    // ProfileToInt wherever it needs a number.
    m_interval = new wxTextCtrl(this, IDC_IMAGE_INTERVAL, "", interval.GetPosition(), interval.GetSize(),
                                wxBORDER_SIMPLE, wxTextValidator(wxFILTER_DIGITS));
    AddClientLabel("Interval", 186, 119, 27, 9);
    AddClientLabel("S", 236, 119, 8, 8);

    // Button commands from child controls travel up to this window, so one handler serves every
    // button and check.
    Bind(wxEVT_BUTTON, &CBackgroundSettingsWnd::OnButton, this);
    // Every edit copies the text into the behaviour. SetIntervalText writes back through
    // ChangeValue, which sends no wxEVT_TEXT, so the two never loop.
    m_interval->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (CBackgroundSettingsDlg* owner = Owner())
            owner->SetIntervalText(m_interval->GetValue().utf8_string());
    });
}

void CBackgroundSettingsWnd::OnButton(wxCommandEvent& event)
{
    CBackgroundSettingsDlg* const owner = Owner();
    if (!owner)
        return;
    const int id = event.GetId();
    // The checks have toggled themselves before their command arrives.
    if (CCheckIconButton* check = Check(id))
        owner->SetCheck(id, check->GetCheck() != 0);
    switch (id) {
    case IDC_OWN_IMAGE: owner->OnOwnImageClicked(); break;
    case IDC_IMAGE_REPEAT_ONE: owner->OnRepeatOneCheck(); break;
    case IDC_IMAGE_REPEAT_ALL: owner->OnRepeatAllCheck(); break;
    case IDC_IMAGE_RANDOM: owner->OnRandomCheck(); break;
    case IDC_ADD_IMAGE: owner->OnAddImage(); break;
    case IDC_REMOVE_IMAGE: owner->OnRemoveImage(); break;
    case IDC_REMOVE_ALL_IMAGES: owner->OnRemoveAll(); break;
    // Ids not handled here are passed on to other handlers.
    default: event.Skip(); break;
    }
}

// ---- the behaviour -------------------------------------------------------------

CBackgroundSettingsDlg::CBackgroundSettingsDlg() : CBackgroundSettingsDlg(LoadPictureTexture) {}

// An empty loader makes every AddImageFile fail with texture 0.
CBackgroundSettingsDlg::CBackgroundSettingsDlg(TextureLoader loader) : m_loader(std::move(loader)) {}

CHiddenListWnd* CBackgroundSettingsDlg::MakeWindow()
{
    return new CBackgroundSettingsWnd(this);
}

CBackgroundSettingsWnd* CBackgroundSettingsDlg::Wnd() const
{
    return static_cast<CBackgroundSettingsWnd*>(ListWindow());
}

void CBackgroundSettingsDlg::OnInitDialog(const std::string& iniPath)
{
    if (CBackgroundSettingsWnd* w = Wnd()) {
        w->m_list->InsertColumn(0, "Backgrounds Directory", wxLIST_FORMAT_CENTRE, 320);
        w->m_list->InsertColumn(1, "State", wxLIST_FORMAT_CENTRE, 50);
        w->m_ownImageCheck->SetIcons(IDI_CHECK_ON, IDI_CHECK_OFF);
        for (CCheckIconButton* check : {w->m_randomCheck, w->m_repeatAllCheck, w->m_repeatOneCheck})
            check->SetColors(RGB(0, 255, 0), RGB(0, 0, 0));
        w->m_addButton->SetTooltip("Add Aquarium Background", true);
        w->m_removeButton->SetTooltip("Remove Aquarium Background", true);
        w->m_removeAllButton->SetTooltip("Remove All Aquarium Backgrounds", true);
    }
    // These are the defaults: only repeat one on and an interval of "5". LoadSettingsFrom then
    // overwrites them from the file.
    SetCheck(IDC_OWN_IMAGE, false);
    SetCheck(IDC_IMAGE_RANDOM, false);
    SetCheck(IDC_IMAGE_REPEAT_ALL, false);
    SetCheck(IDC_IMAGE_REPEAT_ONE, true);
    SetIntervalText("5");
    LoadSettingsFrom(iniPath);
}

void CBackgroundSettingsDlg::SetCheck(int id, bool on)
{
    switch (id) {
    case IDC_OWN_IMAGE: m_ownImage = on; break;
    case IDC_IMAGE_REPEAT_ONE: m_repeatOne = on; break;
    case IDC_IMAGE_REPEAT_ALL: m_repeatAll = on; break;
    case IDC_IMAGE_RANDOM: m_random = on; break;
    default: return;
    }
    // Unknown ids have already returned above, so Check(id) is never null here.
    if (Wnd())
        Wnd()->Check(id)->SetCheck(on ? 1 : 0);
}

bool CBackgroundSettingsDlg::IsChecked(int id) const
{
    switch (id) {
    case IDC_OWN_IMAGE: return m_ownImage;
    case IDC_IMAGE_REPEAT_ONE: return m_repeatOne;
    case IDC_IMAGE_REPEAT_ALL: return m_repeatAll;
    case IDC_IMAGE_RANDOM: return m_random;
    default: return false;
    }
}

void CBackgroundSettingsDlg::SetIntervalText(const std::string& text)
{
    m_intervalText = text;
    // The edit is written only when its text differs, which also leaves it alone when the text
    // came from the edit itself.
    if (Wnd() && Wnd()->m_interval->GetValue().utf8_string() != text)
        Wnd()->m_interval->ChangeValue(wxString::FromUTF8(text));
}

std::string CBackgroundSettingsDlg::RowState(int row) const
{
    return row == m_onRow ? "ON" : "OFF";
}

void CBackgroundSettingsDlg::ShowRowStates()
{
    if (!Wnd())
        return;
    // Only column 1 is rewritten, with "ON" for m_onRow and "OFF" for every other row.
    for (int row = 0; row < Wnd()->m_list->GetItemCount(); ++row)
        Wnd()->m_list->SetItem(row, 1, RowState(row));
}

void CBackgroundSettingsDlg::LoadSettingsFrom(const std::string& iniPath)
{
    m_iniPath = iniPath;
    // A row of -1 removes nothing; it only resets or re-picks the textures for the rows already
    // present.
    RemoveStep(-1);

    std::vector<ProfileKey> keys;
    for (const char* key : {"RandomImage", "CycImage", "RepeatImage", "OwnImage", "ImageTime", "ImageSum"})
        keys.push_back({kImagesSection, key});
    AddNumberedProfileKeys(&keys, kImagesSection, "ImageList", kMaxImages);
    const CProfileReader reader(iniPath, keys);
    SetCheck(IDC_IMAGE_RANDOM, IsOn(reader.GetString(kImagesSection, "RandomImage", "")));
    SetCheck(IDC_IMAGE_REPEAT_ALL, IsOn(reader.GetString(kImagesSection, "CycImage", "")));
    SetCheck(IDC_IMAGE_REPEAT_ONE, IsOn(reader.GetString(kImagesSection, "RepeatImage", "")));
    SetCheck(IDC_OWN_IMAGE, IsOn(reader.GetString(kImagesSection, "OwnImage", "")));
    const std::string interval = reader.GetString(kImagesSection, "ImageTime", "");
    // An empty or missing "ImageTime" falls back to "5".
    SetIntervalText(interval.empty() ? "5" : interval);

    // "ImageSum" is outside input: no more rows are read than the list holds.
    const int count =
        std::clamp(ProfileToInt(reader.GetString(kImagesSection, "ImageSum", "")), 0, kMaxImages);
    m_unloadedImages.clear();
    std::vector<std::string> failures;
    for (int i = 0; i < count; ++i) {
        const std::string path =
            reader.GetString(kImagesSection, "ImageList" + std::to_string(i), "", 0);
        // A missing entry is no picture of the user's.
        if (path.empty())
            continue;
        // Only paths that failed to load are kept for the next save. A path refused because the
        // list is full is dropped.
        if (AddImageFile(path, &failures) == AddResult::LoadFailed)
            m_unloadedImages.push_back(path);
    }

    // At least one play mode ends up on. If the file turns on both random and repeat one,
    // OnRandomCheck clears the other two, so the later tests fail and random stays.
    if (!m_repeatAll && !m_random && !m_repeatOne)
        SetCheck(IDC_IMAGE_REPEAT_ONE, true);
    // Random wins over repeat all, which wins over repeat one.
    if (m_random)
        OnRandomCheck();
    if (m_repeatAll)
        OnRepeatAllCheck();
    if (m_repeatOne)
        OnRepeatOneCheck();

    // The test uses the file's count, not the number of rows that loaded. With no rows, PickImage
    // returns kNoPicture.
    if (count > 0 && m_ownImage)
        StartSlideshow();

    // One message for all pictures that failed, not one box per picture
    // while the view starts.
    if (!failures.empty()) {
        std::string text;
        // The failures are joined with newlines, with no leading newline.
        for (const std::string& line : failures)
            text += (text.empty() ? "" : "\n") + line;
        ShowMessageBox(text, ApplicationName());
    }
}

bool CBackgroundSettingsDlg::SaveSettings()
{
    // Without a loaded path, the settings file from IniPath() is used.
    CProfileWriter writer(m_iniPath.empty() ? IniPath() : m_iniPath);
    writer.Set(kImagesSection, "RandomImage", m_random ? "1" : "0");
    writer.Set(kImagesSection, "CycImage", m_repeatAll ? "1" : "0");
    writer.Set(kImagesSection, "RepeatImage", m_repeatOne ? "1" : "0");
    writer.Set(kImagesSection, "OwnImage", m_ownImage ? "1" : "0");
    writer.Set(kImagesSection, "ImageTime", m_intervalText);
    // Loaded rows come first, then unloaded paths up to ten in total. With 8 rows and 3 unloaded
    // paths, 10 are saved and the last unloaded path is lost.
    std::vector<std::string> entries = m_rows;
    for (const std::string& path : m_unloadedImages)
        if (static_cast<int>(entries.size()) < kMaxImages)
            entries.push_back(path);
    writer.Set(kImagesSection, "ImageSum", ProfileIntText(static_cast<long long>(entries.size())));
    for (std::size_t i = 0; i < entries.size(); ++i)
        writer.Set(kImagesSection, "ImageList" + std::to_string(i), entries[i]);
    // The result tells whether the single write of the file succeeded.
    return writer.Commit();
}

CBackgroundSettingsDlg::AddResult CBackgroundSettingsDlg::AddImageFile(const std::string& path,
                                                                       std::vector<std::string>* failures)
{
    // n is the index the new picture will take. The limit message shows n, which is 10 when it
    // appears.
    const int n = static_cast<int>(m_rows.size());
    m_imageCount = n;
    if (n >= kMaxImages) {
        ShowMessageBox("The maximum number of background is: " + std::to_string(n), ApplicationName());
        return AddResult::Full;
    }
    // A row longer than a path names no file: it is refused, never cut to
    // a name that may be another file's.
    std::string why;
    // A refused name, a failed load and an empty loader all give 0. The texture is stored at n
    // even then, but m_rows does not grow, so the next add overwrites that slot.
    const GLuint texture = !NameFitsAPath(path, &why) ? 0 : m_loader ? m_loader(path, &why) : 0;
    m_textures[n] = texture;
    if (texture == 0) {
        const std::string shown = ShownName(path);
        std::fprintf(stderr, "tidelume: cannot load picture \"%s\": %s\n", shown.c_str(), why.c_str());
        if (failures)
            failures->push_back(LoadErrorText(shown));
        else
            ShowMessageBox(LoadErrorText(shown), ApplicationName());
        // Any failure clears the "ON" row and stops the rotation. During a load, LoadSettingsFrom
        // may start it again afterwards.
        StopSlideshow();
        return AddResult::LoadFailed;
    }
    m_rows.push_back(path);
    if (Wnd()) {
        // The list row goes in at n, the same index as in m_rows and m_textures.
        Wnd()->m_list->InsertItem(n, wxString::FromUTF8(path));
        Wnd()->m_list->SetItem(n, 1, "OFF");
    }
    m_imageCount = static_cast<int>(m_rows.size());
    return AddResult::Added;
}

void CBackgroundSettingsDlg::AddUserImage(const std::string& path)
{
    // A path the settings file cannot hold is refused before any load.
    if (!ProfileCanHoldValue(path)) {
        ShowMessageBox("(" + path + ")" + "cannot be kept in the settings file.", ApplicationName());
        return;
    }
    AddImageFile(path);
    // A count of 1 after the add means this picture is the first. A failed add on an empty list
    // leaves the count at 0, so nothing starts.
    if (m_imageCount == 1 && m_ownImage)
        StartSlideshow();
}

void CBackgroundSettingsDlg::OnAddImage()
{
    if (!Wnd())
        return;
    wxFileDialog dialog(Wnd(), wxFileSelectorPromptStr, "", "",
                        "(*.jpg;*.bmp;*.png)|*.jpg;*.bmp;*.png", wxFD_OPEN);
    if (dialog.ShowModal() == wxID_OK)
        AddUserImage(dialog.GetPath().utf8_string());
}

void CBackgroundSettingsDlg::RemoveStep(int row)
{
    // An out-of-range row, including -1, skips the removal and only refreshes the textures below.
    if (row >= 0 && row < static_cast<int>(m_rows.size())) {
        m_rows.erase(m_rows.begin() + row);
        if (Wnd())
            Wnd()->m_list->DeleteItem(row);
        m_imageCount = static_cast<int>(m_rows.size());
        // The later textures shift down one place. Removing row 1 of [a,b,c] gives [a,c,0], and an
        // "ON" row of 2 becomes 1.
        for (int i = row; i < m_imageCount; ++i)
            m_textures[i] = m_textures[i + 1];
        m_textures[m_imageCount] = 0;
        if (m_onRow == row)
            m_onRow = -1;
        else if (m_onRow > row)
            --m_onRow;
        m_selectedRow = -1;
    }
    if (IsListEmpty()) {
        std::fill(std::begin(m_textures), std::end(m_textures), 0u);
        m_currentTexture = 0;
    } else {
        // PickImage shows row 0 only while the rotation runs; otherwise m_currentTexture becomes
        // kNoPicture.
        m_currentTexture = PickImage(0, true);
    }
}

void CBackgroundSettingsDlg::OnRemoveImage()
{
    RemoveStep(GetSelectedRow());
}

void CBackgroundSettingsDlg::OnRemoveAll()
{
    m_rows.clear();
    if (Wnd())
        Wnd()->m_list->DeleteAllItems();
    m_imageCount = 0;
    m_onRow = -1;
    m_selectedRow = -1;
    // All ten slots are cleared, not only the ones that were used.
    std::fill(std::begin(m_textures), std::end(m_textures), 0u);
    m_currentTexture = 0;
    // The user cleared the list: the pictures that did not load go too.
    m_unloadedImages.clear();
}

void CBackgroundSettingsDlg::StartSlideshow()
{
    m_slideshowRunning = true;
    // The count of -1 becomes 0 at the next OnTimer, which then picks a picture at once.
    m_tickCount = -1;
}

void CBackgroundSettingsDlg::StopSlideshow()
{
    m_onRow = -1;
    ShowRowStates();
    m_slideshowRunning = false;
}

void CBackgroundSettingsDlg::OnOwnImageClicked()
{
    // Turning the switch off stops the rotation only when it is running.
    if (m_ownImage)
        StartSlideshow();
    else if (m_slideshowRunning)
        StopSlideshow();
}

void CBackgroundSettingsDlg::OnRepeatOneCheck()
{
    // 0 is repeat one, 1 is repeat all and 2 is random. Each handler sets its own check and clears
    // the other two.
    m_playMode = 0;
    SetCheck(IDC_IMAGE_REPEAT_ONE, true);
    SetCheck(IDC_IMAGE_REPEAT_ALL, false);
    SetCheck(IDC_IMAGE_RANDOM, false);
}

void CBackgroundSettingsDlg::OnRepeatAllCheck()
{
    m_playMode = 1;
    SetCheck(IDC_IMAGE_REPEAT_ALL, true);
    SetCheck(IDC_IMAGE_REPEAT_ONE, false);
    SetCheck(IDC_IMAGE_RANDOM, false);
}

void CBackgroundSettingsDlg::OnRandomCheck()
{
    m_playMode = 2;
    SetCheck(IDC_IMAGE_RANDOM, true);
    SetCheck(IDC_IMAGE_REPEAT_ONE, false);
    SetCheck(IDC_IMAGE_REPEAT_ALL, false);
}

GLuint CBackgroundSettingsDlg::PickImage(int row, bool fromClick)
{
    const int count = static_cast<int>(m_rows.size());
    // With no rows or no rotation the result is kNoPicture, not 0.
    if (count == 0 || !m_slideshowRunning)
        return kNoPicture;
    if (fromClick) {
        // A click row out of range shows row 0 instead.
        const int shown = (row >= 0 && row < count) ? row : 0;
        m_onRow = shown;
        ShowRowStates();
        return m_textures[shown];
    }
    switch (m_playMode) {
    case 1: {
        int k = 0;
        // This finds the current texture's row and moves to the next one, wrapping around: with 3
        // rows, row 2 goes to row 0. When the current texture is in no row, k equals count, so row
        // 1 comes next (row 0 when there is one row).
        while (k < count && m_textures[k] != m_currentTexture)
            ++k;
        return m_textures[(k + 1) % count];
    }
    case 2: return m_textures[CrtRand() % count];
    // Repeat one keeps the current picture, or takes row 0 when nothing is on show yet.
    default: return m_currentTexture != 0 ? m_currentTexture : m_textures[0];
    }
}

void CBackgroundSettingsDlg::OnListClick()
{
    const int row = GetSelectedRow();
    // A click with no row selected changes nothing.
    if (row >= 0)
        m_currentTexture = PickImage(row, true);
}

void CBackgroundSettingsDlg::OnTimer()
{
    // The switch is published on every tick, even while the rotation is stopped.
    g_ownBackgroundActive = m_ownImage ? 1 : 0;
    if (!m_slideshowRunning)
        return;
    // The count is capped at INT_MAX so it cannot overflow while waiting out a long interval.
    if (m_tickCount < INT_MAX)
        ++m_tickCount;
    // In 64 bits: an interval from the file may be as large as an int holds.
    const long long intervalMs = static_cast<long long>(ProfileToInt(m_intervalText)) * 1000;
    // A picture is picked once the elapsed ticks reach the interval, or right away after
    // StartSlideshow. An interval of "0" picks on every tick.
    if (m_tickCount != 0 && static_cast<long long>(m_tickCount) * kHiddenListTickMs < intervalMs)
        return;
    m_currentTexture = PickImage(0, false);
    m_tickCount = 0;
    if (m_currentTexture != 0) {
        const int count = static_cast<int>(m_rows.size());
        int k = 0;
        while (k < count && m_textures[k] != m_currentTexture)
            ++k;
        // A texture that is in no row (the all-ones value) marks none.
        m_onRow = k < count ? k : -1;
        ShowRowStates();
    }
}
