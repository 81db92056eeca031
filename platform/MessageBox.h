#pragma once
#include <string>

// A modal OK message box. With TIDELUME_NO_MESSAGE_BOXES set in the
// environment (used by the automated tests, which have nobody to press OK) the
// message goes to stderr instead.
void ShowMessageBox(const std::string& text, const std::string& caption = "");
