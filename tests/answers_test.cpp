// Answers the player can act on: a hint's wrong mark flagged, named and kept until the
// next move; hinted and flagged cells brought into view; frames in a colour no clue
// uses in every palette; generated puzzles proposed under names of their own; refused
// keys explained on the status line; the chosen palette remembered.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <set>

#include "ScratchFolder.h"
#include "TestSupport.h"
#include "files/PuzzleText.h"
#include "platform/FileIO.h"
#include "play/SamplePuzzle.h"
#include "solver/Solver.h"
#include "window/Application.h"
#include "window/BoardSizes.h"
#include "window/GenerateDialog.h"
#include "window/MainWindow.h"
#include "window/StatusLine.h"

namespace tmb {
namespace {

constexpr int kSide = 252;
constexpr int kTile = 17;  // the start-up sample's size

// The largest board: copies of the start-up sample apart by black cells without a
// clue; it has one solution, the sample's in every copy.
std::string LargestBoard() {
  const Puzzle tile = ParsePuzzleText(kSamplePuzzle, false).puzzle;
  std::vector<std::string> lines(kSide, std::string(kSide, '5'));
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) {
      const int tr = r % (kTile + 1), tc = c % (kTile + 1);
      if (tr == kTile || tc == kTile) continue;
      const std::uint8_t cell = tile.At(tr + 1, tc + 1);
      lines[r][c] = cell == kWhiteCell ? '.' : static_cast<char>('0' + cell);
    }
  }
  return test::PuzzleOf(lines);
}

// Whether the window holds the keyboard, the one the window's shortcuts go to, once
// what is on its way to it has arrived (the window system's activations come queued).
bool HoldsKeyboard(QWidget* window) {
  QCoreApplication::processEvents();
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 60000);
}

QRgb ToQRgb(Colour c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)) & 0xFFFFFFu; }

class Answers : public ::testing::Test {
 protected:
  void SetUp() override {
    RememberPalette(kDefaultPalette);
    form = MakeWindow();
  }
  void TearDown() override {
    form->confirm = [](const QString&) { return true; };
    form.reset();
    RememberPalette(kDefaultPalette);
  }

  std::unique_ptr<MainWindow> MakeWindow() {
    auto window = std::make_unique<MainWindow>();
    window->showMessage = [this](const QString& text) { messages << text; };
    window->confirm = [this](const QString& text) {
      questions << text;
      return answer;
    };
    window->openDialog = [this] { return openPath; };
    window->saveDialog = [this](const QString& preset) {
      presets << preset;
      return QString();
    };
    window->setWindowState(Qt::WindowNoState);
    window->resize(1000, 700);
    window->show();
    QCoreApplication::processEvents();
    return window;
  }

  void Load(const std::string& text, FileKind kind = FileKind::Game) {
    WriteFileReplacing("Puzzle.txt", text);
    openPath = QStringLiteral("Puzzle.txt");
    form->OpenFile(kind);
  }

  void Play() {
    form->PanelChosen(1);
    form->commands()->modeChooser()->SetItemIndex(1);
    form->actions()->action(Command::Start)->trigger();
    ASSERT_TRUE(form->session().clock().Running());
  }

  void ClickCell(int row, int col, Qt::MouseButton button) {
    const PixelPoint p = form->boardArea()->Mapping().Centre(row, col);
    QTest::mouseClick(form->boardArea()->surfaceControl(), button, {},
                      form->boardArea()->ToWidget(p));
  }

  // Ctrl+H goes to the window that holds the keyboard: after a hint that took long
  // enough for the busy box to show, the box must have handed it back.
  void Hint() {
    ASSERT_TRUE(HoldsKeyboard(form.get()));
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(form->task().Busy()) << "Ctrl+H started no hint";
    form->task().WaitForResult();
  }

  // The pixel just inside the cell's upper-left corner: the cell's fill, or its frame.
  QRgb Corner(int row, int col) const {
    const PixelRect r = form->boardArea()->Mapping().Square(row, col);
    return form->boardArea()->surface()->Picture().pixel(r.left + 1, r.top + 1) & 0xFFFFFFu;
  }

  // Whether the whole cell is on the surface.
  bool InView(int row, int col) const {
    const PixelRect r = form->boardArea()->Mapping().Square(row, col);
    const BoardSurface& s = *form->boardArea()->surface();
    return r.left >= 0 && r.top >= 0 && r.right <= s.Width() && r.bottom <= s.Height();
  }

  test::ScratchFolder folder_{"tmb-answers", true};
  std::unique_ptr<MainWindow> form;
  QStringList messages, questions, presets;
  bool answer = true;
  QString openPath;
};

// The first cell, row by row, where the sample's solution has a triangle.
CellPosition FirstTriangleOfTheSample() {
  const Puzzle puzzle = ParsePuzzleText(kSamplePuzzle, false).puzzle;
  const solver::Solution solution = solver::Solve(puzzle, 2).solutions.at(0);
  for (int k = 0; k < kTile * kTile; ++k) {
    if (IsTriangle(ToMark(solution[static_cast<std::size_t>(k)]))) {
      return {static_cast<std::int16_t>(k / kTile + 1), static_cast<std::int16_t>(k % kTile + 1)};
    }
  }
  return {};
}

