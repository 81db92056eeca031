/*
 * wxWidgets application whose OnInit hands all start-up to InitInstance.
 */
#pragma once
#include <wx/app.h>

class CAquariumApp : public wxApp {
public:
    bool OnInit() override { return InitInstance(); }
    bool InitInstance();
};

wxDECLARE_APP(CAquariumApp);
