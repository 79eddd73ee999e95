// Slips of the window that its other tests let through: where the pointer goes after
// a clue is picked, and the solver's results that arrive too late to be used.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "ScratchFolder.h"
#include "TestSupport.h"
#include "platform/FileIO.h"
#include "play/SamplePuzzle.h"
#include "window/Application.h"
#include "window/ExportDialog.h"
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

// A clue put on a cell that holds a mark while the game is paused: the move leaves the
// game with a note, the counter says so, and the saved game opens to the same board.
TEST_F(WindowSlips, EditingAGameKeepsItsSavedGameWhole) {
  WriteFileReplacing("Puzzle.txt", test::PuzzleOf({"....", "....", "....", "...."}));
  form->openDialog = [] { return QStringLiteral("Puzzle.txt"); };
  form->OpenFile(FileKind::Game);
  Choose(form->commands()->modeChooser(), 1);
  QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
  for (int col : {1, 2, 4}) ClickCell(1, col, Qt::RightButton);
  QTest::mouseClick(form->commands()->button(Command::Pause), Qt::LeftButton);
  Choose(form->commands()->modeChooser(), 0);
  form->CluePicked(CellPosition{1, 1}, 2);
  EXPECT_TRUE(form->sideNotes()->statusLine()->text().contains(QStringLiteral("(1手)")))
      << form->sideNotes()->statusLine()->text().toStdString();
  Choose(form->commands()->modeChooser(), 1);
  EXPECT_EQ(form->commands()->moveCounter()->text(), QStringLiteral("2手"));
  form->saveDialog = [](const QString&) { return QStringLiteral("Game_.txt"); };
  QTest::mouseClick(form->commands()->button(Command::SaveGame), Qt::LeftButton);
  Session reread;
  EXPECT_TRUE(reread.LoadFile("Game_.txt", true).empty());
  EXPECT_EQ(reread.PuzzleText(true), form->session().PuzzleText(true));
  EXPECT_EQ(reread.board().At(1, 2).mark, Dot);
  EXPECT_EQ(reread.board().At(1, 1).clue, 2);
}

// A puzzle opened while a game is paused ends that game: 続行 is not offered for it, and
// the clock stays at 0 until 開始.
TEST_F(WindowSlips, ContinueIsNotOfferedForAPuzzleOpenedWhilePaused) {
  StartSample();
  const Board& board = form->session().board();
  int col = 1;
  while (board.At(1, col).kind != kWhite) ++col;
  ClickCell(1, col, Qt::RightButton);
  QTest::mouseClick(form->commands()->button(Command::Pause), Qt::LeftButton);
  ASSERT_TRUE(form->commands()->button(Command::Continue)->isEnabled());
  WriteFileReplacing("Other.txt", test::PuzzleOf({"....", "....", "....", "...."}));
  form->openDialog = [] { return QStringLiteral("Other.txt"); };
  form->OpenFile(FileKind::Game);
  EXPECT_FALSE(form->commands()->button(Command::Continue)->isEnabled());
  EXPECT_TRUE(form->commands()->button(Command::Start)->isEnabled());
  EXPECT_FALSE(form->session().clock().Running());
}

// A greyed command says why on its button: 開く while the clock runs.
TEST_F(WindowSlips, AGreyedButtonSaysWhy) {
  StartSample();
  QPushButton* open = form->commands()->button(Command::OpenGame);
  ASSERT_FALSE(open->isEnabled());
  EXPECT_TRUE(open->toolTip().contains(QStringLiteral("時計が動いている間は使えません")))
      << open->toolTip().toStdString();
  QTest::mouseClick(form->commands()->button(Command::Pause), Qt::LeftButton);
  EXPECT_TRUE(open->isEnabled());
  EXPECT_TRUE(open->toolTip().isEmpty()) << open->toolTip().toStdString();
}

// The board's tooltip names the keys of the panel chosen.
TEST_F(WindowSlips, TheBoardsTooltipNamesTheKeysOfItsPanel) {
  QWidget* board = form->boardArea()->surfaceControl();
  Choose(form->commands()->modeChooser(), 0);
  EXPECT_TRUE(board->toolTip().contains(QStringLiteral("0〜4で数字")))
      << board->toolTip().toStdString();
  EXPECT_FALSE(board->toolTip().contains(QStringLiteral("Q E Z C")));
  StartSample();
  EXPECT_TRUE(board->toolTip().contains(QStringLiteral("Q E Z Cで縁")));
}

