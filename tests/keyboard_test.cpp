// The window by keyboard alone: the cell cursor, marks and clues by key, the pickers
// by key, the keys page, and what assistive technology reads from every control.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>

#include "ScratchFolder.h"
#include "TestSupport.h"
#include "files/PuzzleText.h"
#include "platform/FileIO.h"
#include "solver/Generator.h"
#include "solver/Solver.h"
#include "window/About.h"
#include "window/Application.h"
#include "window/KeysPage.h"
#include "window/Language.h"
#include "window/MainWindow.h"

namespace tmb {
namespace {

using enum Mark;

const char* const kSolved = "　　お　め　で　と　う　　";

class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<MainWindow>();
    form->showMessage = [this](const QString& text) { messages << text; };
    form->confirm = [](const QString&) { return true; };
    form->openDialog = [] { return QStringLiteral("Puzzle.txt"); };
    form->now = [this] { return now; };
    form->saveDialog = [](const QString&) { return QString(); };
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override { form.reset(); }

  void Open(const std::string& text) {
    WriteFileReplacing("Puzzle.txt", text);
    form->OpenFile(FileKind::Game);
  }

  // A key as the user types it: to the focused control, which the window previews.
  void Key(int key, Qt::KeyboardModifiers mods = {}) {
    QWidget* to = QApplication::focusWidget();
    QTest::keyClick(to ? to : form.get(), static_cast<Qt::Key>(key), mods);
  }

  // Tab until the control has the focus; false when the round ends first.
  bool TabTo(QWidget* control) {
    for (int i = 0; i < 60 && QApplication::focusWidget() != control; ++i) {
      Key(Qt::Key_Tab);
    }
    return QApplication::focusWidget() == control;
  }

  // Tab into the radio group, the arrows to the item, Space to choose it.
  void ChooseByKeys(RadioGroup* group, int index) {
    bool in = false;
    for (int i = 0; i < 60 && !in; ++i) {
      Key(Qt::Key_Tab);
      in = group->isAncestorOf(QApplication::focusWidget());
    }
    ASSERT_TRUE(in);
    for (int i = 0; i < group->Count() && !group->Item(index)->hasFocus(); ++i) Key(Qt::Key_Down);
    for (int i = 0; i < group->Count() && !group->Item(index)->hasFocus(); ++i) Key(Qt::Key_Up);
    ASSERT_TRUE(group->Item(index)->hasFocus());
    Key(Qt::Key_Space);
  }

  // The playing panel and Start, by Tab and Space.
  void StartByKeys() {
    ChooseByKeys(form->commands()->modeChooser(), 1);
    ASSERT_EQ(form->session().phase(), Phase::PlayPanel);
    ASSERT_TRUE(TabTo(form->commands()->button(Command::Start)));
    Key(Qt::Key_Return);
    ASSERT_EQ(form->session().mode(), kPlaying);
  }

  std::optional<CellPosition> Cursor() const { return form->keyboard()->Cursor(); }

  // Tab to the board, Enter: the cursor shows (a shown one stays).
  void ShowCursor() {
    ASSERT_TRUE(TabTo(form->boardArea()->surfaceControl()));
    if (!Cursor()) Key(Qt::Key_Return);
    ASSERT_TRUE(Cursor());
  }

  // Arrow keys to the cell.
  void CursorTo(int row, int col) {
    ASSERT_TRUE(Cursor());
    for (int i = 0; i < 200 && Cursor()->row != row; ++i)
      Key(Cursor()->row < row ? Qt::Key_Down : Qt::Key_Up);
    for (int i = 0; i < 200 && Cursor()->col != col; ++i)
      Key(Cursor()->col < col ? Qt::Key_Right : Qt::Key_Left);
    ASSERT_EQ(*Cursor(),
              (CellPosition{static_cast<std::int16_t>(row), static_cast<std::int16_t>(col)}));
  }

