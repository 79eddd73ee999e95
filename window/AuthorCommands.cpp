// The author's assistant's commands of the main window: the proposed clue taken, the
// spare clues taken away. The status they act on comes from the live check.
#include <chrono>

#include "solver/Author.h"
#include "window/MainWindow.h"

namespace tmb {

namespace {

// Time taking the spare clues away may take, in the busy box with its Cancel.
constexpr auto kRemoveTime = std::chrono::seconds(120);

const char* const kNothingRemoved =
    QT_TRANSLATE_NOOP("tmb::MainWindow",
                      "解がひとつだけの問題でないか，時間内に調べ終わらなかったので，"
                      "数字は消しませんでした．");

}  // namespace

void MainWindow::TakeSuggestion() {
  if (!MayRun(Command::TakeSuggestion)) return;
  // The picker may be open on another cell: it closes as after a pick.
  cluePicker_->hide();
  ClearHighlights();
  authorPanel_->TakeSuggestion();
}

void MainWindow::RemoveSpareClues() {
  if (!MayRun(Command::RemoveSpareClues)) return;
  cluePicker_->hide();
  const Puzzle puzzle = session_.board().ToPuzzle();
  StartWork(tr("消せる数字を消しています…"), [this, puzzle](const std::atomic<bool>& cancel) {
    const std::optional<Puzzle> fewer =
        solver::Minimize(puzzle, true, solver::AuthorLimits::Within(kRemoveTime, &cancel));
    return BackgroundTask::Finish([this, puzzle, fewer] {
      if (!fewer) {
        showMessage(tr(kNothingRemoved));
        return;
      }
      ClearHighlights();
      // Each clue goes as the clue picker takes one away; the status follows once.
      const AuthorPanel::Hold hold(*authorPanel_);
      for (int r = 1; r <= puzzle.rows; ++r) {
        for (int c = 1; c <= puzzle.cols; ++c) {
          if (fewer->At(r, c) == puzzle.At(r, c)) continue;
          session_.SetClue(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c),
                           fewer->At(r, c));
        }
      }
    });
  });
}

}  // namespace tmb