// A cell already in sight is not scrolled to; one out of sight is brought in.
TEST_F(WindowSlips, OnlyACellOutOfSightIsScrolledTo) {
  std::string big = "  31  45\r\n";
  for (int r = 0; r < 31; ++r) big += std::string(45, '.') + "\r\n";
  WriteFileReplacing("Big.txt", big);
  form->openDialog = [] { return QStringLiteral("Big.txt"); };
  form->OpenFile(FileKind::Puzzle);
  BoardArea* area = form->boardArea();
  area->zoomBar()->setValue(30);
  area->ScrollViewTo(0, 0);
  const CellMapping mapping = area->Mapping();
  const int w = area->surface()->Width(), h = area->surface()->Height();
  // The seen cell nearest the view's top-left corner: whole, but next to the edge.
  int row = 1, col = 1;
  while (mapping.Square(row, 1).top < 0) ++row;
  while (mapping.Square(row, col).left < 0) ++col;
  ASSERT_LT(mapping.Square(row, col).right, w);
  ASSERT_LT(mapping.Square(row, col).bottom, h);
  const double x = area->viewCenterX(), y = area->viewCenterY();
  area->BringIntoView(row, col);
  EXPECT_EQ(area->viewCenterX(), x);
  EXPECT_EQ(area->viewCenterY(), y);
  area->BringIntoView(1, 1);
  EXPECT_NE(area->viewCenterX(), x);
  const PixelRect seen = area->Mapping().Square(1, 1);
  EXPECT_GE(seen.left, 0);
  EXPECT_GE(seen.top, 0);
}

// Tab runs down the column in the order it is laid out, the colour chooser included,
// and the ring it shows goes at the next mouse press.
TEST_F(WindowSlips, TabRunsDownTheColumnAndTheRingGoesWithTheMouse) {
  form->activateWindow();
  Choose(form->commands()->modeChooser(), 0);
  QList<QWidget*> reached;
  form->boardArea()->surfaceControl()->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 40 && !reached.contains(form->focusWidget()); ++i) {
    reached << form->focusWidget();
    QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
  }
  const auto at = [&](QWidget* w) { return reached.indexOf(w); };
  QComboBox* colours = form->sideNotes()->paletteChooser();
  ASSERT_GE(at(colours), 0);
  QWidget* open = form->commands()->button(Command::OpenPuzzle);
  QWidget* check = form->solverTools()->button(Command::CheckPuzzle);
  QWidget* rules = form->commands()->rulesButton();
  QWidget* close = form->commands()->closeButton();
  ASSERT_GE(at(open), 0);
  EXPECT_LT(at(open), at(check));
  EXPECT_LT(at(check), at(colours));
  EXPECT_LT(at(colours), at(rules));
  EXPECT_LT(at(rules), at(close));

  QWidget* ring = form->findChild<QWidget*>(QStringLiteral("FocusRing"));
  ASSERT_NE(ring, nullptr);
  open->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(ring->isVisible());
  ClickCell(2, 2);
  EXPECT_FALSE(ring->isVisible());
}

// A window lower than the command column: the column scrolls, and its last control can
// be brought into sight.
TEST_F(WindowSlips, ALowWindowScrollsTheColumn) {
  StartSample();
  form->resize(900, 360);
  QCoreApplication::processEvents();
  QScrollArea* scroller = form->commandScroller();
  ASSERT_TRUE(QTest::qWaitFor([&] { return scroller->verticalScrollBar()->isVisible(); }, 5000));
  EXPECT_GE(scroller->width(), CommandColumn::kWidth + scroller->verticalScrollBar()->width());
  QWidget* close = form->commands()->closeButton();
  scroller->ensureWidgetVisible(close);
  const QPoint bottom = close->mapTo(scroller->viewport(), QPoint(0, close->height()));
  EXPECT_LE(bottom.y(), scroller->viewport()->height());
  form->resize(900, 1000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !scroller->verticalScrollBar()->isVisible(); }, 5000));
  EXPECT_EQ(scroller->width(), CommandColumn::kWidth);
}

// The file field of 書き出し is named for assistive technology by its label.
TEST_F(WindowSlips, TheExportFileFieldHasAName) {
  ExportDialog dialog(form.get(), ExportRequest{});
  EXPECT_EQ(dialog.pathEdit()->accessibleName(), QStringLiteral("ファイル"));
}

// The clue picker's three items without a caption say what they do and are passed by
// the focus; the captioned ones keep their names.
TEST_F(WindowSlips, TheCluePickersEmptyItemsSayWhatTheyDo) {
  CluePicker* picker = form->cluePicker();
  ASSERT_EQ(picker->Count(), 10);
  for (int i = 0; i < picker->Count(); ++i) {
    SCOPED_TRACE(i);
    QRadioButton* item = picker->Item(i);
    EXPECT_FALSE(item->accessibleName().isEmpty());
    if (item->text().isEmpty()) {
      EXPECT_EQ(item->toolTip(), QStringLiteral("マスを変えずに閉じます"));
      EXPECT_EQ(item->focusPolicy(), Qt::NoFocus);
    } else {
      EXPECT_NE(item->focusPolicy(), Qt::NoFocus);
    }
  }
}

}  // namespace
}  // namespace tmb
