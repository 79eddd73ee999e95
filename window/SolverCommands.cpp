// The solver's commands of the main window: checking a puzzle, hints, showing the
// solution, new puzzles from the generator and redo. The solver's work runs off the
// window's thread through the background task.
#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <memory>

#include "platform/Checked.h"
#include "solver/Author.h"
#include "solver/Generator.h"
#include "solver/Hint.h"
#include "solver/Messages.h"
#include "solver/Solver.h"
#include "solver/Techniques.h"
#include "window/AuthorStatus.h"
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
// TextOf puts the row in %1 and the column in %2.
const char* const kWrongHint = QT_TRANSLATE_NOOP(
    "tmb::MainWindow",
    "赤いマス（%1 行 %2 列）の印は，正解と合いません．次の手を打つまで赤く示します．");
const char* const kNothingToHint =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "ヒントはありません．縁はもう全部そろっています．");
const char* const kSolutionQuestion = QT_TRANSLATE_NOOP(
    "tmb::MainWindow", "解答を表示すると，このゲームの記録は残りません．表示しますか ? ");
const char* const kBoardChanged = QT_TRANSLATE_NOOP(
    "tmb::MainWindow", "調べている間に盤が変わったので，結果を使いませんでした．");
const char* const kSituationChanged = QT_TRANSLATE_NOOP(
    "tmb::MainWindow",
    "調べている間に時計が止まったか，パネルが変わったので，結果を使いませんでした．");
const char* const kGenerateQuestion = QT_TRANSLATE_NOOP(
    "tmb::MainWindow", "保存してませんが，この問題を捨てて，新しい問題を自動作成しますか ? ");
// The placeholders take the row, the column, the mark's name and the technique note, in that
// order. The note may be empty, so the sentence has to read well without it.
const char* const kMoveHint =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "枠のマス（%1 行 %2 列）には，%3が入ります．%4");
// Indexed by the third number of a Move message. Entry 0 is empty and also serves for a number
// outside 0 to 4.
const char* const kMarkNames[5] = {"", QT_TRANSLATE_NOOP("tmb::MainWindow", "左上の縁"),
                                   QT_TRANSLATE_NOOP("tmb::MainWindow", "右下の縁"),
                                   QT_TRANSLATE_NOOP("tmb::MainWindow", "左下の縁"),
                                   QT_TRANSLATE_NOOP("tmb::MainWindow", "右上の縁")};

// The context must be the one given to QT_TRANSLATE_NOOP above, or the lookup finds no translation
// and the source text is shown.
QString Translated(const char* text) {
  return QCoreApplication::translate("tmb::MainWindow", text);
}

// The technique a hint comes from, for the player to learn it: "（技：格子点）", with
// the hardest one used on the way when that was harder: "（技：格子点，その前に仮定の連鎖）".
QString TechniqueNote(int technique, int hardest) {
  // Gives null for a number outside the technique table, so that the callers below can leave out
  // what they can't name.
  const auto info = [](int t) -> const solver::TechniqueInfo* {
    if (t < 0 || t >= solver::kTechniqueCount) return nullptr;
    return &solver::kTechniques[static_cast<std::size_t>(t)];
  };
  const solver::TechniqueInfo* settled = info(technique);
  if (!settled) return QString();
  const QString name = CoreText(std::string(settled->japanese));
  const solver::TechniqueInfo* first = info(hardest);
  // The harder technique is named only when its level is strictly higher. With the settling step
  // at level 2, a hardest step at level 4 is added to the note, while another one at level 2 is
  // not.
  if (!first || first->level <= settled->level) {
    return QCoreApplication::translate("tmb::MainWindow", "（技：%1）").arg(name);
  }
  // Both names go into one arg call, which replaces the two places in a single pass, so a percent
  // sign inside the first name can't be taken for the second place.
  return QCoreApplication::translate("tmb::MainWindow", "（技：%1，その前に%2）")
      .arg(name, CoreText(std::string(first->japanese)));
}