  QString BoardName() const {
    QAccessibleInterface* board =
        QAccessible::queryAccessibleInterface(form->boardArea()->surfaceControl());
    return board ? board->text(QAccessible::Name) : QString();
  }

  // Whether any pixel inside the cell's outline has the colour.
  bool CellShows(int row, int col, Colour colour) {
    const PixelRect r = form->boardArea()->Mapping().Square(row, col);
    const QImage& picture = form->boardArea()->surface()->Picture();
    for (int y = std::max(0, r.top + 1); y < std::min(picture.height(), r.bottom - 1); ++y)
      for (int x = std::max(0, r.left + 1); x < std::min(picture.width(), r.right - 1); ++x)
        if ((picture.pixel(x, y) & 0xFFFFFF) ==
            (qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)) & 0xFFFFFF)) {
          return true;
        }
    return false;
  }

  test::ScratchFolder folder_{"tmb-keyboard", true};
  std::unique_ptr<MainWindow> form;
  QStringList messages;
  double now = 46000.5;
};

using test::kDiamond;

// The key of each triangle: letters for two of them, the number pad for the others.
void KeyFor(Keyboard* /*unused*/, Mark mark, int& key, Qt::KeyboardModifiers& mods) {
  switch (mark) {
    case FuchiLT:
      key = Qt::Key_Q, mods = {};
      break;
    case FuchiRT:
      key = Qt::Key_9, mods = Qt::KeypadModifier;
      break;
    case FuchiLB:
      key = Qt::Key_Z, mods = {};
      break;
    default:
      key = Qt::Key_3, mods = Qt::KeypadModifier;
      break;
  }
}

// A 10 × 10 puzzle solved with keys alone: the panel and Start by Tab, the cursor by
// Enter and the arrows, every triangle by its key. The last one brings the
// congratulation, the records line and the answer file.
TEST_F(Keyboard, SolvesATenByTenPuzzleWithKeysAlone) {
  solver::GenerateOptions options;
  options.seed = 11;
  const solver::GenerateResult made = solver::Generate(options);
  ASSERT_TRUE(made.finished);
  Open(FormatPuzzleText(made.puzzle));
  ASSERT_EQ(form->session().board().rows(), 10);
  StartByKeys();
  ShowCursor();
  const std::vector<solver::Placement> triangles = solver::TrianglesOf(made.puzzle, made.solution);
  ASSERT_GE(triangles.size(), 4u);
  now += 65.0 / 86400;
  form->ClockTick();
  for (const solver::Placement& t : triangles) {
    CursorTo(t.row, t.col);
    int key = 0;
    Qt::KeyboardModifiers mods;
    KeyFor(this, ToMark(t.mark), key, mods);
    Key(key, mods);
    ASSERT_EQ(form->session().board().At(t.row, t.col).mark, ToMark(t.mark));
  }
  ASSERT_EQ(messages, QStringList{QString::fromUtf8(kSolved)});
  EXPECT_EQ(form->session().phase(), Phase::Solved);
  EXPECT_EQ(ReadWholeFile("RecTembarilox.txt").substr(0, 30), "Puzzle                      65");
  const std::string answer = ReadWholeFile("Puzzle_Kotae.txt");
  EXPECT_EQ(answer.substr(0, FormatPuzzleText(made.puzzle).size()), FormatPuzzleText(made.puzzle));
  // Marks by key are moves like any: the cursor is in neither history nor file.
  EXPECT_EQ(form->session().history().Count(), static_cast<int>(triangles.size()));
}

