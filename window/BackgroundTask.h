#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QProgressDialog;
class QWidget;

namespace tmb {

// Long work (solving, hints, making puzzles) off the window's thread. The work runs on
// a thread of its own with a cancel flag it polls; meanwhile a busy box with the time
// taken so far and a Cancel button shows after a moment, and the window repaints and
// stays usable. When the work ends, what it returns runs on the window's thread,
// unless it was cancelled. One piece of work at a time.
class BackgroundTask : public QObject {
  Q_OBJECT

 public:
  // What the work hands back: run on the window's thread when the work is done.
  using Finish = std::function<void()>;
  using Work = std::function<Finish(const std::atomic<bool>& cancel)>;

  explicit BackgroundTask(QWidget* window);
  ~BackgroundTask() override;

  // Starts the work; false (and nothing started) while other work runs. The busy box
  // shows the label under the title.
  bool Start(const QString& label, Work work, const QString& title = QString());
  bool Busy() const { return worker_.joinable(); }
  // Asks the work to stop and waits for it; its result is dropped.
  void Cancel();
  // Waits until the work is done and its result has run, and the window has the
  // keyboard back from the busy box (for tests).
  void WaitForResult();

 signals:
  // The work ended (done or cancelled) and the window may offer its commands again.
  void Idle();

 private:
  void Done(std::uint64_t run, Finish finish);
  void ShowProgress();
  // Hides the busy box; the keyboard it held goes back to the window.
  void HideProgress();

  QWidget* window_;
  std::thread worker_;
  std::atomic<bool> cancel_{false};
  std::uint64_t run_ = 0;
  QString label_;
  QString title_;
  QElapsedTimer elapsed_;
  QTimer tick_;
  QProgressDialog* progress_ = nullptr;
};

}  // namespace tmb
