#include "window/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tmb {

namespace {

const char* const kFolderName = "Tembarilox";
const char* const kSamples = "games/tembarilox/samples";

}  // namespace

bool StartedFromMenu(const QStringList& arguments) {
  return arguments.mid(1).contains(QStringLiteral("--from-menu"));
}

namespace {

// The arguments after the program's name as the window reads them: "--" ends the
// options and "--lang" takes the next word; each other one is handed to visit, with
// whether it is an option, until visit answers false.
template <typename Visit>
void WalkArguments(const QStringList& arguments, Visit visit) {
  bool options = true;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (options && a == QLatin1String("--")) {
      options = false;
    } else if (options && a == QLatin1String("--lang")) {
      ++i;
    } else if (!visit(a, options && a.startsWith(QLatin1Char('-')) && a != QLatin1String("-"))) {
      return;
    }
  }
}

}  // namespace

QString FileArgument(const QStringList& arguments) {
  QString file;
  WalkArguments(arguments, [&file](const QString& a, bool isOption) {
    if (isOption) return true;
    file = a;
    return false;
  });
  return file;
}

namespace {

// Qt's own options, which Qt takes with one dash or two: left to Qt, which takes them
// out of the arguments.
bool IsQtOption(const QString& argument) {
  static const QStringList kNames =
      QStringLiteral(
          "platform platformpluginpath platformtheme plugin qwindowgeometry qwindowicon "
          "qwindowtitle reverse session display geometry style stylesheet widgetcount "
          "qmljsdebugger nograb dograb sync title name visual testability fn font bg "
          "background fg foreground btn button im inputstyle")
          .split(QLatin1Char(' '));
  const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1)
                           .section(QLatin1Char('='), 0, 0);
  return kNames.contains(name);
}

}  // namespace

QString RefusedArgument(const QStringList& arguments, bool qtOptionsLeft) {
  QString refused;
  int files = 0;
  WalkArguments(arguments, [&](const QString& a, bool isOption) {
    const bool ours = a.startsWith(QLatin1String("--lang=")) || a == QLatin1String("--from-menu");
    const bool refuse = isOption ? !ours && (!qtOptionsLeft ||
                                             (a.startsWith(QLatin1String("--")) && !IsQtOption(a)))
                                 : ++files > 1;
    if (refuse) refused = a;
    return !refuse;
  });
  return refused;
}

QString MenuFolder() {
  return MenuFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                    QDir::homePath());
}

QString MenuFolder(const QString& documents, const QString& home) {
  // Qt names ~/Documents when the user's folders name none, whether it exists or not.
  const bool hasDocuments = !documents.isEmpty() && QFileInfo(documents).isDir();
  return QDir(hasDocuments ? documents : home).filePath(QString::fromLatin1(kFolderName));
}

QString InstalledSamples() {
  const QString beside = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("../share/") + QString::fromLatin1(kSamples));
  if (QFileInfo(beside).isDir()) return QDir::cleanPath(beside);
  return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QString::fromLatin1(kSamples),
                                QStandardPaths::LocateDirectory);
}

QString EnterOwnFolder(const QString& folder, const QString& samples) {
  if (!QFileInfo(folder).isDir()) {
    if (!QDir().mkpath(folder)) {
      return QCoreApplication::translate("DataFolder", "フォルダを作成できません: %1").arg(folder);
    }
    if (!samples.isEmpty()) {
      const QDir from(samples);
      const QStringList puzzles = from.entryList({QStringLiteral("*.txt")}, QDir::Files);
      for (const QString& name : puzzles) {
        // A sample that cannot be copied is left out; the folder is usable without it.
        QFile::copy(from.filePath(name), QDir(folder).filePath(name));
      }
    }
  }
  if (!QDir::setCurrent(folder)) {
    return QCoreApplication::translate("DataFolder", "フォルダに移れません: %1").arg(folder);
  }
  return QString();
}

}  // namespace tmb