// Each mark key places its mark on the cursor's cell through the picker's path, the
// final check included: the last triangle brings the congratulation.
TEST_F(Keyboard, MarkKeysPlaceTheirMarks) {
  Open(kDiamond);
  StartByKeys();
  Key(Qt::Key_Q);  // the first mark key only shows the cursor, wherever the focus is
  ASSERT_TRUE(Cursor());
  EXPECT_EQ(form->session().history().Count(), 0);
  const struct {
    int row, col, key;
    Qt::KeyboardModifiers mods;
    Mark mark;
  } steps[] = {
      {2, 2, Qt::Key_7, Qt::KeypadModifier, FuchiLT},
      {2, 3, Qt::Key_E, {}, FuchiRT},
      {3, 2, Qt::Key_1, Qt::KeypadModifier, FuchiLB},
      {2, 1, Qt::Key_Space, {}, Dot},
      {2, 1, Qt::Key_Backspace, {}, Empty},
      {2, 1, Qt::Key_Period, {}, Dot},
      {2, 1, Qt::Key_Delete, {}, Empty},
      {2, 1, Qt::Key_5, Qt::KeypadModifier, Dot},
  };
  for (const auto& s : steps) {
    CursorTo(s.row, s.col);
    Key(s.key, s.mods);
    EXPECT_EQ(form->session().board().At(s.row, s.col).mark, s.mark) << s.row << " " << s.col;
  }
  ASSERT_TRUE(messages.isEmpty());
  // Ctrl or Alt with a mark key is no mark: those keys belong to the commands.
  CursorTo(3, 3);
  const std::pair<int, Qt::KeyboardModifiers> commandKeys[] = {
      {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Q, Qt::AltModifier},
      {Qt::Key_E, Qt::AltModifier},     {Qt::Key_Z, Qt::AltModifier},
      {Qt::Key_C, Qt::AltModifier},     {Qt::Key_7, Qt::AltModifier | Qt::KeypadModifier}};
  for (const auto& [key, mods] : commandKeys) {
    Key(key, mods);
    EXPECT_EQ(form->session().board().At(3, 3).mark, Empty) << key << " " << mods.toInt();
  }
  EXPECT_EQ(form->session().history().Count(), 8);
  Key(Qt::Key_C);
  ASSERT_EQ(messages, QStringList{QString::fromUtf8(kSolved)});
  EXPECT_EQ(form->session().phase(), Phase::Solved);
  // After the game no key places a mark.
  CursorTo(2, 1);
  Key(Qt::Key_Space);
  EXPECT_EQ(form->session().board().At(2, 1).mark, Dot);
  EXPECT_EQ(form->session().history().Count(), 9);
}

// A saved game whose moves finish the board is loaded unjudged; Undo of the last
// triangle is not judged either, its Redo is: the congratulation comes.
TEST_F(Keyboard, RedoOfTheLastTriangleCongratulates) {
  Open(kDiamond + "   4 9\r\n   2   2   1\r\n   2   3   4\r\n   3   2   3\r\n   3   3   2\r\n");
  form->actions()->action(Command::Continue)->trigger();
  ASSERT_EQ(form->session().mode(), kPlaying);
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form->session().board().At(3, 3).mark, Empty);
  EXPECT_TRUE(messages.isEmpty());
  QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(form->session().board().At(3, 3).mark, FuchiRB);
  EXPECT_EQ(messages, QStringList{QString::fromUtf8(kSolved)});
  EXPECT_EQ(form->session().phase(), Phase::Solved);
}

