#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "window/Language.h"

class QComboBox;
class QTabWidget;
class QWidget;

namespace tmb {

// The name the desktop knows the program by: its desktop entry and its icon.
extern const char* const kAppId;

// Tells the desktop who the running program is: the application's name and version,
// its desktop entry, and the window icon (the desktop theme's, else the one built in).
void SetProgramIdentity();

// The About box's title and text: the program's name, version and purpose, its
// copyright and licence.
QString AboutTitle();
QString AboutText();

// The About box: the keys page, its text, the choice of the window's language and OK. The chooser
// names each language in itself, so that a user who reads only one of them finds it.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  AboutBox(QWidget* parent, Language current);
  QComboBox* languageChooser() const { return languageChooser_; }
  // The keys page first, then the program's name, version and licence.
  QTabWidget* tabs() const { return tabs_; }
  // The language chosen when the box was closed with OK and it is not the current one.
  std::optional<Language> ChosenLanguage() const;

 private:
  Language current_;
  QComboBox* languageChooser_;
  QTabWidget* tabs_ = nullptr;
};

// F1 anywhere in the window opens the About box on its keys page. switchLanguage is called, once
// the box is closed, with a language chosen in it. show, when given, presents the title and text
// instead of the box (tests give their own).
void AddAboutBox(QWidget* window, std::function<void(Language)> switchLanguage = {},
                 std::function<void(const QString& title, const QString& text)> show = {});

}  // namespace tmb
