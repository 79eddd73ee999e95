#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <cstring>
#include <iostream>
#include <optional>

#include "files/ShareLink.h"
#include "platform/Version.h"
#include "window/About.h"
#include "window/Application.h"
#include "window/DataFolder.h"
#include "window/Guard.h"
#include "window/Language.h"
#include "window/MainWindow.h"

namespace {

const char* const kHelp =
    "usage: tembarilox [--help | --version] [--lang en|ja] [--from-menu] [Qt options]\n"
    "                  [FILE]\n"
    "  Opens the window to edit and play Tembarilox puzzles; with FILE, opens the\n"
    "  puzzle or saved game in it as the playing panel's Open does; FILE may also be\n"
    "  a share link (tembarilox-cli link FILE prints one), alone or in an address.\n"
    "  --help       print this text\n"
    "  --version    print the program's name and version\n"
    "  --lang en    English window; --lang ja Japanese. The choice is remembered\n"
    "               for the next starts, as is one made in the About box (F1);\n"
    "               without one the window follows the locale (LANGUAGE, LC_ALL,\n"
    "               LC_MESSAGES, LANG): Japanese for Japanese or no locale, else\n"
    "               English.\n"
    "  --from-menu  work in the folder Tembarilox in the documents folder (made on\n"
    "               the first start, with the sample puzzles) instead of the current\n"
    "               folder; the desktop entry starts the program so.\n"
    "  Qt's own options are understood too, e.g. -platform offscreen.\n"
    "  The command-line tool is tembarilox-cli; see also man tembarilox.\n";

}  // namespace

int main(int argc, char** argv) {
  // Answered before the window exists, so that they work without a display.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::cout << "tembarilox " << tmb::kVersion << '\n'
                << tmb::kCopyright << '\n'
                << tmb::kLicence << '\n';
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::cout << kHelp;
      return 0;
    }
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  QString error;
  const QString languageOption = tmb::LanguageOption(arguments, &error);
  if (!error.isEmpty()) {
    std::cerr << error.toStdString() << '\n' << kHelp;
    return 2;
  }

  tmb::Application app(argc, argv);
  tmb::SetProgramIdentity();
  QSettings settings(tmb::SettingsOrganization(), tmb::SettingsApplication());
  tmb::Language language = tmb::ChooseLanguage(
      languageOption, settings, tmb::LocaleLanguage(QProcessEnvironment::systemEnvironment()));
  // The file to open (tembarilox FILE), named before the program may move into its
  // own folder.
  const QString file = tmb::FileArgument(app.arguments());
  // A share link is no path and stays as it is.
  const bool link = tmb::IsLink(file.toStdString()) && !QFileInfo::exists(file);
  const QString openPath = file.isEmpty() || link ? file : QFileInfo(file).absoluteFilePath();
  QString folderError;
  if (tmb::StartedFromMenu(arguments)) {
    folderError = tmb::EnterOwnFolder(tmb::MenuFolder(), tmb::InstalledSamples());
  }

  // A language chosen in the About box is kept and the window opens again in it, once
  // it has closed as it always does (asking about unsaved work).
  bool offerRecovery = true;
  bool opened = false;
  for (;;) {
    tmb::InstallTranslations(language);
    std::optional<tmb::Language> next;
    tmb::MainWindow window;
    tmb::AddAboutBox(&window, [&window, &next, &settings](tmb::Language chosen) {
      tmb::RememberLanguage(chosen, settings);
      if (window.close()) next = chosen;
    });
    window.show();
    if (!folderError.isEmpty()) {
      QTimer::singleShot(0, &window, [folderError] { tmb::ReportError(folderError); });
      folderError.clear();
    }
    // A game or an edit left unsaved by a window whose process ended is offered once.
    if (offerRecovery) {
      QTimer::singleShot(0, &window, [&window] { window.OfferRecovery(); });
      offerRecovery = false;
    }
    if (!openPath.isEmpty() && !opened) {
      opened = true;
      QTimer::singleShot(0, &window, [&window, openPath] {
        tmb::Guard([&] { window.OpenPath(openPath, tmb::FileKind::Game); });
      });
    }
    const int status = app.exec();
    if (!next) return status;
    language = *next;
  }
}
