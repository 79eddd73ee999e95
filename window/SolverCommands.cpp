// The solver's commands of the main window: checking a puzzle, hints, showing the
// solution, new puzzles from the generator and redo. The solver's work runs off the
// window's thread through the background task.
#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <memory>

#include "files/PuzzleText.h"
#include "platform/Checked.h"
#include "solver/Author.h"
#include "solver/Generator.h"
#include "solver/Hint.h"
#include "solver/Solver.h"
#include "solver/Techniques.h"
#include "window/BoardSizes.h"
#include "window/CoreTexts.h"
#include "window/MainWindow.h"

namespace tmb {

namespace {

// The solver's answers.
const char* const kUnique = QT_TRANSLATE_NOOP("tmb::MainWindow", "解はひとつだけです．");
const char* const kSeveral =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "解が複数あります．枠で囲んだマスで解が分かれます．");
const char* const kNone = QT_TRANSLATE_NOOP("tmb::MainWindow", "解がありません．");
const char* const kNoneCore = QT_TRANSLATE_NOOP(
    "tmb::MainWindow", "解がありません．枠で囲んだ数字だけで，もう解がなくなります．");
const char* const kNoneLayout = QT_TRANSLATE_NOOP(
    "tmb::MainWindow", "解がありません．数字がなくても，黒マスの並びだけで解がなくなります．");
const char* const kUndecided =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "時間内に調べ終わりませんでした．");
const char* const kSeveralNoHint =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "この問題は解が複数あるので，ヒントを出せません．");
const char* const kNoSolution =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "この問題には解がありません．");
const char* const kWrongHint =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "このマスの印は，正解と合いません．");
const char* const kNothingToHint =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "ヒントはありません．縁はもう全部そろっています．");
const char* const kSolutionQuestion = QT_TRANSLATE_NOOP(
    "tmb::MainWindow", "解答を表示すると，このゲームの記録は残りません．表示しますか ? ");
const char* const kBoardChanged = QT_TRANSLATE_NOOP(
    "tmb::MainWindow", "調べている間に盤が変わったので，結果を使いませんでした．");
const char* const kOnlyWhilePlaying =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "パズル実行中で，時計が動いているときに使えます．");
const char* const kOnlyWhileEditing =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "問題編集のときに使えます．");
const char* const kMarkNames[5] = {"", QT_TRANSLATE_NOOP("tmb::MainWindow", "左上の縁"),
                                   QT_TRANSLATE_NOOP("tmb::MainWindow", "右下の縁"),
                                   QT_TRANSLATE_NOOP("tmb::MainWindow", "左下の縁"),
                                   QT_TRANSLATE_NOOP("tmb::MainWindow", "右上の縁")};

// The technique a hint comes from, for the player to learn it: "（技：格子点）".
QString TechniqueNote(const solver::Hint& hint) {
  if (!hint.technique) return QString();
  const std::string_view name = solver::InfoOf(*hint.technique).japanese;
  return QCoreApplication::translate("tmb::MainWindow", "（技：%1）")
      .arg(CoreText(std::string(name)));
}

// Time the solver may take for each command.
constexpr auto kCheckTime = std::chrono::seconds(60);
constexpr auto kHintTime = std::chrono::seconds(30);
constexpr auto kGenerateTime = std::chrono::seconds(600);
// Looking for a smallest set of clues without a solution is given up after this.
constexpr auto kCoreTime = std::chrono::seconds(3);

using SteadyClock = std::chrono::steady_clock;

// Solving for at most limit solutions within the time, stopped by cancel.
solver::SolveOptions Within(SteadyClock::duration time, const std::atomic<bool>& cancel,
                            int limit = 2) {
  solver::SolveOptions options;
  options.limit = limit;
  options.deadline = SteadyClock::now() + time;
  options.cancel = &cancel;
  return options;
}

}  // namespace

// ---------------------------------------------------------------------------
// The solver's commands

bool MainWindow::MayRun(Command command) {
  switch (session_.WhyNot(command)) {
    case Refusal::None:
      return true;
    case Refusal::NotEditing:
      showMessage(tr(kOnlyWhileEditing));
      return false;
    case Refusal::NotPlaying:
      showMessage(tr(kOnlyWhilePlaying));
      return false;
    default:
      return false;
  }
}

std::string MainWindow::BoardKey() const {
  const Board& b = session_.board();
  std::string key = FormatPuzzleText(b.ToPuzzle());
  for (int r = 1; r <= b.rows(); ++r) {
    for (int c = 1; c <= b.cols(); ++c) key += static_cast<char>('0' + MarkCode(b.At(r, c).mark));
  }
  return key;
}

void MainWindow::StartWork(const QString& label, BackgroundTask::Work work) {
  const std::string key = BoardKey();
  task_->Start(label, [this, key, work = std::move(work)](const std::atomic<bool>& cancel) {
    BackgroundTask::Finish finish = work(cancel);
    return BackgroundTask::Finish([this, key, finish = std::move(finish)] {
      if (BoardKey() != key) {
        showMessage(tr(kBoardChanged));
        return;
      }
      finish();
    });
  });
  session_.SetWorking(task_->Busy());
}

