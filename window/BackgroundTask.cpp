#include "window/BackgroundTask.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QWidget>
#include <exception>

#include "window/Guard.h"

namespace tmb {

namespace {

// Work shorter than this shows no busy box.
constexpr int kQuietMilliseconds = 300;

}  // namespace

BackgroundTask::BackgroundTask(QWidget* window) : QObject(window), window_(window) {
  tick_.setInterval(250);
  connect(&tick_, &QTimer::timeout, this, [this] { ShowProgress(); });
}

BackgroundTask::~BackgroundTask() {
  progress_ = nullptr;  // the box goes with the window, which has no keyboard to take back
  Cancel();
}

bool BackgroundTask::Start(const QString& label, Work work, const QString& title) {
  if (Busy()) return false;
  cancel_ = false;
  label_ = label;
  title_ = title.isEmpty() ? QStringLiteral("Tembarilox") : title;
  const std::uint64_t run = ++run_;
  elapsed_.start();
  tick_.start();
  worker_ = std::thread([this, run, work = std::move(work)] {
    Finish finish;
    try {
      finish = work(cancel_);
    } catch (const std::exception& e) {
      // The error is shown on the window's thread, like any other.
      finish = [text = std::string(e.what())] { Guard([&] { throw std::runtime_error(text); }); };
    }
    QMetaObject::invokeMethod(
        this, [this, run, finish = std::move(finish)] { Done(run, finish); }, Qt::QueuedConnection);
  });
  return true;
}

void BackgroundTask::Done(std::uint64_t run, Finish finish) {
  if (run != run_ || !worker_.joinable()) return;  // cancelled meanwhile
  worker_.join();
  tick_.stop();
  HideProgress();
  if (!cancel_ && finish) Guard(finish);
  emit Idle();
}

void BackgroundTask::Cancel() {
  if (!worker_.joinable()) return;
  cancel_ = true;
  worker_.join();
  ++run_;  // the result on its way, if any, is dropped
  tick_.stop();
  HideProgress();
  emit Idle();
}

void BackgroundTask::WaitForResult() {
  while (Busy()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // What the end of the work set going arrives too: the keyboard the busy box hands
  // back reaches the window through the window system's queue.
  QCoreApplication::processEvents();
}

void BackgroundTask::HideProgress() {
  if (!progress_ || !progress_->isVisible()) return;
  // The box takes the keyboard from the window when it shows. Where nothing hands it
  // back (no window manager), the window's keys would stay dead until a click; and the
  // box's activation may still be on its way when it hides, so the window asks again
  // while it still holds the keyboard too. A keyboard the user took elsewhere stays
  // there.
  const QWidget* active = QApplication::activeWindow();
  const bool ours = active == progress_ || active == window_;
  progress_->hide();
  if (ours && window_->isVisible()) window_->activateWindow();
}

void BackgroundTask::ShowProgress() {
  if (!Busy() || elapsed_.elapsed() < kQuietMilliseconds) return;
  if (!progress_) {
    progress_ = new QProgressDialog(window_);
    progress_->setCancelButtonText(tr("キャンセル"));
    progress_->setRange(0, 0);  // no end known: a busy bar
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, [this] { Cancel(); });
  }
  // This work's own title, never a caption that may name another puzzle.
  progress_->setWindowTitle(title_);
  progress_->setLabelText(tr("%1  %2 秒").arg(label_).arg(elapsed_.elapsed() / 1000));
  if (!progress_->isVisible()) progress_->show();
}

}  // namespace tmb
