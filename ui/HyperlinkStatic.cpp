/*
 * Link control that draws its own text and opens its address in the desktop browser. Create fills
 * in text and address from each other, sets the font, size, hand cursor and tooltip and binds the
 * mouse and paint handlers. The paint colour depends on the hover and visited flags, which the
 * mouse handlers and the click update. A failed launch rings the bell and shows a message from
 * HyperlinkErrorText. FitStaticToText and the readme helpers are free functions for callers.
 */
#include "ui/HyperlinkStatic.h"

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace {

// Shell-style results: above 32 is success; 31 is "no application
// associated", the nearest of the table to a desktop without a handler.
constexpr int kOpened = 33;
constexpr int kNoAssociation = 31;

} // namespace

// The hover colour is the system highlight colour at construction and does not follow later theme
// changes.
CHyperlinkStatic::CHyperlinkStatic()
    : m_linkColor(RGB(0, 0, 238)),
      m_visitedColor(RGB(85, 26, 139)),
      m_hoverColor(FromColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)))
{
}

CHyperlinkStatic::~CHyperlinkStatic() = default;

bool CHyperlinkStatic::Create(wxWindow* parent, int id, const std::string& text, const wxRect& rect,
                              long style, bool visible)
{
    // The paint handler fills the whole background, so the background style is set before the
    // window is made.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE))
        return false;
    std::string label = text;
    // Text and address fill each other. When both are empty the label is empty, no tooltip is set
    // and clicks do nothing.
    if (m_url.empty())
        m_url = label;
    if (label.empty())
        label = m_url;
    SetLabel(wxString::FromUTF8(label));

    // Takes the parent's font, underlined only when m_underline is nonzero. It is set before
    // PositionWindow because the measurement uses it.
    m_underlineFont = parent->GetFont();
    m_underlineFont.SetUnderlined(m_underline != 0);
    SetFont(m_underlineFont);
    PositionWindow(style);
    SetCursor(LoadHandCursor());
    if (!m_url.empty())
        SetToolTip(wxString::FromUTF8(m_url));

    Bind(wxEVT_PAINT, &CHyperlinkStatic::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CHyperlinkStatic::OnLeftDown, this);
    Bind(wxEVT_ENTER_WINDOW, &CHyperlinkStatic::OnEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &CHyperlinkStatic::OnLeave, this);
    Bind(wxEVT_MOUSEWHEEL, &CHyperlinkStatic::OnWheel, this);
    if (!visible)
        Hide();
    return true;
}

void CHyperlinkStatic::PositionWindow(long style)
{
    // Resizing to the text happens only with m_adjustToFit set.
    if (!m_adjustToFit)
        return;
    wxClientDC dc(this);
    dc.SetFont(m_underlineFont);
    const wxSize text = dc.GetTextExtent(GetLabel());
    SetSize(FitStaticToText(GetRect(), text, style));
}

void CHyperlinkStatic::SetVisited(bool visited)
{
    m_visited = visited ? 1 : 0;
    if (GetHandle())
        Refresh();
}

COLORREF CHyperlinkStatic::TextColor() const
{
    // Hover wins over visited, which wins over the plain link colour.
    if (m_hovering)
        return m_hoverColor;
    return m_visited ? m_visitedColor : m_linkColor;
}

void CHyperlinkStatic::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // A dialog parent paints whatever lies behind the link; any other parent gives a flat fill of
    // its background colour.
    if (auto* dialog = dynamic_cast<CDialogWindow*>(GetParent())) {
        dialog->PaintBackgroundBehind(this, dc);
    } else {
        dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
        dc.Clear();
    }
    dc.SetFont(m_underlineFont);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(ToColour(TextColor()));
    dc.DrawText(GetLabel(), 0, 0);
}

void CHyperlinkStatic::OnEnter(wxMouseEvent& event)
{
    // Refresh plus Update repaints at once, and Skip lets other handlers see the event too.
    m_hovering = 1;
    Refresh();
    Update();
    event.Skip();
}

void CHyperlinkStatic::OnLeave(wxMouseEvent& event)
{
    m_hovering = 0;
    Refresh();
    Update();
    event.Skip();
}

