/*
 * Settles which language the window speaks and installs the translators for it. LanguageOption's
 * checked value goes to ChooseLanguage, which weighs it against the settings and the locale;
 * InstallTranslations then swaps the translators and records the language for CurrentLanguage. The
 * translators and that record are statics without a lock.
 */
#include "window/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTranslator>
#include <memory>
#include <vector>

namespace tmb {

namespace {

const char* const kLanguageKey = "language";

// The translators loaded now; replaced as a whole when the language is set again.
std::vector<std::unique_ptr<QTranslator>>& Loaded() {
  static std::vector<std::unique_ptr<QTranslator>> loaded;
  return loaded;
}

Language& Installed() {
  static Language installed = Language::Japanese;
  return installed;
}

// Qt doesn't take ownership of an installed translator, so Loaded keeps it alive; one that fails
// to load is never installed.
bool Load(const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(name, folder)) return false;
  QCoreApplication::installTranslator(translator.get());
  Loaded().push_back(std::move(translator));
  return true;
}

}  // namespace

// The last --lang wins: "--lang en --lang=ja" gives "ja". The first bad value ends the search, and
// error is written only then.
QString LanguageOption(const QStringList& arguments, QString* error) {
  QString value;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--lang")) {
      // The value is consumed here; a missing one stays empty and fails the check below.
      value = i + 1 < arguments.size() ? arguments[++i] : QString();
    } else if (a.startsWith(QLatin1String("--lang="))) {
      value = a.mid(7);
    } else {
      continue;
    }
    if (value != QLatin1String("en") && value != QLatin1String("ja")) {
      if (error) *error = QStringLiteral("tembarilox: --lang takes en or ja");
      return QString();
    }
  }
  return value;
}

Language LocaleLanguage(const QProcessEnvironment& environment) {
  return LocaleLanguage([&environment](const char* name) {
    return environment.value(QLatin1String(name)).toStdString();
  });
}

// The option is stored as given, so it must have been checked. A stored value other than "en" or
// "ja" counts as none.
Language ChooseLanguage(const QString& option, QSettings& settings, Language fromLocale) {
  if (!option.isEmpty()) settings.setValue(QLatin1String(kLanguageKey), option);
  const QString chosen =
      option.isEmpty() ? settings.value(QLatin1String(kLanguageKey)).toString() : option;
  if (chosen == QLatin1String("en")) return Language::English;
  if (chosen == QLatin1String("ja")) return Language::Japanese;
  return fromLocale;
}

void RememberLanguage(Language language, QSettings& settings) {
  settings.setValue(QLatin1String(kLanguageKey),
                    language == Language::English ? QStringLiteral("en") : QStringLiteral("ja"));
}

QString SettingsOrganization() { return QStringLiteral("tembarilox"); }

QString SettingsApplication() { return QStringLiteral("tembarilox"); }

bool InstallTranslations(Language language) {
  // Taken out of the application before clear() destroys them.
  for (const auto& translator : Loaded()) QCoreApplication::removeTranslator(translator.get());
  Loaded().clear();
  // Set before loading, so it holds even when a file is missing.
  Installed() = language;
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language == Language::English) {
    // Two separate results, so a missing first file doesn't keep Qt's texts from loading.
    const bool own = Load(QStringLiteral("tembarilox_en"), QStringLiteral(":/i18n"));
    const bool qt = Load(QStringLiteral("qtbase_en"), qtFolder);
    return own && qt;
  }
  return Load(QStringLiteral("qtbase_ja"), qtFolder);
}

Language CurrentLanguage() { return Installed(); }

}  // namespace tmb