// The window's words for a solver's message.
QString TextOf(const solver::Message& message) {
  using solver::MessageId;
  // How many numbers a message must carry depends on its id: two for WrongMark, five for Move. The
  // at() calls throw on a shorter list instead of reading past its end.
  const std::vector<int>& n = message.numbers;
  switch (message.id) {
    case MessageId::Unique:
      return Translated(kUnique);
    case MessageId::Several:
      return Translated(kSeveral);
    case MessageId::NoSolution:
      return Translated(kNone);
    case MessageId::NoSolutionClues:
      return Translated(kNoneCore);
    case MessageId::NoSolutionLayout:
      return Translated(kNoneLayout);
    case MessageId::SeveralToPlay:
      return Translated(kSeveralNoHint);
    case MessageId::NoSolutionToPlay:
      return Translated(kNoSolution);
    case MessageId::WrongMark:
      return Translated(kWrongHint).arg(n.at(0)).arg(n.at(1));
    case MessageId::Move:
      // Each arg fills the lowest-numbered place still open, so the order of the calls has to
      // follow %1 to %4.
      return Translated(kMoveHint)
          .arg(n.at(0))
          .arg(n.at(1))
          .arg(Translated(kMarkNames[n.at(2) >= 0 && n.at(2) < 5 ? n.at(2) : 0]))
          .arg(TechniqueNote(n.at(3), n.at(4)));
    case MessageId::NothingToHint:
      return Translated(kNothingToHint);
    // Leaves the switch for the shared return, which also answers an id that has no case here.
    case MessageId::Undecided:
      break;
  }
  return Translated(kUndecided);
}

// Time the solver may take for each command.
constexpr auto kCheckTime = std::chrono::seconds(60);
constexpr auto kHintTime = std::chrono::seconds(30);
// Ten minutes, against one for a check and half of one for a hint; a run that hasn't finished by
// then leaves the board as it is.
constexpr auto kGenerateTime = std::chrono::seconds(600);

using SteadyClock = std::chrono::steady_clock;

// Solving for at most limit solutions within the time, stopped by cancel.
solver::SolveOptions Within(SteadyClock::duration time, const std::atomic<bool>& cancel,
                            int limit = 2) {
  // Two solutions are enough to tell a unique puzzle from one with several, hence the default
  // limit. The deadline counts from this call, so call it on the worker right before solving. The
  // options keep only the address of cancel, which must outlive the solve.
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
  // Said on the status line: the user goes on without closing a box.
  if (session_.WhyNot(command) == Refusal::None) return true;
  // The reason is given here, so a command that gets false simply returns without a message of its
  // own.
  ExplainRefusal(command);
  return false;
}

// Every cell's kind, clue and mark, one byte each: cheap to make and to compare even
// on the largest board.
std::string MainWindow::BoardKey() const {
  // The key opens with the rows and columns, low byte first, and then takes three bytes a cell,
  // row by row. A board of 50 x 64 gives 4 + 3200 * 3 = 9604 bytes. Without the sizes in front, a
  // 2 x 8 and a 4 x 4 board with the same run of cells would compare as equal.
  const Board& b = session_.board();
  std::string key;
  key.reserve(static_cast<std::size_t>(b.rows()) * static_cast<std::size_t>(b.cols()) * 3 + 4);
  key += static_cast<char>(b.rows() & 0xFF);
  key += static_cast<char>(b.rows() >> 8);
  key += static_cast<char>(b.cols() & 0xFF);
  key += static_cast<char>(b.cols() >> 8);
  for (int r = 1; r <= b.rows(); ++r) {
    for (int c = 1; c <= b.cols(); ++c) {
      const Cell& cell = b.At(r, c);
      key += static_cast<char>(cell.kind);
      key += static_cast<char>(cell.clue);
      key += static_cast<char>(MarkCode(cell.mark));
    }
  }
  return key;
}

// Runs a command's work in the background and guards its result. The board's key and the phase are
// taken now, before the work begins. The work returns a second function, the finish, which is
// wrapped so that it runs only if both are still the same. The finish touches the session and the
// widgets, so that part belongs on the window's thread, while the work itself must keep to the
// copies it was given.
void MainWindow::StartWork(Command command, const QString& label, BackgroundTask::Work work) {
  const std::string key = BoardKey();
  const QString title = BoxTitle(command);
  // A hint or the solution arriving after Pause would be given while the clock stands.
  const Phase phase = session_.phase();
  task_->Start(
      label,
      [this, key, phase, title, work = std::move(work)](const std::atomic<bool>& cancel) {
        // The outer function does the long part and hands back the inner one; nothing of the
        // window is read or changed until that one runs.
        BackgroundTask::Finish finish = work(cancel);
        return BackgroundTask::Finish([this, key, phase, title, finish = std::move(finish)] {
          const TitledBoxes titled(*this, title);
          // Marks count as well as clues, so one move made meanwhile is enough to drop the result.
          // Just the start and the end are compared: a change that was taken back by then doesn't
          // matter.
          if (BoardKey() != key) {
            showMessage(tr(kBoardChanged));
            return;
          }
          // Tested after the board, so when both have changed the user reads about the board
          // alone.
          if (session_.phase() != phase) {
            showMessage(tr(kSituationChanged));
            return;
          }
          finish();
        });
      },
      title);
  // Read back from the task instead of set to true, so the session follows the state that Start
  // has really left.
  session_.SetWorking(task_->Busy());
}