// A dot where the solution has a triangle: the hint flags it red, names its row and
// column, and the flag stays after the box is closed, until the next move.
TEST_F(Answers, WrongDotIsFlaggedNamedAndKeptUntilTheNextMove) {
  Load(kSamplePuzzle);
  Play();
  const CellPosition wrong = FirstTriangleOfTheSample();
  ClickCell(wrong.row, wrong.col, Qt::RightButton);
  ASSERT_EQ(form->session().board().At(wrong.row, wrong.col).mark, Mark::Dot);
  const QRgb dot = Corner(wrong.row, wrong.col);
  ASSERT_EQ(dot, ToQRgb(kDotColour));
  QRgb whileShown = 0;
  form->showMessage = [&](const QString& text) {
    messages << text;
    whileShown = Corner(wrong.row, wrong.col);
  };
  Hint();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("（%1 行 %2 列）").arg(wrong.row).arg(wrong.col)))
      << messages[0].toStdString();
  EXPECT_EQ(whileShown, 0xFF0000u);
  EXPECT_EQ(Corner(wrong.row, wrong.col), 0xFF0000u);  // the box is closed: still flagged
  EXPECT_EQ(form->flaggedMark(), std::optional(wrong));
  // The next move, anywhere, takes the flag away.
  for (int col = 1; col <= kTile; ++col) {
    if (col == wrong.col || form->session().board().At(wrong.row, col).kind != kWhite) continue;
    ClickCell(wrong.row, col, Qt::RightButton);
    break;
  }
  EXPECT_EQ(form->flaggedMark(), std::nullopt);
  EXPECT_EQ(Corner(wrong.row, wrong.col), dot);
}

// On the largest board a hinted cell and a flagged one are scrolled into view, the
// zoom kept as it was.
TEST_F(Answers, HintedAndFlaggedCellsComeIntoView) {
  Load(LargestBoard());
  Play();
  BoardArea* area = form->boardArea();
  area->zoomBar()->setValue(20);
  area->ScrollViewTo(kSide, kSide);  // the lower right corner
  Hint();
  ASSERT_EQ(messages.size(), 1);
  ASSERT_TRUE(messages[0].contains(QStringLiteral("の縁が入ります"))) << messages[0].toStdString();
  ASSERT_TRUE(area->HasHighlights());
  const QStringList words =
      messages[0].split(QRegularExpression(QStringLiteral("[（ 行列]+")), Qt::SkipEmptyParts);
  const int row = words.at(1).toInt(), col = words.at(2).toInt();
  EXPECT_LT(row, kTile);
  EXPECT_TRUE(InView(row, col));
  EXPECT_EQ(Corner(row, col), ToQRgb(kHighlightColour));
  EXPECT_EQ(area->zoomBar()->value(), 20);

  // A wrong dot in the last copy, the view at the upper left corner.
  const CellPosition t = FirstTriangleOfTheSample();
  const int offset = (kSide / (kTile + 1) - 1) * (kTile + 1);
  const CellPosition wrong{static_cast<std::int16_t>(offset + t.row),
                           static_cast<std::int16_t>(offset + t.col)};
  area->BringIntoView(wrong.row, wrong.col);
  ClickCell(wrong.row, wrong.col, Qt::RightButton);
  ASSERT_EQ(form->session().board().At(wrong.row, wrong.col).mark, Mark::Dot);
  area->ScrollViewTo(-kSide, -kSide);
  ASSERT_FALSE(InView(wrong.row, wrong.col));
  messages.clear();
  Hint();
  EXPECT_EQ(form->flaggedMark(), std::optional(wrong));
  EXPECT_TRUE(InView(wrong.row, wrong.col));
  EXPECT_EQ(Corner(wrong.row, wrong.col), 0xFF0000u);
  EXPECT_EQ(area->zoomBar()->value(), 20);
}

double Lightness(Colour c) { return 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c); }

// Frames, the flag and the cursor never take a clue's colour, in any palette; the
// palettes other than the default tell a clue's states apart by lightness and mark a
// met clue by shape as well.
TEST(Palettes, FramesAndStatesStandApart) {
  for (const Palette& p : kPalettes) {
    const std::string name(p.key);
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_NE(p.highlight, p.clue[i]) << name << " clue " << i;
      EXPECT_NE(p.cursor, p.clue[i]) << name << " clue " << i;
    }
    EXPECT_NE(p.highlight, p.cursor) << name;
    EXPECT_NE(p.highlight, p.flagged) << name;
    const std::set<Colour> cells{p.empty, p.settled, p.dot, p.flagged, p.triangle};
    EXPECT_EQ(cells.size(), 5u) << name << ": a cell's states share a colour";
    if (&p == &kDefaultPalette) continue;
    EXPECT_TRUE(p.markMetClues) << name;
    for (std::size_t i = 0; i < 5; ++i) {
      for (std::size_t j = i + 1; j < 5; ++j) {
        EXPECT_GE(std::abs(Lightness(p.clue[i]) - Lightness(p.clue[j])), 25.0)
            << name << ": clues " << i << " and " << j;
      }
    }
  }
  // The default colours are the board's own, the frame apart.
  EXPECT_EQ(kDefaultPalette.clue,
            (std::array<Colour, 6>{clWhite, clLime, clFuchsia, clAqua, clYellow, clBlack}));
  EXPECT_FALSE(kDefaultPalette.markMetClues);
  EXPECT_EQ(&PaletteOf("no such palette"), &kDefaultPalette);
}

