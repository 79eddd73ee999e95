// Slips of the window that its other tests let through: where the pointer goes after
// a clue is picked, and the solver's results that arrive too late to be used.
#include <gtest/gtest.h>

#include <QCursor>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "ScratchFolder.h"
#include "platform/FileIO.h"
#include "play/SamplePuzzle.h"
#include "window/Application.h"
#include "window/MainWindow.h"
#include "window/SideNotes.h"
#include "window/StatusLine.h"

namespace tmb {
namespace {

using enum Mark;

const QString kBoardChanged =
    QStringLiteral("調べている間に盤が変わったので，結果を使いませんでした．");
const QString kSituationChanged = QStringLiteral(
    "調べている間に時計が止まったか，パネルが変わったので，結果を使いませんでした．");
const QString kOnlyWhilePlaying =
    QStringLiteral("パズル実行中で，時計が動いているときに使えます．");

class WindowSlips : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<MainWindow>();
    form->showMessage = [this](const QString& text) { messages << text; };
    form->confirm = [](const QString&) { return true; };
    form->now = [] { return 46000.5; };
    form->setWindowState(Qt::WindowNoState);
    form->resize(900, 600);
    form->show();
    QCoreApplication::processEvents();
  }

  void Choose(RadioGroup* group, int index) {
    QRadioButton* item = group->Item(index);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
  }

  void ClickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    const PixelPoint p = form->boardArea()->Mapping().Centre(row, col);
    QTest::mouseClick(form->boardArea()->surfaceControl(), button, {}, QPoint(p.x, p.y));
  }

  // The sample puzzle (one solution) opened as a game and started.
  void StartSample() {
    WriteFileReplacing("Puzzle.txt", kSamplePuzzle);
    form->openDialog = [] { return QStringLiteral("Puzzle.txt"); };
    form->OpenFile(FileKind::Game);
    Choose(form->commands()->modeChooser(), 1);
    QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
    messages.clear();
  }

  test::ScratchFolder folder_{"tmb-slips", true};
  std::unique_ptr<MainWindow> form;
  QStringList messages;
};

// After a clue is picked the pointer stands in the middle of the next cell on the
// right, so the next clue is one click away: not one cell further, nor on the cell
// just set. The mapping is at a zoom and scroll where a cell is many pixels wide.
TEST_F(WindowSlips, ThePointerJumpsToTheNextCellAfterAClue) {
  Choose(form->commands()->modeChooser(), 0);
  form->SizeChosen(0);  // 10 x 10
  const struct { int row, col; } cells[] = {{1, 1}, {4, 5}, {10, 2}};
  for (const auto& cell : cells) {
    ClickCell(cell.row, cell.col);
    ASSERT_TRUE(form->cluePicker()->isVisible());
    Choose(form->cluePicker(), 2);
    ASSERT_EQ(form->session().board().At(cell.row, cell.col).clue, 2);
    const CellMapping mapping = form->boardArea()->Mapping();
    const QPoint at = form->boardArea()->surfaceControl()->mapFromGlobal(QCursor::pos());
    const PixelPoint centre = mapping.Centre(cell.row, cell.col + 1);
    EXPECT_NEAR(at.x(), centre.x, 1) << cell.row << " " << cell.col;
    EXPECT_NEAR(at.y(), centre.y, 1) << cell.row << " " << cell.col;
    const std::optional<CellPosition> under = mapping.CellAt(at.x(), at.y());
    ASSERT_TRUE(under.has_value());
    EXPECT_EQ(under->row, cell.row);
    EXPECT_EQ(under->col, cell.col + 1);
  }
}

// A hint worked out for the board before a move is not shown after it: the board's
// marks count, not only its clues. And a hint is never given while the clock stands:
// not when asked for, and not when Pause came while it was being worked out.
TEST_F(WindowSlips, AHintForAnotherBoardOrAStoppedClockIsNotGiven) {
  StartSample();
  const Board& board = form->session().board();
  int row = 1, col = 1;
  while (board.At(row, col).kind != kWhite) ++col;
  form->GiveHint();
  ClickCell(row, col, Qt::RightButton);  // a dot before the hint's result arrives
  ASSERT_EQ(board.At(row, col).mark, Dot);
  form->task().WaitForResult();
  EXPECT_EQ(messages, QStringList{kBoardChanged});
  EXPECT_FALSE(form->session().helped());
  EXPECT_FALSE(form->boardArea()->HasHighlights());

  messages.clear();
  form->GiveHint();
  QTest::mouseClick(form->commands()->button(Command::Pause), Qt::LeftButton);
  form->task().WaitForResult();
  EXPECT_EQ(messages, QStringList{kSituationChanged});
  EXPECT_FALSE(form->session().helped());
  EXPECT_FALSE(form->boardArea()->HasHighlights());

  messages.clear();
  form->GiveHint();
  EXPECT_FALSE(form->task().Busy());
  // Refused while the clock stands: said on the status line, no box.
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(form->sideNotes()->statusLine()->text().contains(kOnlyWhilePlaying));
  EXPECT_FALSE(form->session().helped());

  // Going on, the same hint is given as usual.
  QTest::mouseClick(form->commands()->button(Command::Continue), Qt::LeftButton);
  form->GiveHint();
  form->task().WaitForResult();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(form->session().helped()) << messages[0].toStdString();
  EXPECT_TRUE(form->boardArea()->HasHighlights());
}

// A note on the status line goes after its time, and a new note starts the time again.
TEST_F(WindowSlips, AStatusNoteClearsAfterItsLifetime) {
  StatusLine* status = form->sideNotes()->statusLine();
  EXPECT_EQ(status->noteLifetime(), StatusLine::kNoteMilliseconds);
  status->SetNoteLifetime(50);
  form->PanelChosen(1);
  QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);  // refused: said there
  ASSERT_TRUE(status->text().contains(kOnlyWhilePlaying));
  EXPECT_TRUE(QTest::qWaitFor([&] { return status->text().isEmpty(); }, 5000));
}

}  // namespace
}  // namespace tmb
