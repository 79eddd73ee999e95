#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tmb {

// The standard dialogs the window asks the user with. Tests replace them through the
// main window's hooks.

// A message with an OK button, under a short title of its own.
void ShowMessageBox(QWidget* parent, const QString& text, const QString& title);
// A warning with Yes and Cancel; true for Yes.
bool AskYesCancel(QWidget* parent, const QString& text);
// The file to open, in the current folder, name preset to "Tembarilox*"; empty when
// cancelled.
QString AskOpenPath(QWidget* parent);
// The file to save to, in the current folder, with the name preset and the filter
// entry (1..5) preselected; empty when cancelled.
QString AskSavePath(QWidget* parent, const QString& preset, int filterIndex);

// The filters of the open and the save dialog, as the dialogs list them.
QStringList OpenFilters();
QStringList SaveFilters();

// Local date and time as days with a fraction, as the clock counts.
double LocalDays();

}  // namespace tmb
