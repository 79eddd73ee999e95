// The main window's answers that the user can act on: why a command can't run now,
// said on the status line without a box; the wrong mark a hint found, flagged red and
// brought into view until the next move; the short titles of the window's boxes.
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>

#include "window/CoreTexts.h"
#include "window/MainWindow.h"
#include "window/StatusLine.h"

namespace tmb {

namespace {

// The command's name, its key and why it can't run: "ヒント (Ctrl+H)：…".
const char* const kRefusedKey = QT_TRANSLATE_NOOP("tmb::MainWindow", "%1 (%2)：%3");
const char* const kRefused = QT_TRANSLATE_NOOP("tmb::MainWindow", "%1：%2");

// Why the command can't run, in the window's language.
QString ReasonText(Refusal refusal) { return MessageText(Message(ReasonOf(refusal))); }

}  // namespace

void MainWindow::ExplainRefusal(Command command) {
  const Refusal why = session_.WhyNot(command);
  // While the solver works its busy box says enough.
  if (why == Refusal::None || why == Refusal::Busy) return;
  const QAction* action = actions_->action(command);
  const QString reason = ReasonText(why);
  sideNotes_->statusLine()->Note(action ? tr(kRefused).arg(action->text(), reason) : reason);
}

QString MainWindow::RefusalText(Command command) const {
  const Refusal why = session_.WhyNot(command);
  return why == Refusal::None ? QString() : ReasonText(why);
}

bool MainWindow::ExplainRefusedKey(const QKeyEvent& key) {
  if (key.isAutoRepeat() || key.modifiers() == Qt::NoModifier) return false;
  const QKeySequence pressed(key.keyCombination());
  for (int i = 0; i < kCommandCount; ++i) {
    const auto command = static_cast<Command>(i);
    const QAction* action = actions_->action(command);
    if (!action || action->isEnabled()) continue;
    for (const QKeySequence& keys : action->shortcuts()) {
      if (keys.matches(pressed) != QKeySequence::ExactMatch) continue;
      const Refusal why = session_.WhyNot(command);
      if (why == Refusal::None) return false;
      sideNotes_->statusLine()->Note(
          tr(kRefusedKey)
              .arg(action->text(), keys.toString(QKeySequence::NativeText), ReasonText(why)));
      return true;
    }
  }
  return false;
}

void MainWindow::FlagWrongMark(CellPosition cell) {
  const Board& board = session_.board();
  if (cell.row < 1 || cell.row > board.rows() || cell.col < 1 || cell.col > board.cols()) {
    throw RangeError();
  }
  flaggedMark_ = cell;
  flaggedAtMove_ = session_.history().Count();
  boardArea_->FlagCell(cell);
  boardArea_->BringIntoView(cell.row, cell.col);
}

void MainWindow::FollowMoves() {
  if (flaggedMark_ && session_.history().Count() != flaggedAtMove_) {
    flaggedMark_.reset();
    boardArea_->FlagCell(std::nullopt);
  }
}

void MainWindow::ClearHighlights() {
  boardArea_->SetHighlights({});
  if (flaggedMark_) {
    flaggedMark_.reset();
    boardArea_->FlagCell(std::nullopt);
  }
}

QString MainWindow::BoxTitle(Command command) const {
  const QAction* action = actions_ ? actions_->action(command) : nullptr;
  return action ? action->text() : QStringLiteral("Tembarilox");
}

MainWindow::TitledBoxes::TitledBoxes(MainWindow& window, const QString& title)
    : window_(window), before_(window.boxTitle_) {
  window_.boxTitle_ = title;
}

MainWindow::TitledBoxes::~TitledBoxes() { window_.boxTitle_ = before_; }

}  // namespace tmb