void CHyperlinkStatic::OnWheel(wxMouseEvent& event)
{
    wxMouseEvent copy(event);
    // Forwards the wheel to the parent in the parent's coordinates: a link at (10, 20) turns a
    // wheel at (5, 3) into (15, 23).
    copy.SetPosition(GetParent()->ScreenToClient(ClientToScreen(event.GetPosition())));
    GetParent()->GetEventHandler()->ProcessEvent(copy);
}

void CHyperlinkStatic::OnLeftDown(wxMouseEvent&)
{
    OnClicked();
}

void CHyperlinkStatic::OnClicked()
{
    if (m_url.empty())
        return;
    const int result = GotoURL(m_url);
    // Success sets visited and repaints; failure clears visited, rings the bell and reports the
    // code.
    m_visited = result > 32 ? 1 : 0;
    if (result > 32) {
        SetVisited(true);
    } else {
        wxBell();
        ReportError(result);
    }
}

int CHyperlinkStatic::GotoURL(const std::string& url)
{
    // The address goes to the desktop's handler as one argument; no shell
    // ever sees it.
    return wxLaunchDefaultBrowser(wxString::FromUTF8(url)) ? kOpened : kNoAssociation;
}

void CHyperlinkStatic::ReportError(int code)
{
    // No caption of its own: the box carries the application's name.
    const std::string caption = wxTheApp ? wxTheApp->GetAppDisplayName().ToStdString() : std::string("Tidelume");
    ShowMessageBox("Unable to open hyperlink:\n\n" + HyperlinkErrorText(code), caption);
}

std::string HyperlinkErrorText(int code)
{
    // The codes map to fixed texts; anything else, such as 40, gives "Unknown Error (40)
    // occurred."
    switch (code) {
    case 0: return "The operating system is out\nof memory or resources.";
    case 2: return "The specified file was not found.";
    case 3: return "The specified path was not found.";
    case 5: return "The operating system denied\naccess to the specified file.";
    case 8: return "There was not enough memory to complete the operation.";
    case 11: return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    case 26: return "A sharing violation occurred. ";
    case 27: return "The filename association is\nincomplete or invalid.";
    case 28: return "The DDE transaction could not\nbe completed because the request timed out.";
    case 29: return "The DDE transaction failed.";
    case 30: return "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.";
    case 31: return "There is no application associated\nwith the given filename extension.";
    case 32: return "The specified dynamic-link library was not found.";
    default: return "Unknown Error (" + std::to_string(code) + ") occurred.";
    }
}

wxRect FitStaticToText(const wxRect& rect, const wxSize& text, long style)
{
    int left = rect.x;
    int top = rect.y;
    int right = rect.x + rect.width;
    int bottom = rect.y + rect.height;
    // SS_CENTERIMAGE centres the text height: y 10, height 30 and text 12 give shrink 9, so top 19
    // and bottom 31. Otherwise the top stays put.
    if (style & SS_CENTERIMAGE) {
        const int shrink = (bottom - top - text.y) / 2;
        top += shrink;
        bottom = top + text.y;
    } else {
        bottom = top + text.y;
    }
    // Centre halves the spare width, right keeps the right edge, and anything else keeps the left
    // edge.
    if (style & SS_CENTER) {
        const int shrink = (right - left - text.x) / 2;
        left += shrink;
        right = left + text.x;
    } else if (style & SS_RIGHT) {
        left = right - text.x;
    } else {
        right = left + text.x;
    }
    return wxRect(left, top, right - left, bottom - top);
}

std::string ReadmeUrlFor(const std::string& executablePath)
{
    // README.md is looked for one directory above the executable's: /app/bin/prog gives
    // /app/README.md. An empty string means no such file; otherwise a file URL is returned.
    wxFileName readme(wxString::FromUTF8(executablePath));
    readme.SetFullName("README.md");
    readme.RemoveLastDir();
    readme.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    if (!readme.FileExists())
        return std::string();
    return wxFileName::FileNameToURL(readme).ToStdString();
}

std::string ReadmeUrl()
{
    return ReadmeUrlFor(wxStandardPaths::Get().GetExecutablePath().ToStdString());
}
