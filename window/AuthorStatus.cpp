/*
 * Examines puzzles on a worker thread and turns the findings into verdicts, frames and sentences
 * for the window. Check leaves a numbered request under the mutex, Loop takes it and runs the
 * work, and Deliver queues each part of the answer back to the window's thread, where the number
 * is compared again. cancel_ is atomic because the worker reads it while the window sets it;
 * pending_ belongs to the window's thread alone. The functions at the end only read an answer and
 * keep no state.
 */
#include "window/AuthorStatus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "solver/Techniques.h"
#include "window/CoreTexts.h"

namespace tmb {

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup misses and
// gives back the Japanese source text.
QString Text(const char* text) { return QCoreApplication::translate("tmb::AuthorPanel", text); }
// A text with a count in it (%n): English says "1 cell", "2 cells".
QString Text(const char* text, std::size_t count) {
  return QCoreApplication::translate("tmb::AuthorPanel", text, nullptr, static_cast<int>(count));
}

}  // namespace

// ---------------------------------------------------------------------------
// The live check's thread

LiveCheck::LiveCheck(QObject* parent) : QObject(parent), work(ExamineLive) {
  thread_ = std::thread([this] { Loop(); });
}

LiveCheck::~LiveCheck() {
  {
    // Both flags are needed: cancel_ ends a check in progress, quit_ wakes an idle thread and ends
    // its loop. The join comes before the members go, since Loop still uses them.
    const std::lock_guard lock(mutex_);
    quit_ = true;
    waiting_.reset();
    cancel_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void LiveCheck::Check(const Puzzle& puzzle) {
  {
    const std::lock_guard lock(mutex_);
    // Answers to earlier requests no longer match the raised number in Deliver. Overwriting
    // waiting_ means that three quick edits during one check leave a single request, the third.
    ++latest_;
    waiting_ = Request{latest_, puzzle};
    cancel_ = true;
  }
  pending_ = true;
  wake_.notify_one();
}

void LiveCheck::Stop() {
  {
    const std::lock_guard lock(mutex_);
    // The raised number also drops an answer already in the event queue. Nothing is left waiting,
    // so the thread needs no waking.
    ++latest_;
    waiting_.reset();
    cancel_ = true;
  }
  pending_ = false;
}

bool LiveCheck::WaitForAnswer(int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  while (pending_ && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
  }
  QCoreApplication::processEvents();
  return !pending_;
}

void LiveCheck::Loop() {
  for (;;) {
    Request request;
    Work run;
    {
      // Taking the request and clearing cancel_ are one step under the lock. Cleared later, the
      // flag of a Check that came in between would be lost and the outdated work would run to its
      // end.
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || waiting_.has_value(); });
      if (quit_) return;
      request = std::move(*waiting_);
      waiting_.reset();
      // The request taken is the latest one: nothing cancels it yet.
      cancel_ = false;
      run = work;
    }
    const std::uint64_t number = request.run;
    // Runs without the lock, so Check and Stop need not wait for the work. Testing cancel_ saves
    // needless deliveries; the number compared in Deliver decides.
    run(request.puzzle, cancel_, [this, number](const LiveAnswer& answer) {
      if (!cancel_) Deliver(number, answer);
    });
    if (cancel_) ++cancelled_;
  }
}

void LiveCheck::Deliver(std::uint64_t run, const LiveAnswer& answer) {
  QMetaObject::invokeMethod(
      this,
      [this, run, answer] {
        // A newer request came meanwhile: this answer is for a board that is gone.
        if (run != latest_) return;
        // Cleared before the callback, so a Check made from inside onAnswer sets pending_ again
        // and it stays set.
        if (!answer.more) pending_ = false;
        if (onAnswer) onAnswer(answer);
      },
      Qt::QueuedConnection);
}

void ExamineLive(const Puzzle& puzzle, const std::atomic<bool>& cancel,
                 const LiveCheck::Report& report) {
  const solver::AuthorLimits limits = solver::AuthorLimits::Within(kLiveStatusTime, &cancel);
  LiveAnswer answer;
  answer.puzzle = puzzle;
  answer.status = solver::CheckStatus(puzzle, limits);
  if (cancel) return;
  const solver::Uniqueness uniqueness = answer.status.uniqueness;
  if (uniqueness == solver::Uniqueness::Several) {
    answer.suggestion = solver::Suggest(puzzle, answer.status, limits);
  }
  // A unique puzzle is reported twice: first with more true and no spare list, so the status need
  // not wait for that search, then with more false. The other outcomes get one report.
  answer.more = uniqueness == solver::Uniqueness::Unique;
  report(answer);
  if (!answer.more || cancel) return;
  answer.spare =
      solver::SpareClues(puzzle, true, solver::AuthorLimits::Within(kLiveSpareTime, &cancel));
  answer.spareLate = !answer.spare;
  answer.more = false;
  report(answer);
}

// ---------------------------------------------------------------------------
// What the status says

solver::SolveVerdict VerdictOf(const solver::AuthorStatus& status) {
  solver::SolveVerdict verdict;
  switch (status.uniqueness) {
    case solver::Uniqueness::Unique:
      verdict.count = solver::Count::Unique;
      break;
    case solver::Uniqueness::Several:
      verdict.count = solver::Count::Multiple;
      break;
    case solver::Uniqueness::None:
      verdict.count = solver::Count::None;
      if (status.clueSetFound) verdict.clueSet = static_cast<int>(status.clueSet.size());
      break;
    case solver::Uniqueness::Undecided:
      break;
  }
  return verdict;
}