// Answers from the author's panel when it already knows this very puzzle, and otherwise solves in
// the background. Both ways end in the same show function, so a known answer and a fresh one look
// alike.
void MainWindow::CheckPuzzle() {
  if (!MayRun(Command::CheckPuzzle)) return;
  ClearHighlights();
  const Puzzle puzzle = session_.board().ToPuzzle();
  // The answer goes with the status line's: the same status, the same frames.
  const auto show = [this](const LiveAnswer& answer) {
    // No frames is a valid outcome: SetHighlights then gets an empty list, and the view stays
    // where it is, because front() on an empty list is undefined.
    const std::vector<std::pair<int, int>> frames = FramesOf(answer.status);
    boardArea_->SetHighlights(frames);
    if (!frames.empty()) boardArea_->BringIntoView(frames.front().first, frames.front().second);
    showMessage(TextOf(solver::MessageOf(VerdictOf(answer.status), solver::Purpose::Check)));
  };
  if (const LiveAnswer* known = authorPanel_->AnswerFor(puzzle)) {
    show(*known);
    return;
  }
  StartWork(Command::CheckPuzzle, tr("解を調べています…"),
            [this, puzzle, show](const std::atomic<bool>& cancel) {
              const solver::AuthorLimits limits = solver::AuthorLimits::Within(kCheckTime, &cancel);
              LiveAnswer answer;
              answer.puzzle = puzzle;
              answer.status = solver::CheckStatus(puzzle, limits);
              // A suggestion is worked out only when the solutions differ. It runs under the same
              // limits and cancel flag as the check itself.
              if (answer.status.uniqueness == solver::Uniqueness::Several) {
                answer.suggestion = solver::Suggest(puzzle, answer.status, limits);
              }
              return BackgroundTask::Finish([this, answer, show] {
                // The panel receives the whole answer with its suggestion, while show uses the
                // status only.
                authorPanel_->Adopt(answer);
                show(answer);
              });
            });
}

void MainWindow::GiveHint() {
  if (!MayRun(Command::Hint)) return;
  ClearHighlights();
  // A copy of the board, marks included, for the worker to read while the player may go on
  // changing the session's own. Sharing it through a pointer keeps copies of the function cheap.
  auto board = std::make_shared<const Board>(session_.board());
  StartWork(
      Command::Hint, tr("ヒントを探しています…"), [this, board](const std::atomic<bool>& cancel) {
        // The hint counts the solutions first: no second solve here, and none is given for
        // a puzzle with several solutions.
        const solver::Hint hint = solver::FindHint(*board, SteadyClock::now() + kHintTime, &cancel);
        // With several solutions there is no single right mark to point at, so a verdict of
        // Multiple is turned into the refusal meant for play. Otherwise the hint itself decides
        // the message.
        const solver::Message message =
            hint.several ? solver::MessageOf(solver::SolveVerdict{solver::Count::Multiple, {}},
                                             solver::Purpose::Play)
                         : solver::MessageOf(hint);
        return BackgroundTask::Finish([this, message] {
          // Only a wrong mark and a move tell the player something about the solution, so these
          // two alone mark the game as helped. The remaining messages just show their text.
          if (message.id == solver::MessageId::WrongMark) {
            session_.MarkHelped();
            FlagWrongMark(CellPosition{static_cast<std::int16_t>(message.numbers.at(0)),
                                       static_cast<std::int16_t>(message.numbers.at(1))});
          } else if (message.id == solver::MessageId::Move) {
            session_.MarkHelped();
            boardArea_->SetHighlights({{message.numbers.at(0), message.numbers.at(1)}});
            boardArea_->BringIntoView(message.numbers.at(0), message.numbers.at(1));
          }
          showMessage(TextOf(message));
        });
      });
}

