#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tmb {

// The name the desktop knows the program by: its desktop entry and its icon.
extern const char* const kAppId;

// Tells the desktop who the running program is: the application's name and version,
// its desktop entry, and the window icon (the desktop theme's, else the one built in).
void SetProgramIdentity();

// The About box's title and text: the program's name, version and purpose.
QString AboutTitle();
QString AboutText();

// F1 anywhere in the window opens the About box. show presents it; the standard about
// box unless given (tests give their own).
void AddAboutBox(QWidget* window,
                 std::function<void(const QString& title, const QString& text)> show = {});

}  // namespace tmb
