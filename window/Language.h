#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace tmb {

// The window speaks Japanese, its own language, or English.
enum class Language { Japanese, English };

// The value of --lang among the program's arguments ("--lang en" or "--lang=en"),
// empty when there is none. A --lang without a value or with one other than "en" and
// "ja" sets error to a line for the terminal.
QString LanguageOption(const QStringList& arguments, QString* error);

// The language to start in: the option's when one was given, which the settings then
// keep for the following starts; without one, the language the settings keep;
// Japanese when they keep none.
Language ChooseLanguage(const QString& option, QSettings& settings);

// The settings the program keeps between runs (the language).
QString SettingsOrganization();
QString SettingsApplication();

// Loads the translations for the language into the running application, in place of
// any loaded before: the window's own texts (English only: Japanese is what the code
// is written in) and Qt's own, so that standard buttons and dialogs speak the window's
// language too. False when one of them could not be found.
bool InstallTranslations(Language language);

}  // namespace tmb