void MainWindow::CheckPuzzle() {
  if (!MayRun(Command::CheckPuzzle)) return;
  ClearHighlights();
  const Puzzle puzzle = session_.board().ToPuzzle();
  StartWork(tr("解を調べています…"), [this, puzzle](const std::atomic<bool>& cancel) {
    const solver::SolveResult result = solver::Solve(puzzle, Within(kCheckTime, cancel));
    std::vector<std::pair<int, int>> cells;
    const char* text = kUndecided;
    switch (result.count()) {
      case solver::Count::Unique:
        text = kUnique;
        break;
      case solver::Count::Multiple:
        text = kSeveral;
        cells = solver::DifferingCells(puzzle, result.solutions[0], result.solutions[1]);
        break;
      case solver::Count::None: {
        const std::optional<solver::CellList> kept =
            solver::SmallClueSet(puzzle, solver::AuthorLimits::Within(kCoreTime, &cancel));
        if (kept) cells = *kept;
        text = !kept ? kNone : kept->empty() ? kNoneLayout : kNoneCore;
        break;
      }
      case solver::Count::Unknown:
        break;
    }
    return BackgroundTask::Finish([this, cells, text] {
      boardArea_->SetHighlights(cells);
      showMessage(tr(text));
    });
  });
}

void MainWindow::GiveHint() {
  if (!MayRun(Command::Hint)) return;
  ClearHighlights();
  auto board = std::make_shared<const Board>(session_.board());
  StartWork(tr("ヒントを探しています…"), [this, board](const std::atomic<bool>& cancel) {
    const solver::SolveOptions options = Within(kHintTime, cancel);
    const SteadyClock::time_point deadline = options.deadline;
    const solver::Count count = solver::Solve(board->ToPuzzle(), options).count();
    const solver::Hint hint = count == solver::Count::Multiple
                                  ? solver::Hint{}
                                  : solver::FindHint(*board, deadline, &cancel);
    return BackgroundTask::Finish([this, count, hint] {
      const auto row = static_cast<std::int16_t>(hint.row);
      const auto col = static_cast<std::int16_t>(hint.col);
      if (count == solver::Count::Multiple) {
        showMessage(tr(kSeveralNoHint));
        return;
      }
      switch (hint.kind) {
        case solver::HintKind::Wrong:
          session_.MarkHelped();
          ShowWrongCell(row, col, kWrongHint);
          break;
        case solver::HintKind::Move:
          session_.MarkHelped();
          boardArea_->SetHighlights({{hint.row, hint.col}});
          showMessage(tr("枠のマス（%1 行 %2 列）には，%3が入ります．%4")
                          .arg(hint.row)
                          .arg(hint.col)
                          .arg(tr(kMarkNames[hint.mark < 5 ? hint.mark : 0]))
                          .arg(TechniqueNote(hint)));
          break;
        case solver::HintKind::None:
          showMessage(tr(kNothingToHint));
          break;
        case solver::HintKind::NoSolution:
          showMessage(tr(kNoSolution));
          break;
        case solver::HintKind::Unknown:
          showMessage(tr(kUndecided));
          break;
      }
    });
  });
}

void MainWindow::ShowSolution() {
  if (!MayRun(Command::ShowSolution) || !confirm(tr(kSolutionQuestion))) return;
  ClearHighlights();
  trianglePicker_->hide();
  const Puzzle puzzle = session_.board().ToPuzzle();
  StartWork(tr("解を調べています…"), [this, puzzle](const std::atomic<bool>& cancel) {
    const solver::SolveResult result = solver::Solve(puzzle, Within(kCheckTime, cancel));
    return BackgroundTask::Finish([this, result] {
      switch (result.count()) {
        case solver::Count::Unique:
          session_.ShowSolution(result.solutions[0]);
          break;
        case solver::Count::Multiple:
          showMessage(tr(kSeveralNoHint));
          break;
        case solver::Count::None:
          showMessage(tr(kNoSolution));
          break;
        case solver::Count::Unknown:
          showMessage(tr(kUndecided));
          break;
      }
    });
  });
}

void MainWindow::GeneratePuzzle() {
  if (!MayRun(Command::Generate)) return;
  // A new puzzle throws the current one away: ask first when it has unsaved changes.
  if (!MayReplacePuzzle()) return;
  const std::optional<GenerateRequest> request = generateDialog(lastRequest_);
  if (!request) return;
  lastRequest_ = *request;
  const BoardSize& size = SizeAt(request->sizeIndex);
  GeneratePuzzle(size.rows, size.cols, *request);
}

void MainWindow::GeneratePuzzle(int rows, int cols, const GenerateRequest& request) {
  if (!session_.Allowed(Command::Generate)) return;
  ClearHighlights();
  StartWork(tr("問題を作っています…"),
            [this, rows, cols, request](const std::atomic<bool>& cancel) {
              solver::GenerateOptions options;
              options.rows = rows;
              options.cols = cols;
              options.seed = request.seed;
              if (request.difficulty >= 1 && request.difficulty <= 3) {
                options.difficulty = static_cast<solver::Difficulty>(request.difficulty - 1);
              }
              options.deadline = SteadyClock::now() + kGenerateTime;
              options.cancel = &cancel;
              const solver::GenerateResult result = solver::Generate(options);
              return BackgroundTask::Finish([this, result, request] {
                if (!result.finished) {
                  showMessage(tr(kUndecided));
                  return;
                }
                trianglePicker_->hide();
                cluePicker_->hide();
                session_.NewPuzzle(result.puzzle);
                const int index = std::clamp(request.sizeIndex, 0, 3);
                session_.SetPuzzleName(NewPuzzleName(kSizes[index]));
                saveFilterIndex_ = index + 1;
              });
            });
}

void MainWindow::Redo() {
  ClearHighlights();
  session_.Redo();
}

}  // namespace tmb
