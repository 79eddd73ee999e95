#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "board/Puzzle.h"
#include "solver/Author.h"
#include "solver/Messages.h"

namespace tmb {

// Time the live check of a puzzle being edited may take: its status with the
// suggestion when it has several solutions, then the spare clues when it is unique.
// Past it the status says the question was not decided in time; 問題検査 asks again
// with more time.
inline constexpr auto kLiveStatusTime = std::chrono::seconds(2);
inline constexpr auto kLiveSpareTime = std::chrono::seconds(8);

// What the live check found out about one puzzle. It comes in two parts: the status
// (with the suggestion), then, for a unique puzzle, the spare clues.
struct LiveAnswer {
  Puzzle puzzle;
  solver::AuthorStatus status;
  // Several solutions: the change that removes the ambiguity (Undecided when none was
  // found in time).
  std::optional<solver::Suggestion> suggestion;
  // Unique: the clues that can each be taken away keeping the grade; none while they
  // are still being looked for or when the time ran out (spareLate).
  std::optional<solver::CellList> spare;
  bool spareLate = false;
  // Whether more is still to come for this puzzle (the spare clues).
  bool more = false;
};

// The live check: the puzzle being edited, examined on a thread of its own. A new
// puzzle to check cancels the check in progress and replaces any waiting one, so only
// the latest puzzle is ever answered; an answer that comes after a newer request is
// dropped. Answers arrive on the window's thread through onAnswer. No busy box, no
// modal loop: the window never waits for it.
class LiveCheck : public QObject {
  Q_OBJECT

 public:
  // The work for one puzzle: calls report with each part of the answer (the last one
  // with more false). Replaceable for tests.
  using Report = std::function<void(const LiveAnswer&)>;
  using Work =
      std::function<void(const Puzzle&, const std::atomic<bool>& cancel, const Report& report)>;

  explicit LiveCheck(QObject* parent = nullptr);
  ~LiveCheck() override;

  std::function<void(const LiveAnswer&)> onAnswer;
  Work work;

  // Checks the puzzle, cancelling the check in progress.
  void Check(const Puzzle& puzzle);
  // Cancels the check in progress; nothing more is answered.
  void Stop();
  // Whether the latest request has not had its last answer yet.
  bool Pending() const { return pending_; }
  // Runs events until the latest request had its last answer (for tests); false when
  // the time ran out first.
  bool WaitForAnswer(int milliseconds = 30000);
  // How many checks ended cancelled by a newer request or Stop (for tests).
  int Cancelled() const { return cancelled_.load(); }

 private:
  struct Request {
    std::uint64_t run = 0;
    Puzzle puzzle;
  };
  void Loop();
  void Deliver(std::uint64_t run, const LiveAnswer& answer);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Request> waiting_;
  bool quit_ = false;
  std::atomic<bool> cancel_{false};
  std::atomic<int> cancelled_{0};
  // The latest request, counted on the window's thread.
  std::uint64_t latest_ = 0;
  bool pending_ = false;
  std::thread thread_;
};

// The live check's own work: the status, the suggestion within the same limits, then
// the spare clues within their own time.
void ExamineLive(const Puzzle& puzzle, const std::atomic<bool>& cancel,
                 const LiveCheck::Report& report);

// The solver's verdict of a status, for 問題検査's box: the same answer the status
// line gives.
solver::SolveVerdict VerdictOf(const solver::AuthorStatus& status);
// The cells framed for a status: where two solutions differ, the clues that already
// allow none, or where the hardest technique was first needed.
solver::CellList FramesOf(const solver::AuthorStatus& status);

// The status line's texts, in the window's language.
QString StatusText(const solver::AuthorStatus& status);
QString SuggestionText(const solver::Suggestion& suggestion);
QString SpareText(const LiveAnswer& answer);

}  // namespace tmb