// 自動作成's puzzle is proposed for saving under its size's letter and its number; the
// question on unsaved work says what will happen; the dialog starts on the chosen size.
TEST_F(Answers, GeneratedPuzzleIsProposedUnderItsOwnName) {
  form->PanelChosen(0);
  GenerateRequest asked;
  asked.sizeIndex = 1;
  asked.seed = 42;
  form->generateDialog = [&](const GenerateRequest&) { return std::optional(asked); };
  QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier);
  form->task().WaitForResult();
  ASSERT_EQ(form->session().board().rows(), 17);
  form->actions()->action(Command::SavePuzzle)->trigger();
  EXPECT_EQ(presets, QStringList{QStringLiteral("TembariloxG42")});
  EXPECT_EQ(GeneratedPuzzleName(kSizes[0], 7), "Tembarilox7");

  ASSERT_TRUE(form->session().modified());
  answer = false;
  QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier);
  ASSERT_EQ(questions.size(), 1);
  EXPECT_TRUE(questions[0].contains(QStringLiteral("自動作成しますか")))
      << questions[0].toStdString();
  EXPECT_FALSE(form->task().Busy());

  for (int size = 0; size < 4; ++size) {
    GenerateRequest preset;
    preset.sizeIndex = size;
    GenerateDialog dialog(form.get(), preset);
    dialog.show();
    QCoreApplication::processEvents();
    auto* focused = qobject_cast<QRadioButton*>(dialog.focusWidget());
    ASSERT_NE(focused, nullptr) << size;
    EXPECT_TRUE(focused->isChecked()) << size;
    EXPECT_EQ(focused->text(), SizeCaptions().at(size));
  }
}

// A command's key where the command can't run says why on the status line; no box.
TEST_F(Answers, RefusedKeysSayWhyOnTheStatusLine) {
  const struct {
    int panel;
    Qt::Key key;
    const char* said;
  } cases[] = {
      {1, Qt::Key_H, "ヒント (Ctrl+H)：パズル実行中で，時計が動いているときに使えます．"},
      {1, Qt::Key_K, "問題検査 (Ctrl+K)：問題編集のときに使えます．"},
      {1, Qt::Key_G, "自動作成 (Ctrl+G)：問題編集のときに使えます．"},
      {0, Qt::Key_H, "ヒント (Ctrl+H)：パズル実行中で，時計が動いているときに使えます．"},
      {1, Qt::Key_Y, "やり直す (Ctrl+Y)：パズル実行中で，時計が動いているときに使えます．"},
  };
  StatusLine* status = form->sideNotes()->statusLine();
  EXPECT_TRUE(status->isVisible());
  for (const auto& c : cases) {
    form->PanelChosen(c.panel);
    status->clear();
    QTest::keyClick(form.get(), c.key, Qt::ControlModifier);
    EXPECT_EQ(status->text(), QString::fromUtf8(c.said));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(form->task().Busy());
  }
  // A key that works says nothing there.
  form->PanelChosen(0);
  status->clear();
  form->generateDialog = [](const GenerateRequest&) { return std::optional<GenerateRequest>(); };
  QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(status->text().isEmpty());
}

// The palette chosen draws the board at once and is the one of the next start.
TEST_F(Answers, ChosenPaletteIsRemembered) {
  const BoardSurface& surface = *form->boardArea()->surface();
  EXPECT_EQ(form->sideNotes()->paletteChooser()->currentIndex(), 0);
  EXPECT_EQ(surface.Picture().pixel(0, 0) & 0xFFFFFFu, ToQRgb(clMaroon));
  form->sideNotes()->paletteChooser()->setCurrentIndex(2);
  EXPECT_EQ(surface.Picture().pixel(0, 0) & 0xFFFFFFu, ToQRgb(kPalettes[2].background));
  form.reset();
  form = MakeWindow();
  EXPECT_EQ(form->sideNotes()->paletteChooser()->currentIndex(), 2);
  EXPECT_EQ(form->boardArea()->surface()->Picture().pixel(0, 0) & 0xFFFFFFu,
            ToQRgb(kPalettes[2].background));
  // Each palette has its name and a tooltip.
  QComboBox* chooser = form->sideNotes()->paletteChooser();
  EXPECT_EQ(chooser->count(), static_cast<int>(kPalettes.size()));
  EXPECT_FALSE(chooser->toolTip().isEmpty());
}

}  // namespace
}  // namespace tmb
