#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "play/Recovery.h"

namespace tmb {

// How the user answers the offer of a recovery copy at start-up.
enum class RecoveryAnswer { TakeUp, Discard, Later };

// Keeps the window's recovery copy (play/Recovery.h) in the user's state folder,
// never beside the user's files. Each process writes a copy of its own, guarded by a
// lock file for as long as the process lives, so two windows at once never write or
// offer each other's copy; a copy whose process has ended is offered at the next
// start. The copy is written while the board holds unsaved work: changes are gathered
// for a second and then written off the window's thread (a whole new file replaces
// the old one), at once at Pause and at close; once nothing is unsaved (a Save, an
// Open) the copy goes.
class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  // How long changes are gathered before the copy is written.
  static constexpr int kDelayMilliseconds = 1000;

  RecoveryKeeper(const Session& session, QObject* parent);
  ~RecoveryKeeper() override;

  // $XDG_STATE_HOME/tembarilox, or ~/.local/state/tembarilox.
  static QString Folder();
  // Where this process keeps its copy.
  static QString OwnCopyPath();
  // The copies in the state folder whose process has ended, the newest first.
  static QStringList Orphans();
  // The lock file that guards a copy.
  static QString LockPathOf(const QString& copyPath);

  // The session changed.
  void Changed();
  // The puzzle was opened from or saved to path.
  void SetFile(const std::string& path) { file_ = path; }
  // The window closes: unsaved work is written, else the copy goes; returns when done.
  void Closing();
  // The user chose to let the unsaved work go: the copy goes; returns when done.
  void Discard();
  // Returns once every copy asked for is written or removed.
  void Flush();

  // The offer at start-up: take the copy up, discard it, or keep it for a later
  // start. By default a box asks.
  std::function<RecoveryAnswer(const QString& text)> ask;
  // Tells the user, once, that the copy can't be kept.
  std::function<void(const QString& text)> report;

 private:
  void WriteNow();
  // Hands the writer a copy's bytes, or none to remove the copy.
  void Post(std::optional<std::string> bytes);
  void Work();

  const Session& session_;
  std::string file_;
  QTimer delay_;
  bool wasPaused_ = false;
  bool present_ = false;  // a copy was written and not removed since
  std::string lastBytes_;
  bool reported_ = false;

  // The writer's side: the latest request waits; an older one not yet started is
  // replaced by it.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<std::optional<std::string>> pending_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread writer_;
};

}  // namespace tmb
