#include "window/About.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "platform/Version.h"

namespace tmb {

const char* const kAppId = "io.github.tembarilox.Tembarilox";

void SetProgramIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral("tembarilox"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  // The icon drawn for the program, in the sizes the package installs; the theme's
  // copy wins where the program is installed.
  QIcon builtIn;
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    builtIn.addFile(
        QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(QString::fromLatin1(kAppId)));
  }
  QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kAppId), builtIn));
}

QString AboutTitle() { return QCoreApplication::translate("About", "Tembarilox について"); }

QString AboutText() {
  return QCoreApplication::translate("About",
                                     "Vantoroパズル　Tembarilox\n"
                                     "バージョン %1\n\n"
                                     "問題編集とパズル実行\n"
                                     "説明表示を押している間，ルールと操作が表示されます．")
      .arg(QString::fromLatin1(kVersion));
}

void AddAboutBox(QWidget* window, std::function<void(const QString&, const QString&)> show) {
  if (!show) {
    show = [window](const QString& title, const QString& text) {
      QMessageBox::about(window, title, text);
    };
  }
  auto* action = new QAction(window);
  action->setShortcut(QKeySequence(Qt::Key_F1));
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  QObject::connect(action, &QAction::triggered, window,
                   [show = std::move(show)] { show(AboutTitle(), AboutText()); });
}

}  // namespace tmb
