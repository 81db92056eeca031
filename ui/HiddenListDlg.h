#pragma once
// What the Music and Background Settings windows share: the view creates each
// hidden at start-up and shows it on its command; a 200 ms timer drives it
// while the program runs. Escape hides it and saves, the close box saves,
// hides and saves again; Enter does nothing. Its list selects one row.
//
// The behaviour lives in the derived class and works without a window; Create
// adds the window the derived class makes.
#include <memory>
#include <string>
#include <wx/timer.h>

class wxDialog;
class CHiddenListWnd;

// The timer's period.
constexpr int kHiddenListTickMs = 200;

class CHiddenListDlg {
public:
    virtual ~CHiddenListDlg();
    CHiddenListDlg(const CHiddenListDlg&) = delete;
    CHiddenListDlg& operator=(const CHiddenListDlg&) = delete;

    // Creates the window hidden, runs OnInitDialog on the settings file and
    // starts the 200 ms timer. False when the window cannot be made.
    bool Create();
    // Centres and shows the window (the view's command).
    void ShowCentred();

    virtual void OnInitDialog(const std::string& iniPath) = 0;
    // Writes the whole section with one write of the file; false when the
    // file cannot be written (it is then unchanged).
    virtual bool SaveSettings() = 0;
    // One tick of the 200 ms timer.
    virtual void OnTimer() = 0;
    // A row clicked in the list (not one selected by SelectRow).
    virtual void OnListClick() {}

    // Hide and save (Escape), or save, hide and save (the close box).
    void OnCancel();
    void OnClose();
    void OnOK() {}

    int GetSelectedRow() const { return m_selectedRow; }
    // Selects one row as a click in the list would, without its handler
    // (-1 or a row past the end: none).
    void SelectRow(int row);

    wxDialog* Window() const;
    // Made with the window.
    wxTimer& Timer() { return *m_timer; }

    int m_selectedRow = -1;

protected:
    CHiddenListDlg() = default;

    virtual CHiddenListWnd* MakeWindow() = 0;
    virtual int RowCount() const = 0;
    // Stops the timer and destroys the window; a derived destructor calls it
    // first when its own teardown must come after.
    void DestroyWindow();
    CHiddenListWnd* ListWindow() const { return m_pWindow; }

private:
    void OnTimerEvent(wxTimerEvent& event);

    // Owned through the toolkit's window tree; destroyed by DestroyWindow.
    CHiddenListWnd* m_pWindow = nullptr;
    std::unique_ptr<wxTimer> m_timer;
};