// The arrows move the view until the cursor shows; then they move the cursor, which
// the view follows by scrolling, never zooming. Escape hides it and the arrows move
// the view again. A step draws the cell left and the cell reached.
TEST_F(Keyboard, TheCursorAndTheViewFollowingIt) {
  std::string big = "  31  45\r\n";
  for (int r = 0; r < 31; ++r) big += std::string(45, '.') + "\r\n";
  Open(big);
  form->boardArea()->zoomBar()->setValue(30);
  const double x0 = form->boardArea()->viewCenterX();
  Key(Qt::Key_Right);
  EXPECT_NEAR(form->boardArea()->viewCenterX(), x0 + 2, 0.1);  // the view moved
  EXPECT_FALSE(Cursor());
  Key(Qt::Key_Return);
  ASSERT_TRUE(Cursor());
  const CellPosition start = *Cursor();
  EXPECT_TRUE(CellShows(start.row, start.col, kCursorColour));
  const double x1 = form->boardArea()->viewCenterX();
  Key(Qt::Key_Right);
  EXPECT_EQ(Cursor()->col, start.col + 1);
  EXPECT_FALSE(CellShows(start.row, start.col, kCursorColour));
  EXPECT_TRUE(CellShows(start.row, start.col + 1, kCursorColour));
  EXPECT_EQ(form->boardArea()->viewCenterX(), x1);  // still in view: no scrolling
  for (int i = 0; i < 3; ++i) Key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(Cursor()->col, 45);
  EXPECT_EQ(form->boardArea()->zoomBar()->value(), 30);
  const PixelRect seen = form->boardArea()->Mapping().Square(Cursor()->row, 45);
  EXPECT_GE(seen.left, 0);
  EXPECT_LE(seen.right, form->boardArea()->surface()->Width());
  // Ctrl moves the view while the cursor shows.
  const double y1 = form->boardArea()->viewCenterY();
  Key(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_NEAR(form->boardArea()->viewCenterY(), y1 - 2, 0.1);
  EXPECT_EQ(Cursor()->row, start.row);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Cursor());
  EXPECT_FALSE(CellShows(start.row, 45, kCursorColour));
  const double x2 = form->boardArea()->viewCenterX();
  Key(Qt::Key_Left);
  EXPECT_NEAR(form->boardArea()->viewCenterX(), x2 - 2, 0.1);
  // The cursor is the window's: a saved game knows nothing of it.
  EXPECT_EQ(form->session().PuzzleText(true).find("cursor"), std::string::npos);
}

// An open picker takes the focus and the keys: arrows and Tab move between its
// choices, Enter chooses, Escape cancels; a mouse click still opens it as before.
TEST_F(Keyboard, PickersByKeys) {
  Open(kDiamond);
  StartByKeys();
  ShowCursor();
  CursorTo(2, 2);
  Key(Qt::Key_Return);  // Enter on the cursor opens the picker there
  TrianglePicker* picker = form->trianglePicker();
  ASSERT_TRUE(picker->isVisible());
  EXPECT_EQ(picker->Cell(), (CellPosition{2, 2}));
  EXPECT_TRUE(picker->ButtonAt(0)->hasFocus());
  // The focus is seen: a ring round the focused choice.
  QWidget* ring = form->findChild<QWidget*>(QStringLiteral("FocusRing"));
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->isVisible());
  EXPECT_TRUE(ring->geometry().contains(
      QRect(picker->ButtonAt(0)->mapTo(form.get(), QPoint(0, 0)), picker->ButtonAt(0)->size())));
  // Escape is the picker's cancel, which runs the check like any choice: with no
  // triangles the white area has corners.
  Key(Qt::Key_Escape);
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(messages, QStringList{QStringLiteral("　　　ま　ち　が　っ　て　ま　す　　　")});
  EXPECT_TRUE(Cursor());  // Escape closed the picker, not the cursor
  Key(Qt::Key_Return);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_TRUE(picker->ButtonAt(4)->hasFocus());
  Key(Qt::Key_Left);
  Key(Qt::Key_Up);
  Key(Qt::Key_Tab);
  EXPECT_TRUE(picker->ButtonAt(1)->hasFocus());
  Key(Qt::Key_Left);
  Key(Qt::Key_Return);
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(form->session().board().At(2, 2).mark, FuchiLT);
  Key(Qt::Key_Down);
  // A mark key in the open picker chooses at once.
  Key(Qt::Key_Return);
  Key(Qt::Key_Z);
  EXPECT_EQ(form->session().board().At(3, 2).mark, FuchiLB);

  // The clue picker, editing.
  ASSERT_TRUE(TabTo(form->commands()->button(Command::Pause)));
  Key(Qt::Key_Space);
  ChooseByKeys(form->commands()->modeChooser(), 0);
  ASSERT_EQ(form->session().mode(), kEditing);
  ShowCursor();
  CursorTo(1, 2);
  Key(Qt::Key_Return);
  CluePicker* clues = form->cluePicker();
  ASSERT_TRUE(clues->isVisible());
  EXPECT_TRUE(clues->Item(0)->hasFocus());
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  EXPECT_FALSE(clues->isVisible());
  EXPECT_EQ(form->session().board().At(1, 2).kind, kBlack);
  EXPECT_EQ(form->session().board().At(1, 2).clue, 2);
  Key(Qt::Key_Return);
  Key(Qt::Key_Right);  // to なし
  Key(Qt::Key_Down);   // to 取消
  Key(Qt::Key_Down);   // the empty items are left out: round to ０
  Key(Qt::Key_Escape);
  EXPECT_FALSE(clues->isVisible());
  EXPECT_EQ(form->session().board().At(1, 2).clue, 2);
}