solver::CellList FramesOf(const solver::AuthorStatus& status) {
  switch (status.uniqueness) {
    case solver::Uniqueness::Several:
      return status.differences;
    case solver::Uniqueness::None:
      return status.clueSet;
    case solver::Uniqueness::Unique:
      if (status.hardest) return {{status.hardestRow, status.hardestCol}};
      break;
    case solver::Uniqueness::Undecided:
      break;
  }
  return {};
}

QString StatusText(const solver::AuthorStatus& status) {
  switch (status.uniqueness) {
    case solver::Uniqueness::Unique: {
      if (status.level == 0 || !status.difficulty) {
        return Text(QT_TRANSLATE_NOOP("tmb::AuthorPanel",
                                      "解はひとつだけです．推理の技だけでは解けず，"
                                      "試しに置いてみる探索が要ります．"));
      }
      const QString difficulty = CoreText(std::string(solver::InfoOf(*status.difficulty).japanese));
      QString grade = Text(QT_TRANSLATE_NOOP("tmb::AuthorPanel",
                                             "解はひとつだけです．難しさ：%1（レベル %2）．"))
                          .arg(difficulty)
                          .arg(status.level);
      if (!status.hardest) return grade;
      // The arguments go into the second text before the two are joined, so its %1 starts afresh
      // and can't mix with the grade's.
      return grade + Text(QT_TRANSLATE_NOOP("tmb::AuthorPanel",
                                            "いちばん難しい技は%1で，枠のマス（%2 行 %3 列）で"
                                            "はじめて要ります．"))
                         .arg(CoreText(std::string(solver::InfoOf(*status.hardest).japanese)))
                         .arg(status.hardestRow)
                         .arg(status.hardestCol);
    }
    case solver::Uniqueness::Several:
      return Text(
          QT_TRANSLATE_N_NOOP("tmb::AuthorPanel",
                              "解が複数あります．枠で囲んだ %n マスで，二つの解が分かれます．"),
          status.differences.size());
    case solver::Uniqueness::None:
      // Asked before the set is looked at: an empty clueSet means that the black cells alone leave
      // no solution only if the set was found.
      if (!status.clueSetFound) {
        return Text(QT_TRANSLATE_NOOP("tmb::AuthorPanel",
                                      "解がありません．解をなくしている数字は，時間内に"
                                      "絞りこめませんでした．"));
      }
      if (status.clueSet.empty()) {
        return Text(QT_TRANSLATE_NOOP("tmb::AuthorPanel",
                                      "解がありません．数字がなくても，黒マスの並びだけで"
                                      "解がなくなります．"));
      }
      return Text(QT_TRANSLATE_N_NOOP("tmb::AuthorPanel",
                                      "解がありません．枠で囲んだ %n 個の数字だけで，もう解が"
                                      "なくなります．"),
                  status.clueSet.size());
    case solver::Uniqueness::Undecided:
      break;
  }
  return Text(QT_TRANSLATE_NOOP("tmb::AuthorPanel",
                                "%1 秒では決まりませんでした．問題検査でもっと長く調べられます．"))
      .arg(std::chrono::duration_cast<std::chrono::seconds>(kLiveStatusTime).count());
}

QString SuggestionText(const solver::Suggestion& suggestion) {
  switch (suggestion.kind) {
    case solver::Suggestion::Kind::Clue:
      // %3 stands twice and one arg fills both. Row 3, column 4, clue 2 and other 1 read as a 2
      // placed there, with 2 triangles round it in one solution and 1 in the other.
      return Text(
                 QT_TRANSLATE_NOOP("tmb::AuthorPanel",
                                   "提案（紫の点線の枠）：%1 行 %2 列の黒マスに数字 %3 を置きます．"
                                   "見つけた二つの解では，まわりの三角が %3 個と %4 個です．"))
          .arg(suggestion.row)
          .arg(suggestion.col)
          .arg(suggestion.clue)
          .arg(suggestion.other);
    case solver::Suggestion::Kind::NewBlack:
      // Here other is the number of cells in which the two solutions differ; it goes in as %n,
      // leaving %1 to %3 for the args.
      return Text(QT_TRANSLATE_N_NOOP("tmb::AuthorPanel",
                                      "提案（紫の点線の枠）：%1 行 %2 列を黒マスにして数字 %3 を"
                                      "置きます．二つの解を分ける黒マスがなく，二つの解は "
                                      "%n マスで違います．"),
                  static_cast<std::size_t>(suggestion.other))
          .arg(suggestion.row)
          .arg(suggestion.col)
          .arg(suggestion.clue);
    case solver::Suggestion::Kind::Unique:
    case solver::Suggestion::Kind::None:
      return {};
    case solver::Suggestion::Kind::Undecided:
      break;
  }
  return Text(QT_TRANSLATE_NOOP("tmb::AuthorPanel",
                                "解をひとつにする手がかりは，時間内に見つかりませんでした．"));
}

QString SpareText(const LiveAnswer& answer) {
  if (answer.status.uniqueness != solver::Uniqueness::Unique) return {};
  // Tested before spare, which has no value both while the search runs and when its time ran out.
  if (answer.more) {
    return Text(QT_TRANSLATE_NOOP("tmb::AuthorPanel", "消せる数字を探しています…"));
  }
  if (!answer.spare) {
    return Text(
        QT_TRANSLATE_NOOP("tmb::AuthorPanel", "消せる数字は，時間内に調べ終わりませんでした．"));
  }
  if (answer.spare->empty()) {
    return Text(QT_TRANSLATE_NOOP("tmb::AuthorPanel", "消せる数字はありません．"));
  }
  return Text(QT_TRANSLATE_N_NOOP("tmb::AuthorPanel",
                                  "緑の枠の %n 個の数字は，どれかひとつなら，解も難しさも"
                                  "変えずに消せます．"),
              answer.spare->size());
}

}  // namespace tmb