void MainWindow::ShowSolution() {
  // The permission comes first, so a refused command never asks the question. ClearHighlights
  // waits for both, and declining leaves the frames in place.
  if (!MayRun(Command::ShowSolution) || !confirm(tr(kSolutionQuestion))) return;
  ClearHighlights();
  // A mark picked while the solver runs would change the board's key and so throw the solution
  // away.
  trianglePicker_->hide();
  const Puzzle puzzle = session_.board().ToPuzzle();
  StartWork(Command::ShowSolution, tr("解を調べています…"),
            [this, puzzle](const std::atomic<bool>& cancel) {
              const solver::SolveResult result = solver::Solve(puzzle, Within(kCheckTime, cancel));
              return BackgroundTask::Finish([this, result] {
                // The first solution is shown only when the count is Unique. For another count the
                // verdict is passed on without solutions, just to choose the words.
                if (result.count() == solver::Count::Unique) {
                  session_.ShowSolution(result.solutions[0]);
                  return;
                }
                showMessage(TextOf(solver::MessageOf({result.count(), {}}, solver::Purpose::Play)));
              });
            });
}

// Up to the accepted dialog nothing is changed: a refusal, a no to the question about unsaved work
// or a cancelled dialog each return with the board as it was. The accepted request is kept and
// offered to the dialog the next time.
void MainWindow::GeneratePuzzle() {
  if (!MayRun(Command::Generate)) return;
  // A new puzzle throws the current one away: ask first when it has unsaved changes.
  if (!MayReplacePuzzle(tr(kGenerateQuestion))) return;
  const std::optional<GenerateRequest> request = generateDialog(lastRequest_);
  if (!request) return;
  lastRequest_ = *request;
  const BoardSize& size = SizeAt(request->sizeIndex);
  GeneratePuzzle(size.rows, size.cols, *request);
}

void MainWindow::GeneratePuzzle(int rows, int cols, const GenerateRequest& request) {
  // A silent test: the overload without arguments has already explained a refusal, and a direct
  // caller simply gets no new puzzle.
  if (!session_.Allowed(Command::Generate)) return;
  // The frames stay while the work runs: cancelled, the board and the author's panel
  // that names the framed cells are as they were.
  StartWork(Command::Generate, tr("問題を作っています…"),
            [this, rows, cols, request](const std::atomic<bool>& cancel) {
              solver::GenerateOptions options;
              options.rows = rows;
              options.cols = cols;
              options.seed = request.seed;
              options.symmetry = request.symmetry;
              // The request counts the difficulties from 1 and the enum from 0, so 2 becomes the
              // enum's value 1. A number outside 1 to 3 leaves the option at its default.
              if (request.difficulty >= 1 && request.difficulty <= 3) {
                options.difficulty = static_cast<solver::Difficulty>(request.difficulty - 1);
              }
              options.deadline = SteadyClock::now() + kGenerateTime;
              options.cancel = &cancel;
              const solver::GenerateResult result = solver::Generate(options);
              return BackgroundTask::Finish([this, result, request] {
                // The board, its name and the pickers are still untouched here, so a run without a
                // result needs no undoing.
                if (!result.finished) {
                  showMessage(tr(kUndecided));
                  return;
                }
                // The pickers and frames belong to cells of the old board, so they go before the
                // new puzzle arrives.
                trianglePicker_->hide();
                cluePicker_->hide();
                ClearHighlights();
                session_.NewPuzzle(result.puzzle);
                // The rows and columns came as arguments of their own, so the index serves only
                // the name and the save filter. Clamping keeps it inside the four sizes.
                const int index = std::clamp(request.sizeIndex, 0, 3);
                // Named by its size and number, so that puzzles made one after
                // another are saved to files of their own.
                session_.SetPuzzleName(GeneratedPuzzleName(kSizes[index], request.seed));
                // One more than the size's index, so size 1 selects filter 2.
                saveFilterIndex_ = index + 1;
              });
            });
}

void MainWindow::Redo() {
  // The frames describe the position before the move. Redo needs no solving and so runs at once,
  // without StartWork.
  ClearHighlights();
  session_.Redo();
}

}  // namespace tmb
