#pragma once
// A static text turned into a link: underlined text in link colours, the hand
// cursor, a tooltip with the target, and a click that opens the target with
// the desktop's default handler (never through a command line made of text).
#include "platform/Types.h"

#include <string>
#include <wx/control.h>
#include <wx/font.h>

// Alignment styles of a static text, as its template gives them.
constexpr long SS_LEFT = 0x0;
constexpr long SS_CENTER = 0x1;
constexpr long SS_RIGHT = 0x2;
constexpr long SS_CENTERIMAGE = 0x200;

class CHyperlinkStatic : public wxControl {
public:
    CHyperlinkStatic();
    ~CHyperlinkStatic() override;

    // Creates the control over the template's static text and binds it: the
    // target is m_url when set before, else the text; the text is the target
    // when empty. The control is fitted to its underlined text.
    bool Create(wxWindow* parent, int id, const std::string& text, const wxRect& rect,
                long style = SS_LEFT, bool visible = true);

    void SetURL(const std::string& url) { m_url = url; }
    const std::string& GetURL() const { return m_url; }
    void SetVisited(bool visited);
    // The colour the text is drawn in now.
    COLORREF TextColor() const;

    // Opens m_url; an empty target (no such file) does nothing.
    void OnClicked();
    // Opens a target with the desktop's handler; above 32 on success, else
    // an error code for ReportError.
    static int GotoURL(const std::string& url);
    static void ReportError(int code);

    bool AcceptsFocus() const override { return false; }

    COLORREF m_linkColor;
    COLORREF m_visitedColor;
    COLORREF m_hoverColor;
    int m_hovering = 0;
    int m_visited = 0;
    int m_underline = 1;
    int m_adjustToFit = 1;
    std::string m_url;

private:
    void PositionWindow(long style);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);

    wxFont m_underlineFont;
};

// The text ReportError shows after "Unable to open hyperlink:\n\n".
std::string HyperlinkErrorText(int code);

// A static's rectangle fitted to its text: the height always, the width as
// its alignment keeps the left edge, the right edge or the centre.
wxRect FitStaticToText(const wxRect& rect, const wxSize& textSize, long style);

// The file address of the program's own README.md in the folder above the
// executable's, or "" when there is none.
std::string ReadmeUrl();
// The same for a given executable path.
std::string ReadmeUrlFor(const std::string& executablePath);