// Editing by keys: 0 to 4 clues, B and 5 black without number, W, Backspace and
// Delete white, each on the cursor's cell.
TEST_F(Keyboard, CluesByKeys) {
  ChooseByKeys(form->commands()->modeChooser(), 0);
  ShowCursor();
  const CellPosition at = *Cursor();
  const struct {
    int key;
    Kind kind;
    int clue;
  } cases[] = {{Qt::Key_0, kBlack, 0}, {Qt::Key_3, kBlack, 3},        {Qt::Key_4, kBlack, 4},
               {Qt::Key_W, kWhite, 5}, {Qt::Key_B, kBlack, 5},        {Qt::Key_Delete, kWhite, 5},
               {Qt::Key_5, kBlack, 5}, {Qt::Key_Backspace, kWhite, 5}};
  for (const auto& c : cases) {
    Key(c.key);
    const Cell& cell = form->session().board().At(at.row, at.col);
    EXPECT_EQ(cell.kind, c.kind) << c.key;
    if (c.kind == kBlack) {
      EXPECT_EQ(cell.clue, c.clue) << c.key;
    }
  }
  EXPECT_TRUE(form->session().modified());
}

// Assistive technology finds a name and a description on every control, the
// pickers' choices named by their mark and number; the board's name is the cursor's
// cell and follows it.
TEST_F(Keyboard, AccessibleNamesAndTheCursorCell) {
  Open("   3   3\r\n2..\r\n...\r\n..5\r\n");
  QStringList nameless;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                         qobject_cast<RadioGroup*>(w) || w == form->boardArea()->surfaceControl() ||
                         w == form->trianglePicker();
    if (!control) continue;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    if (a->text(QAccessible::Name).trimmed().isEmpty() ||
        a->text(QAccessible::Description).trimmed().isEmpty()) {
      nameless << w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
    }
  }
  EXPECT_TRUE(nameless.isEmpty()) << nameless.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form->trianglePicker()->ButtonAt(0))
                ->text(QAccessible::Name),
            QStringLiteral("左上の縁"));
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(form->cluePicker()->Item(2))->text(QAccessible::Name),
      QStringLiteral("柱 数字2"));

  EXPECT_EQ(BoardName(), QStringLiteral("盤面"));
  ChooseByKeys(form->commands()->modeChooser(), 1);
  ASSERT_TRUE(TabTo(form->commands()->button(Command::Start)));
  Key(Qt::Key_Space);
  ShowCursor();
  CursorTo(1, 1);
  EXPECT_EQ(BoardName(), QStringLiteral("1行 1列: 黒マス，数字 2"));
  Key(Qt::Key_Right);
  EXPECT_EQ(BoardName(), QStringLiteral("1行 2列: 空き"));
  Key(Qt::Key_Q);
  EXPECT_EQ(BoardName(), QStringLiteral("1行 2列: 左上の縁"));
  CursorTo(3, 3);
  EXPECT_EQ(BoardName(), QStringLiteral("3行 3列: 黒マス，数字なし"));
  EXPECT_EQ(QApplication::focusWidget(), form->boardArea()->surfaceControl());
  Key(Qt::Key_Escape);
  EXPECT_EQ(BoardName(), QStringLiteral("盤面"));

  // The same words in English.
  ASSERT_TRUE(InstallTranslations(Language::English));
  EXPECT_EQ(form->keyboard()->CellText({1, 1}), QStringLiteral("row 1, column 1: clue 2, black"));
  EXPECT_EQ(form->keyboard()->CellText({1, 2}),
            QStringLiteral("row 1, column 2: left-top triangle"));
  EXPECT_EQ(form->keyboard()->CellText({2, 2}), QStringLiteral("row 2, column 2: empty"));
  InstallTranslations(Language::Japanese);
}

