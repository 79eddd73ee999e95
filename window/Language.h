#pragma once

#include <QString>
#include <QStringList>

#include "platform/Language.h"

class QProcessEnvironment;
class QSettings;

namespace tmb {

// The value of --lang among the program's arguments ("--lang en" or "--lang=en"),
// empty when there is none. A --lang without a value or with one other than "en" and
// "ja" sets error to a line for the terminal.
QString LanguageOption(const QStringList& arguments, QString* error);

// The language the user's locale asks for (platform/Language.h has the rule), from
// the given environment.
Language LocaleLanguage(const QProcessEnvironment& environment);

// The language to start in: the option's when one was given, which the settings then
// keep for the following starts; without one, the language the settings keep; when
// they keep none (the first start), the locale's.
Language ChooseLanguage(const QString& option, QSettings& settings, Language fromLocale);

// Keeps the language chosen in the window for the following starts, as --lang does.
void RememberLanguage(Language language, QSettings& settings);

// The settings the program keeps between runs (the language).
QString SettingsOrganization();
QString SettingsApplication();

// Loads the translations for the language into the running application, in place of
// any loaded before: the window's own texts (English only: Japanese is what the code
// is written in) and Qt's own, so that standard buttons and dialogs speak the window's
// language too. False when one of them could not be found.
bool InstallTranslations(Language language);

// The language whose translations were installed last; Japanese before any.
Language CurrentLanguage();

}  // namespace tmb
