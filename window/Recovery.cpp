// The recovery copy of the main window: where it is kept, when it is written, and
// the offer at start-up to take up a copy left by a window whose process ended.
#include "window/Recovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <memory>

#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "window/CoreTexts.h"
#include "window/Guard.h"
#include "window/MainWindow.h"

namespace tmb {

namespace {

const char* const kGameOffer = QT_TRANSLATE_N_NOOP(
    "tmb::RecoveryKeeper",
    "前回，保存しないまま終わったゲームがあります．\n\n%1　%n手　%2\n\n続きから始めますか ? ");
const char* const kEditOffer = QT_TRANSLATE_NOOP(
    "tmb::RecoveryKeeper",
    "前回，保存しないまま終わった問題の編集があります．\n\n%1\n\n続きから編集しますか ? ");
const char* const kCannotWrite =
    QT_TRANSLATE_NOOP("tmb::RecoveryKeeper", "復元用のコピーを書けません: %1");
const char* const kCannotRead =
    QT_TRANSLATE_NOOP("tmb::RecoveryKeeper", "復元用のコピーを読めません（%1）: %2");

QString Tr(const char* text) { return QCoreApplication::translate("tmb::RecoveryKeeper", text); }

// This process's lock on its own copy, held until the process ends: taken before the
// first copy is written.
std::unique_ptr<QLockFile>& OwnLock() {
  static std::unique_ptr<QLockFile> lock;
  return lock;
}

// Whether this process holds the lock of its copy in the state folder as it now is.
bool HoldsOwnLock() {
  const std::unique_ptr<QLockFile>& lock = OwnLock();
  return lock && lock->isLocked() &&
         lock->fileName() == RecoveryKeeper::LockPathOf(RecoveryKeeper::OwnCopyPath());
}

// Takes this process's lock; false when it can't be had.
bool TakeOwnLock() {
  if (HoldsOwnLock()) return true;
  if (!QDir().mkpath(RecoveryKeeper::Folder())) return false;
  const QString path = RecoveryKeeper::LockPathOf(RecoveryKeeper::OwnCopyPath());
  // A lock file naming this process was left by an ended one that had the same number.
  QFile::remove(path);
  OwnLock() = std::make_unique<QLockFile>(path);
  OwnLock()->setStaleLockTime(0);
  return OwnLock()->tryLock(0);
}

RecoveryAnswer AskInABox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, parent ? parent->windowTitle() : QString(), text,
                  QMessageBox::NoButton, parent);
  QPushButton* takeUp = box.addButton(Tr(QT_TRANSLATE_NOOP("tmb::RecoveryKeeper", "続ける")),
                                      QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(Tr(QT_TRANSLATE_NOOP("tmb::RecoveryKeeper", "捨てる")),
                                       QMessageBox::DestructiveRole);
  QPushButton* later = box.addButton(Tr(QT_TRANSLATE_NOOP("tmb::RecoveryKeeper", "あとで")),
                                     QMessageBox::RejectRole);
  box.setDefaultButton(takeUp);
  box.setEscapeButton(later);
  box.exec();
  if (box.clickedButton() == takeUp) return RecoveryAnswer::TakeUp;
  if (box.clickedButton() == discard) return RecoveryAnswer::Discard;
  return RecoveryAnswer::Later;
}

QString OfferText(const RecoverySummary& summary) {
  const QString name = QString::fromStdString(summary.name);
  if (!summary.playing) return Tr(kEditOffer).arg(name);
  return QCoreApplication::translate("tmb::RecoveryKeeper", kGameOffer, nullptr,
                                     static_cast<int>(summary.moves))
      .arg(name)
      .arg(MessageText(ClockMessage(summary.seconds)).trimmed());
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(const Session& session, QObject* parent)
    : QObject(parent), session_(session) {
  auto* window = qobject_cast<QWidget*>(parent);
  ask = [window](const QString& text) { return AskInABox(window, text); };
  report = [](const QString&) {};
  delay_.setSingleShot(true);
  delay_.setInterval(kDelayMilliseconds);
  connect(&delay_, &QTimer::timeout, this, [this] {
    if (session_.modified()) WriteNow();
  });
  // A copy this process wrote for an earlier window is this window's to replace.
  present_ = HoldsOwnLock() && QFile::exists(OwnCopyPath());
  writer_ = std::thread([this] { Work(); });
}

RecoveryKeeper::~RecoveryKeeper() {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  writer_.join();
}

QString RecoveryKeeper::Folder() {
  QString base = qEnvironmentVariable("XDG_STATE_HOME");
  // Only an absolute path counts, as for the other XDG folders.
  if (base.isEmpty() || QDir::isRelativePath(base)) {
    base = QDir::homePath() + QStringLiteral("/.local/state");
  }
  return base + QStringLiteral("/tembarilox");
}

QString RecoveryKeeper::OwnCopyPath() {
  return Folder() + QStringLiteral("/game-%1.txt").arg(QCoreApplication::applicationPid());
}

QString RecoveryKeeper::LockPathOf(const QString& copyPath) {
  QString path = copyPath;
  path.chop(4);  // ".txt"
  return path + QStringLiteral(".lock");
}

QStringList RecoveryKeeper::Orphans() {
  QDir folder(Folder());
  const QFileInfoList found =
      folder.entryInfoList({QStringLiteral("game-*.txt")}, QDir::Files, QDir::Time);
  QStringList orphans;
  for (const QFileInfo& info : found) {
    const QString path = info.absoluteFilePath();
    if (path == QFileInfo(OwnCopyPath()).absoluteFilePath()) {
      // This process's own copy is never offered; one with its number from before it
      // started is an ended process's.
      if (!HoldsOwnLock()) orphans << path;
      continue;
    }
    QLockFile lock(LockPathOf(path));
    lock.setStaleLockTime(0);  // a live window's lock is never too old
    if (lock.tryLock(0)) orphans << path;
  }
  return orphans;
}

void RecoveryKeeper::Changed() {
  const bool paused = session_.phase() == Phase::Paused;
  const bool justPaused = paused && !wasPaused_;
  wasPaused_ = paused;
  if (!session_.modified()) {
    delay_.stop();
    if (present_) Post(std::nullopt);
    return;
  }
  if (justPaused) {
    WriteNow();
  } else if (!delay_.isActive()) {
    delay_.start();
  }
}

void RecoveryKeeper::Closing() {
  if (session_.modified()) {
    WriteNow();
  } else if (present_) {
    Post(std::nullopt);
  }
  Flush();
}

void RecoveryKeeper::Discard() {
  delay_.stop();
  Post(std::nullopt);
  Flush();
}

void RecoveryKeeper::WriteNow() {
  delay_.stop();
  std::string bytes = FormatRecovery(TakeRecoveryCopy(session_, file_));
  if (present_ && bytes == lastBytes_) return;
  if (!TakeOwnLock()) {
    if (!reported_) {
      reported_ = true;
      report(Tr(kCannotWrite).arg(LockPathOf(OwnCopyPath())));
    }
    return;
  }
  lastBytes_ = bytes;
  Post(std::move(bytes));
}

void RecoveryKeeper::Post(std::optional<std::string> bytes) {
  present_ = bytes.has_value();
  if (!present_) lastBytes_.clear();
  {
    std::lock_guard<std::mutex> hold(mutex_);
    pending_ = std::move(bytes);
  }
  wake_.notify_all();
}

void RecoveryKeeper::Flush() {
  std::unique_lock<std::mutex> hold(mutex_);
  wake_.wait(hold, [this] { return !pending_ && !busy_; });
}

void RecoveryKeeper::Work() {
  const std::string path = OwnCopyPath().toStdString();
  std::unique_lock<std::mutex> hold(mutex_);
  for (;;) {
    wake_.wait(hold, [this] { return stop_ || pending_; });
    if (!pending_) return;  // stopping, nothing left to write
    const std::optional<std::string> job = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    hold.unlock();
    Message failure;
    bool failed = false;
    try {
      if (job) {
        WriteFileReplacing(path, *job);
      } else {
        std::remove(path.c_str());
      }
    } catch (const AppError& e) {
      failure = e.message();
      failed = true;
    }
    if (failed) {
      // Told on the window's thread, once.
      QMetaObject::invokeMethod(
          this,
          [this, failure] {
            if (reported_) return;
            reported_ = true;
            report(Tr(kCannotWrite).arg(MessageText(failure)));
          },
          Qt::QueuedConnection);
    }
    hold.lock();
    busy_ = false;
    wake_.notify_all();
  }
}

// ---------------------------------------------------------------------------
// The window's side

void MainWindow::OfferRecovery() {
  // The start-up puzzle comes with the drawing surface: a copy taken up goes over it.
  if (!boardArea_->surface()) {
    QTimer::singleShot(50, this, [this] { Guard([this] { OfferRecovery(); }); });
    return;
  }
  for (const QString& path : RecoveryKeeper::Orphans()) {
    const bool own = path == QFileInfo(RecoveryKeeper::OwnCopyPath()).absoluteFilePath();
    // Held while the user decides, so that a window started meanwhile leaves it alone.
    QLockFile lock(RecoveryKeeper::LockPathOf(path));
    lock.setStaleLockTime(0);
    if (own) QFile::remove(RecoveryKeeper::LockPathOf(path));
    if (!lock.tryLock(0)) continue;
    RecoveryCopy copy;
    try {
      copy = ParseRecovery(ReadWholeFile(path.toStdString()));
    } catch (const AppError& e) {
      // Set aside where it can still be looked at, and offered no more.
      QFile::rename(path, path + QStringLiteral(".unreadable"));
      showMessage(
          Tr(kCannotRead).arg(path + QStringLiteral(".unreadable"), MessageText(e.message())));
      continue;
    }
    const RecoveryAnswer answer = recovery_->ask(OfferText(Summarize(copy)));
    if (answer == RecoveryAnswer::Later) continue;
    if (answer == RecoveryAnswer::TakeUp) {
      TakeUp(copy);
      // The board's own copy is on disk before the one it came from goes.
      recovery_->Closing();
    }
    if (!own) QFile::remove(path);
    if (answer == RecoveryAnswer::TakeUp) return;
  }
}

void MainWindow::TakeUp(const RecoveryCopy& copy) {
  ClearHighlights();
  cluePicker_->hide();
  trianglePicker_->hide();
  commands_->sizeChooser()->hide();
  const int panel = copy.playing ? 1 : 0;
  commands_->modeChooser()->SetItemIndex(panel);
  commands_->ShowPanelFor(panel);
  solverTools_->ShowFor(panel);
  recovery_->SetFile(copy.file);
  const std::vector<Message> notes = TakeUpRecovery(session_, copy);
  if (!notes.empty()) {
    QString message = tr("読み込めなかった手があります:\n");
    for (const Message& note : notes) message += MessageText(note) + QLatin1Char('\n');
    showMessage(message);
  }
}

}  // namespace tmb