// F1 opens the About box on the keys page, which names every key of the board and
// every command's shortcut as its action has it, in a table a screen reader reads
// cell by cell.
TEST_F(Keyboard, KeysPage) {
  QStringList keys;
  for (const KeyRow& row : KeyRows(form->QWidget::actions()))
    keys << row.keys + QLatin1Char('=') + row.what;
  const QString all = keys.join(QLatin1Char('\n'));
  for (const char* key :
       {"Q　E　Z　C", "テンキー 7　9　1　3", "Backspace", "Ctrl+Z", "Ctrl+H", "Alt+X",
        "Ctrl+ホイール", "右クリック", "Esc", "0　1　2　3　4", "Ctrl+P=印刷", "Ctrl+E=書き出し",
        "Ctrl+J=この手がかりを置く", "Ctrl+Y / Ctrl+Shift+Z=やり直す", "Ctrl+K=問題検査"}) {
    EXPECT_TRUE(all.contains(QString::fromUtf8(key))) << key;
  }
  // A shortcut given to an action later is on the page by itself.
  QAction* solution = form->actions()->action(Command::ShowSolution);
  solution->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
  bool listed = false;
  for (const KeyRow& row : KeyRows(form->QWidget::actions()))
    listed = listed || row.keys == "Ctrl+L";
  EXPECT_TRUE(listed);
  solution->setShortcut(QKeySequence());

  AboutBox box(form.get(), Language::Japanese);
  ASSERT_EQ(box.tabs()->count(), 2);
  EXPECT_EQ(box.tabs()->currentIndex(), 0);
  auto* page = qobject_cast<KeysPage*>(box.tabs()->currentWidget());
  ASSERT_NE(page, nullptr);
  QTreeWidget* table = page->table();
  EXPECT_EQ(table->accessibleName(), QString::fromUtf8("キー操作"));
  EXPECT_EQ(table->headerItem()->text(0), QString::fromUtf8("キー"));
  EXPECT_EQ(table->headerItem()->text(1), QString::fromUtf8("操作"));
  // Each group a row with its keys under it, each key and its meaning a cell.
  int cells = 0;
  for (int g = 0; g < table->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = table->topLevelItem(g);
    EXPECT_FALSE(group->text(0).isEmpty());
    for (int k = 0; k < group->childCount(); ++k) {
      EXPECT_FALSE(group->child(k)->text(0).isEmpty());
      EXPECT_FALSE(group->child(k)->text(1).isEmpty());
      ++cells;
    }
  }
  EXPECT_EQ(table->topLevelItemCount() + cells, static_cast<int>(keys.size()));
  // What a screen reader is given: the table, its headings, and each cell by its text.
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->tableInterface(), nullptr);
  EXPECT_EQ(view->tableInterface()->columnCount(), 2);
  EXPECT_EQ(view->text(QAccessible::Name), QString::fromUtf8("キー操作"));
  QAccessibleInterface* cell = view->tableInterface()->cellAt(1, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), table->topLevelItem(0)->child(0)->text(0));
}

}  // namespace
}  // namespace tmb
