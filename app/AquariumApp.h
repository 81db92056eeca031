#pragma once
#include <wx/app.h>

class CAquariumApp : public wxApp {
public:
    CAquariumApp();
    bool OnInit() override { return InitInstance(); }
    bool InitInstance();
};

wxDECLARE_APP(CAquariumApp);
