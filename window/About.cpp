/*
 * Gives the program its identity on the desktop and shows its About box. SetProgramIdentity sets
 * the name, version and icon, and the box later draws that icon. AddAboutBox ties F1 to a handler
 * that either passes the title and text to a given function or runs the box, then reads
 * ChosenLanguage and passes a new choice on.
 */
#include "window/About.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/Version.h"
#include "window/KeysPage.h"

namespace tmb {

// Serves as desktop file name, theme icon name and file name of the built-in icons, so a change
// here has to be made in those places too.
const char* const kAppId = "io.github.tembarilox.Tembarilox";

void SetProgramIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral("tembarilox"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  // The icon drawn for the program, in the sizes the package installs; the theme's
  // copy wins where the program is installed.
  QIcon builtIn;
  // Both %1 marks take the size, so 48 looks in the folder 48x48.
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    builtIn.addFile(
        QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(QString::fromLatin1(kAppId)));
  }
  QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kAppId), builtIn));
}

QString AboutTitle() { return QCoreApplication::translate("About", "Tembarilox について"); }

// Translated anew on each call, so the text follows the language in force at that moment. A
// translation has to keep %1, which takes the version.
QString AboutText() {
  return QCoreApplication::translate("About",
                                     "Vantoroパズル　Tembarilox\n"
                                     "バージョン %1\n\n"
                                     "問題編集とパズル実行\n"
                                     "説明表示を押している間，ルールと操作が表示されます．")
             .arg(QString::fromLatin1(kVersion)) +
         QStringLiteral("\n\n") + QString::fromLatin1(kCopyright) + QLatin1Char('\n') +
         QCoreApplication::translate("About",
                                     "MIT ライセンスの下で，誰でも自由に使用・複製・改変・"
                                     "再配布できます．");
}

AboutBox::AboutBox(QWidget* parent, Language current)
    : QDialog(parent), current_(current), languageChooser_(new QComboBox(this)) {
  setWindowTitle(AboutTitle());
  auto* icon = new QLabel(this);
  // This is the icon set by SetProgramIdentity, which therefore has to run before a box is made.
  icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
  icon->setAlignment(Qt::AlignTop);
  auto* text = new QLabel(AboutText(), this);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* about = new QWidget(this);
  auto* top = new QHBoxLayout(about);
  top->addWidget(icon);
  top->addWidget(text, 1);
  // F1 opens the box on the keys page; the program's own page is beside it.
  tabs_ = new QTabWidget(this);
  // The page is given the parent's actions as they are now; without a parent it gets an empty
  // list.
  tabs_->addTab(new KeysPage(tabs_, parent ? parent->actions() : QList<QAction*>()),
                QCoreApplication::translate("About", "キー操作"));
  tabs_->addTab(about, QCoreApplication::translate("About", "バージョン"));

  // Each language by its own name, in the same order as the Language values.
  languageChooser_->addItem(QString::fromUtf8("日本語"));
  languageChooser_->addItem(QStringLiteral("English"));
  // The index stands for the Language value, here and when ChosenLanguage casts it back, so a new
  // language needs its item at the matching place.
  languageChooser_->setCurrentIndex(static_cast<int>(current));
  auto* languageLabel = new QLabel(QString::fromUtf8("言語 / Language:"), this);
  languageLabel->setBuddy(languageChooser_);
  auto* languageRow = new QHBoxLayout;
  languageRow->addWidget(languageLabel);
  languageRow->addWidget(languageChooser_);
  languageRow->addStretch(1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(languageRow);
  layout->addWidget(buttons);
  // Holds the box at the size its contents ask for; the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<Language> AboutBox::ChosenLanguage() const {
  const auto chosen = static_cast<Language>(languageChooser_->currentIndex());
  // Closing the box with Escape leaves the result at Rejected, so a language picked before that is
  // dropped.
  if (result() != QDialog::Accepted || chosen == current_) return std::nullopt;
  return chosen;
}

void AddAboutBox(QWidget* window, std::function<void(Language)> switchLanguage,
                 std::function<void(const QString&, const QString&)> show) {
  auto* action = new QAction(window);
  action->setShortcut(QKeySequence(Qt::Key_F1));
  action->setShortcutContext(Qt::WindowShortcut);
  // A shortcut works only once its action is on a widget. This also puts the action in the list
  // that the box hands to its keys page.
  window->addAction(action);
  QObject::connect(action, &QAction::triggered, window,
                   [window, show = std::move(show), switchLanguage = std::move(switchLanguage)] {
                     // With show given, no box is made and no language can be chosen.
                     if (show) {
                       show(AboutTitle(), AboutText());
                       return;
                     }
                     AboutBox box(window, CurrentLanguage());
                     box.exec();
                     const std::optional<Language> chosen = box.ChosenLanguage();
                     // Switched once the box is gone, outside its event loop.
                     if (chosen && switchLanguage) {
                       // The window is the timer's context, so the call is dropped if the window
                       // goes first. The function and the language are captured by copy because
                       // this handler has returned by the time they are used.
                       QTimer::singleShot(0, window,
                                          [switchLanguage, chosen] { switchLanguage(*chosen); });
                     }
                   });
}

}  // namespace tmb
