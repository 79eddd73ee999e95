// The main window: start-up, view navigation, cell input, the pickers, Open, Save,
// New and closing, driven through real widgets on the offscreen platform.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>
#include <filesystem>

#include "ScratchFolder.h"
#include "TestSupport.h"
#include "files/PuzzleText.h"
#include "files/ShareLink.h"
#include "platform/FileIO.h"
#include "play/SamplePuzzle.h"
#include "solver/Generator.h"
#include "solver/Solver.h"
#include "window/Application.h"
#include "window/MainWindow.h"
#include "window/StatusLine.h"

namespace tmb {
namespace {

// The panels' enabled buttons as bits in the order of Command: after a saved game was
// loaded, and after a solved game.
constexpr std::uint16_t kMaskLoadedGame = 331;
constexpr std::uint16_t kMaskSolved = 395;

using enum Mark;

// Every test runs in a fresh current folder, with the window's questions and
// dialogs answered by the test.
class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<MainWindow>();
    form->showMessage = [this](const QString& text) { messages << text; };
    form->confirm = [this](const QString& text) {
      questions << text;
      return answer;
    };
    form->openDialog = [this] { return openPath; };
    form->now = [this] { return now; };
    form->saveDialog = [this](const QString& preset) {
      presets << preset;
      return savePath;
    };
    auto* app = static_cast<Application*>(QCoreApplication::instance());
    app->showError = [this](const QString& text) { errors << text; };
    form->show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    form->confirm = [](const QString&) { return true; };
    form.reset();
  }

  // Gives the drawing surface exactly w x h pixels.
  void SurfaceSize(int w, int h) {
    form->setWindowState(Qt::WindowNoState);
    form->resize(w + 50 + 134, h + 17);
    QCoreApplication::processEvents();
    ASSERT_EQ(form->boardArea()->surface()->Width(), w);
    ASSERT_EQ(form->boardArea()->surface()->Height(), h);
  }

  void Load(const std::string& text, FileKind kind = FileKind::Game) {
    WriteFileReplacing("Puzzle.txt", text);
    openPath = QStringLiteral("Puzzle.txt");
    form->OpenFile(kind);
  }

  // Clicks an item's round indicator (items without a caption have nothing else).
  void Choose(RadioGroup* group, int index) {
    QRadioButton* item = group->Item(index);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
  }

  void ClickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers mods = {}) {
    const PixelPoint p = form->boardArea()->Mapping().Centre(row, col);
    QTest::mouseClick(form->boardArea()->surfaceControl(), button, mods, QPoint(p.x, p.y));
  }

  void Pick(int row, int col, int buttonIndex) {
    ClickCell(row, col);
    ASSERT_TRUE(form->trianglePicker()->isVisible());
    QTest::mouseClick(form->trianglePicker()->ButtonAt(buttonIndex), Qt::LeftButton);
  }

  std::uint16_t EnabledMask() const {
    std::uint16_t mask = 0;
    for (int i = 0; i < CommandColumn::kButtonCount; ++i)
      if (form->commands()->button(static_cast<Command>(i))->isEnabled()) mask |= 1u << i;
    return mask;
  }

  // A pixel just inside the cell's outline, where a highlight frame shows.
  QRgb PixelInsideFrame(int row, int col) {
    const Board& b = form->session().board();
    const PixelPoint p = form->boardArea()->surface()->WorldToScreen(2.0 * col - 2 - b.cols(),
                                                                     2.0 * row - 2 - b.rows());
    return form->boardArea()->surface()->Picture().pixel(p.x + 2, p.y + 2) & 0xFFFFFF;
  }

  // Whether any pixel inside the cell has the colour.
  bool CellShows(int row, int col, QRgb colour) {
    const Board& b = form->session().board();
    const DrawingSurface& s = *form->boardArea()->surface();
    const PixelPoint a = s.WorldToScreen(2.0 * col - 2 - b.cols(), 2.0 * row - 2 - b.rows());
    const PixelPoint z = s.WorldToScreen(2.0 * col - b.cols(), 2.0 * row - b.rows());
    for (int y = a.y + 1; y < z.y; ++y)
      for (int x = a.x + 1; x < z.x; ++x)
        if ((s.Picture().pixel(x, y) & 0xFFFFFF) == colour) return true;
    return false;
  }

  QRgb PixelAtCell(int row, int col) {
    const Board& b = form->session().board();
    const PixelPoint p = form->boardArea()->surface()->WorldToScreen(2.0 * col - 1.5 - b.cols(),
                                                                     2.0 * row - 1.5 - b.rows());
    return form->boardArea()->surface()->Picture().pixel(p.x, p.y) & 0xFFFFFF;
  }

  test::ScratchFolder folder_{"tmb-window", true};
  std::unique_ptr<MainWindow> form;
  QStringList messages, questions, presets, errors;
  bool answer = true;
  QString openPath, savePath;
  double now = 46000.5;
};

using test::kDiamond;

TEST_F(Window, StartUpShowsTheSampleIdle) {
  EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Vantoroパズル　Tembarilox"));
  EXPECT_EQ(form->commands()->modeChooser()->ItemIndex(), -1);
  EXPECT_FALSE(form->commands()->editPanel()->isVisible());
  EXPECT_FALSE(form->commands()->playPanel()->isVisible());
  EXPECT_FALSE(form->commands()->sizeChooser()->isVisible());
  EXPECT_FALSE(form->rulesPanel()->isVisible());
  EXPECT_TRUE(form->commands()->closeButton()->isVisible());
  EXPECT_EQ(EnabledMask(), kMaskLoadedGame);
  EXPECT_EQ(form->session().board().rows(), 17);
  EXPECT_EQ(form->session().puzzleName(), "Tembarilox000");
  EXPECT_EQ(form->session().mode(), kIdle);
  EXPECT_EQ(form->commands()->moveCounter()->text(), QStringLiteral("0手"));
  // The sample's clue 1 at the top is drawn as a black cell.
  EXPECT_EQ(PixelAtCell(1, 4), 0x000000u);
  EXPECT_EQ(PixelAtCell(1, 1), 0xFFFFFFu);
  // Idle: clicks on the board do nothing.
  ClickCell(1, 1);
  ClickCell(1, 1, Qt::RightButton);
  EXPECT_FALSE(form->trianglePicker()->isVisible());
  EXPECT_EQ(form->session().history().Count(), 0);
}

TEST_F(Window, FitZoomScrollDragAndKeys) {
  SurfaceSize(800, 600);
  std::string text = "  17  17\r\n";
  for (int r = 0; r < 17; ++r) text += std::string(17, '.') + "\r\n";
  Load(text);
  EXPECT_EQ(form->boardArea()->zoomBar()->value(), 16);
  EXPECT_EQ(form->boardArea()->surface()->scale, 16);
  EXPECT_EQ(form->boardArea()->verticalBar()->minimum(), -17);
  EXPECT_EQ(form->boardArea()->verticalBar()->value(), 0);
  EXPECT_EQ(form->boardArea()->horizontalBar()->value(), 0);

  form->boardArea()->ScrollViewTo(100, -100);
  EXPECT_NEAR(form->boardArea()->viewCenterX(), 17, 0.5 / 16);
  EXPECT_NEAR(form->boardArea()->viewCenterY(), -17, 0.5 / 16);

  // Drag 20 px right and 40 px down at zoom 20: the view centre moves by (-1, -2).
  form->boardArea()->zoomBar()->setValue(20);
  form->boardArea()->ScrollViewTo(0, 0);
  QTest::mousePress(form->boardArea()->surfaceControl(), Qt::LeftButton, Qt::ControlModifier,
                    QPoint(100, 100));
  QTest::mouseMove(form->boardArea()->surfaceControl(), QPoint(120, 140));
  EXPECT_NEAR(form->boardArea()->viewCenterX(), -1, 0.03);
  EXPECT_NEAR(form->boardArea()->viewCenterY(), -2, 0.03);
  QTest::mouseRelease(form->boardArea()->surfaceControl(), Qt::LeftButton, Qt::ControlModifier,
                      QPoint(120, 140));
  EXPECT_FALSE(form->boardArea()->dragging());
  EXPECT_FALSE(form->cluePicker()->isVisible());

  // Shift+Left from x -10 is clamped at the board's left edge.
  form->boardArea()->ScrollViewTo(-10, 0);
  QTest::keyPress(form.get(), Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_NEAR(form->boardArea()->viewCenterX(), -17, 0.5 / 20);
  EXPECT_TRUE(form->boardArea()->keyScrolled());
  QTest::keyRelease(form.get(), Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_FALSE(form->boardArea()->keyScrolled());

  // Zooming keeps the view centre on the centre pixel.
  form->boardArea()->ScrollViewTo(4, -6);
  form->boardArea()->zoomBar()->setValue(10);
  const PixelPoint centre = form->boardArea()->surface()->WorldToScreen(4, -6);
  EXPECT_EQ(centre.x, 400);
  EXPECT_EQ(centre.y, 300);
}

TEST_F(Window, FitBoardClampsAndUpdateScrollBars) {
  SurfaceSize(1200, 1000);
  std::string text = "  10  10\r\n";
  for (int r = 0; r < 10; ++r) text += "..........\r\n";
  Load(text);
  EXPECT_EQ(form->boardArea()->zoomBar()->value(), 40);
  // A one-cell board on a large surface fits at the top zoom instead of failing.
  Load("   1   1\r\n.\r\n");
  EXPECT_EQ(form->boardArea()->zoomBar()->value(), 40);
  EXPECT_TRUE(errors.isEmpty());

  SurfaceSize(801, 601);
  form->boardArea()->zoomBar()->setValue(20);
  form->boardArea()->surface()->SetOrigin(400, 300);
  form->boardArea()->UpdateScrollBars();
  EXPECT_NEAR(form->boardArea()->viewCenterX(), 0.025, 1e-9);
  EXPECT_NEAR(form->boardArea()->viewCenterY(), 0.025, 1e-9);
  EXPECT_EQ(form->boardArea()->horizontalBar()->value(), 0);
}

TEST_F(Window, HitTestAndPickerPlaces) {
  SurfaceSize(800, 600);
  std::string text = "  10  10\r\n";
  for (int r = 0; r < 10; ++r) text += "..........\r\n";
  Load(text);
  Choose(form->commands()->modeChooser(), 0);
  form->boardArea()->zoomBar()->setValue(20);
  form->boardArea()->surface()->SetOrigin(400, 300);
  const struct {
    int x, y, row, col;
  } cases[] = {{390, 290, 5, 5}, {400, 290, 5, 6},  {360, 290, 5, 4},
               {195, 290, 0, 0}, {590, 290, 5, 10}, {390, 490, 10, 5},
               {221, 121, 1, 1}, {605, 290, 0, 0},  {390, 505, 0, 0}};
  for (const auto& c : cases) {
    form->cluePicker()->hide();
    QTest::mouseClick(form->boardArea()->surfaceControl(), Qt::LeftButton, {}, QPoint(c.x, c.y));
    EXPECT_EQ(form->cluePicker()->isVisible(), c.row != 0) << c.x;
    if (c.row == 0) continue;
    EXPECT_EQ(form->cluePicker()->Cell().row, c.row) << c.x;
    EXPECT_EQ(form->cluePicker()->Cell().col, c.col) << c.x;
  }
  // (390, 290): anchor (420, 300), the picker centred on it.
  QTest::mouseClick(form->boardArea()->surfaceControl(), Qt::LeftButton, {}, QPoint(390, 290));
  EXPECT_EQ(form->cluePicker()->pos(), QPoint(420 - 105 / 2, 300 - 121 / 2));
  EXPECT_EQ(form->cluePicker()->ItemIndex(), -1);
  // Near the top edge the picker is pushed inside the surface.
  form->boardArea()->surface()->SetOrigin(300, 200);
  QTest::mouseClick(form->boardArea()->surfaceControl(), Qt::RightButton, {}, QPoint(120, 20));
  EXPECT_EQ(form->cluePicker()->Cell().row, 1);
  EXPECT_EQ(form->cluePicker()->pos(), QPoint(160 - 105 / 2, 0));
}

TEST_F(Window, MouseInEachMode) {
  Load(kDiamond);
  // Playing: left opens the triangle picker on white cells only; right puts a dot once.
  Choose(form->commands()->modeChooser(), 1);
  QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
  EXPECT_EQ(form->session().mode(), kPlaying);
  ClickCell(1, 1);
  EXPECT_FALSE(form->trianglePicker()->isVisible());
  ClickCell(2, 1, Qt::RightButton);
  ClickCell(2, 1, Qt::RightButton);
  EXPECT_EQ(form->session().history().Count(), 1);
  EXPECT_EQ(form->session().board().At(2, 1).mark, Dot);
  ClickCell(3, 3, Qt::LeftButton, Qt::ControlModifier);  // a Ctrl+click picks nothing
  EXPECT_FALSE(form->trianglePicker()->isVisible());
  ClickCell(3, 3);
  EXPECT_TRUE(form->trianglePicker()->isVisible());
  EXPECT_EQ(form->trianglePicker()->Cell().row, 3);
  // A change of mode closes the triangle picker.
  Choose(form->commands()->modeChooser(), 0);
  EXPECT_FALSE(form->trianglePicker()->isVisible());
  // Editing: any button on any cell opens the clue picker with the focus.
  ClickCell(1, 1, Qt::RightButton);
  EXPECT_TRUE(form->cluePicker()->isVisible());
  EXPECT_TRUE(form->cluePicker()->isAncestorOf(QApplication::focusWidget()));
  // Focus moving into the command column closes it without a change.
  form->commands()->rulesButton()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->cluePicker()->isVisible());
  EXPECT_EQ(form->session().board().At(1, 1).kind, kBlack);
}

TEST_F(Window, GamePlayedThroughThePickers) {
  Load(kDiamond);
  Choose(form->commands()->modeChooser(), 1);
  QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
  // A cancel still runs the check: with no triangles the white area has corners.
  Pick(2, 2, 6);
  EXPECT_EQ(messages, QStringList{QStringLiteral("　　　ま　ち　が　っ　て　ま　す　　　")});
  messages.clear();
  Pick(2, 2, 0);  // FuchiLT
  Pick(2, 3, 1);  // FuchiRT
  Pick(3, 2, 3);  // FuchiLB
  ASSERT_TRUE(messages.isEmpty());
  now += 7.0 / 86400;  // the clock ticks 7 seconds on
  form->ClockTick();
  Pick(3, 3, 4);  // FuchiRB closes the diamond: solved
  ASSERT_EQ(messages, QStringList{QStringLiteral("　　お　め　で　と　う　　")});
  EXPECT_EQ(form->session().mode(), kIdle);
  EXPECT_EQ(EnabledMask(), kMaskSolved);
  EXPECT_EQ(
      ReadWholeFile("Puzzle_Kotae.txt"),
      kDiamond + "   4 7\r\n   2   2   1\r\n   2   3   4\r\n   3   2   3\r\n   3   3   2\r\n");
  const std::string records = ReadWholeFile("RecTembarilox.txt");
  EXPECT_EQ(records.substr(0, 30), "Puzzle                       7");
  EXPECT_EQ(records.size(), 52u);
}

TEST_F(Window, WrongBoardFlagsTheCellRedWhileTheMessageIsUp) {
  Load("   3   3\r\n...\r\n.5.\r\n...\r\n");
  Choose(form->commands()->modeChooser(), 1);
  QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
  QRgb whileShown = 0;
  form->showMessage = [&](const QString& text) {
    messages << text;
    whileShown = PixelAtCell(2, 3);
  };
  Pick(1, 1, 6);  // cancel: the board already meets the check's condition
  ASSERT_EQ(messages, QStringList{QStringLiteral("　　　ま　ち　が　っ　て　ま　す　　　")});
  EXPECT_EQ(whileShown, 0xFF0000u);
  EXPECT_EQ(PixelAtCell(2, 3), 0xFFFFFFu);
  EXPECT_EQ(form->session().mode(), kPlaying);
}

TEST_F(Window, EditorBuildsSavesAndOpensAgain) {
  Choose(form->commands()->modeChooser(), 0);
  QTest::mouseClick(form->commands()->button(Command::NewPuzzle), Qt::LeftButton);
  EXPECT_TRUE(form->commands()->sizeChooser()->isVisible());
  Choose(form->commands()->sizeChooser(), 1);
  EXPECT_FALSE(form->commands()->sizeChooser()->isVisible());
  EXPECT_EQ(form->session().board().rows(), 17);
  EXPECT_EQ(form->session().puzzleName(), "TembariloxG");
  EXPECT_EQ(form->saveFilterIndex(), 2);
  auto setClue = [&](int row, int col, int item) {
    ClickCell(row, col);
    ASSERT_TRUE(form->cluePicker()->isVisible());
    Choose(form->cluePicker(), item);
    EXPECT_FALSE(form->cluePicker()->isVisible());
  };
  setClue(1, 1, 3);
  setClue(1, 2, 5);
  setClue(2, 2, 0);
  setClue(2, 2, 6);  // 取消: white again
  setClue(3, 3, 8);  // an empty item changes nothing
  EXPECT_TRUE(form->session().modified());
  EXPECT_EQ(form->session().board().blackCount(), 2);
  EXPECT_EQ(form->session().board().freeBlackCount(), 1);

  savePath = QString::fromStdString((folder_ / "TembariloxG001.txt"));
  QTest::mouseClick(form->commands()->button(Command::SavePuzzle), Qt::LeftButton);
  EXPECT_EQ(presets, QStringList{QStringLiteral("TembariloxG")});
  EXPECT_FALSE(form->session().modified());
  EXPECT_EQ(form->session().puzzleName(), "TembariloxG001");
  const std::string saved = ReadWholeFile("TembariloxG001.txt");
  EXPECT_EQ(saved.substr(0, 33), "  17  17\r\n35...............\r\n....");
  const QString caption = form->windowTitle();

  openPath = savePath;
  QTest::mouseClick(form->commands()->button(Command::OpenPuzzle), Qt::LeftButton);
  EXPECT_EQ(form->session().PuzzleText(false), saved);
  EXPECT_EQ(form->windowTitle(), caption);
  EXPECT_EQ(caption,
            QStringLiteral("Vantoroパズル　Tembarilox　　　TembariloxG001     60000分 0秒"));
}

TEST_F(Window, OpenAndSaveFailuresLoseNothing) {
  Load(kDiamond);
  Choose(form->commands()->modeChooser(), 1);
  QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
  ClickCell(2, 1, Qt::RightButton);
  ASSERT_TRUE(form->session().modified());
  const std::string before = form->session().PuzzleText(true);

  answer = false;
  QTest::mouseClick(form->commands()->button(Command::Pause), Qt::LeftButton);
  QTest::mouseClick(form->commands()->button(Command::OpenGame), Qt::LeftButton);
  EXPECT_EQ(questions.size(), 1);
  EXPECT_EQ(form->session().PuzzleText(true), before);

  // A broken file: the error box shows what is wrong, the game stays as it was.
  answer = true;
  WriteFileReplacing("Broken.txt", "   3   3\r\n...\r\n");
  openPath = QStringLiteral("Broken.txt");
  QTest::mouseClick(form->commands()->button(Command::OpenGame), Qt::LeftButton);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith(QStringLiteral("3 行目"))) << errors[0].toStdString();
  EXPECT_EQ(form->session().PuzzleText(true), before);
  EXPECT_EQ(form->session().puzzleName(), "Puzzle");
  EXPECT_TRUE(form->session().modified());

  // Saving where a folder stands in the way fails and keeps the unsaved mark.
  std::filesystem::create_directories("Blocked.txt/inner");
  savePath = QStringLiteral("Blocked.txt");
  QTest::mouseClick(form->commands()->button(Command::SaveGame), Qt::LeftButton);
  EXPECT_EQ(errors.size(), 2);
  EXPECT_TRUE(form->session().modified());
  EXPECT_TRUE(form->isVisible());
}

// A share link opens as a file does (tembarilox LINK passes it the same way), named
// for its best time by the link's check; a damaged one is refused with its reason.
TEST_F(Window, OpensAShareLink) {
  const Puzzle puzzle = ParsePuzzleText(test::PuzzleOf({"1..", "...", "..0"}), false).puzzle;
  const std::string link = PuzzleLink(puzzle);
  Choose(form->commands()->modeChooser(), 1);
  openPath = QString::fromStdString("https://example.org/play/#" + link);
  QTest::mouseClick(form->commands()->button(Command::OpenGame), Qt::LeftButton);
  ASSERT_TRUE(errors.empty()) << errors[0].toStdString();
  EXPECT_EQ(form->session().PuzzleText(false), FormatPuzzleText(puzzle));
  EXPECT_EQ(form->session().puzzleName(), LinkedPuzzleName(puzzle));

  openPath = QString::fromStdString(link.substr(0, link.size() - 2));
  QTest::mouseClick(form->commands()->button(Command::OpenGame), Qt::LeftButton);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(QStringLiteral("リンク"))) << errors[0].toStdString();
  EXPECT_EQ(form->session().PuzzleText(false), FormatPuzzleText(puzzle));
}

TEST_F(Window, AltXPressesTheCloseButton) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form.get(), Qt::Key_X, Qt::AltModifier);
  QTest::qWait(300);  // the button shows itself pressed for a moment first
  EXPECT_FALSE(form->isVisible());
}

TEST_F(Window, SkippedMovesAreListedInOneMessageAfterTheLoad) {
  Load(kDiamond + "   3 20\r\n   1   1   5\r\n   2   1   5\r\n   9   9   5\r\n");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("7 行目")));
  EXPECT_TRUE(messages[0].contains(QStringLiteral("9 行目")));
  EXPECT_EQ(form->session().history().Count(), 1);
  EXPECT_EQ(form->commands()->clockLabel()->text(), QStringLiteral("   0分20秒"));
  EXPECT_FALSE(form->session().modified());
}

TEST_F(Window, ClosingAsksAboutUnsavedWork) {
  Load(kDiamond);
  Choose(form->commands()->modeChooser(), 1);
  QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
  ClickCell(2, 1, Qt::RightButton);
  answer = false;
  QTest::mouseClick(form->commands()->closeButton(), Qt::LeftButton);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(questions, QStringList{QStringLiteral("保存してませんが，終了しますか")});
  QCloseEvent byTitleBar;
  QCoreApplication::sendEvent(form.get(), &byTitleBar);
  EXPECT_FALSE(byTitleBar.isAccepted());
  answer = true;
  QTest::mouseClick(form->commands()->closeButton(), Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
}

// A picture of the window at start-up for people to look at, checked for what a
// person would see: the maroon board area, the sample's white and black cells, and
// the light grey command column.
TEST_F(Window, ScreenshotAtStartUp) {
  form->setWindowState(Qt::WindowNoState);
  form->resize(1280, 800);
  QCoreApplication::processEvents();
  const QImage shot = form->grab().toImage();
  const QString path = QStringLiteral(TEMBARILOX_BUILD_DIR "/window-start.png");
  ASSERT_TRUE(shot.save(path));
  const QPoint surface = form->boardArea()->surfaceControl()->mapTo(form.get(), QPoint(0, 0));
  auto at = [&](PixelPoint p) {
    return shot.pixel(surface.x() + p.x, surface.y() + p.y) & 0xFFFFFF;
  };
  const CellMapping mapping = form->boardArea()->Mapping();
  EXPECT_EQ(at({2, 2}), 0x800000u);                // maroon around the board
  EXPECT_EQ(at(mapping.Centre(1, 1)), 0xFFFFFFu);  // a white cell
  const PixelPoint clue = mapping.Centre(1, 4);    // the clue 1: a black cell
  EXPECT_EQ(at({clue.x - 6, clue.y - 6}), 0x000000u);
  const QPoint column = form->commands()->mapTo(form.get(), QPoint(60, 300));
  EXPECT_EQ(shot.pixel(column) & 0xFFFFFF, 0xF0F0F0u);
}

TEST_F(Window, RulesTextShowsWhileTheButtonIsHeld) {
  EXPECT_EQ(RulesPanel::RulesText().size(), 45);
  EXPECT_EQ(form->rulesPanel()->document()->blockCount(), 45);
  QTest::mousePress(form->commands()->rulesButton(), Qt::RightButton);
  EXPECT_TRUE(form->rulesPanel()->isVisible());
  QTest::mouseRelease(form->commands()->rulesButton(), Qt::RightButton);
  EXPECT_FALSE(form->rulesPanel()->isVisible());
}

// The rules text shows while the button is held after a double click too, and keeps
// its place relative to the board area's size.
TEST_F(Window, RulesTextOnDoubleClickAndResize) {
  QPushButton* rules = form->commands()->rulesButton();
  QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), rules->mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, {});
  QCoreApplication::sendEvent(rules, &twice);
  EXPECT_TRUE(form->rulesPanel()->isVisible());
  QTest::mouseRelease(rules, Qt::LeftButton);
  EXPECT_FALSE(form->rulesPanel()->isVisible());

  form->setWindowState(Qt::WindowNoState);
  form->resize(792 + CommandColumn::kWidth, 544);
  QCoreApplication::processEvents();
  EXPECT_EQ(form->rulesPanel()->geometry(), QRect(48, 3, 665, 519));
  form->resize(2 * 792 + CommandColumn::kWidth, 2 * 544);
  QCoreApplication::processEvents();
  // The centre moves with the area; the size stays.
  EXPECT_EQ(form->rulesPanel()->geometry().center(), QPoint(760, 524));
  EXPECT_EQ(form->rulesPanel()->size(), QSize(665, 519));
}

// Pause and leaving the playing panel close an open triangle picker, so no move is
// placed while the clock stands.
TEST_F(Window, ThePickerClosesWhenPlayStops) {
  Load(kDiamond);
  Choose(form->commands()->modeChooser(), 1);
  QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
  const std::function<void()> stops[] = {
      [&] { QTest::mouseClick(form->commands()->button(Command::Pause), Qt::LeftButton); },
      [&] { Choose(form->commands()->modeChooser(), 0); },
  };
  int which = 0;
  for (const auto& stop : stops) {
    ++which;
    if (form->session().mode() != kPlaying) {
      Choose(form->commands()->modeChooser(), 1);
      QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
    }
    ClickCell(2, 2);
    ASSERT_TRUE(form->trianglePicker()->isVisible());
    stop();
    EXPECT_FALSE(form->trianglePicker()->isVisible()) << which;
  }
}

// A disabled button shows grey text, so a click on it is seen to do nothing.
TEST_F(Window, DisabledButtonsLookDisabled) {
  Choose(form->commands()->modeChooser(), 1);
  QPushButton* save = form->commands()->button(Command::SaveGame);
  QPushButton* pause = form->commands()->button(Command::Pause);
  ASSERT_TRUE(save->isEnabled());
  ASSERT_FALSE(pause->isEnabled());
  auto darkestText = [](QPushButton* button) {
    const QImage face = button->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < face.height(); ++y)
      for (int x = 4; x < face.width() - 4; ++x)
        darkest = std::min(darkest, qGray(face.pixel(x, y)));
    return darkest;
  };
  EXPECT_LT(darkestText(save), 60);
  EXPECT_GT(darkestText(pause), 90);
}

// The start-up board fits the window as it settles (the window manager maximises it
// after its first size), until the user first touches the window.
TEST_F(Window, StartUpBoardFitsTheSettledWindow) {
  SurfaceSize(800, 600);
  EXPECT_EQ(form->boardArea()->zoomBar()->value(), BoardView::FitZoom(800, 600, 17, 17));
  QTest::mousePress(form->boardArea()->surfaceControl(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(form->boardArea()->surfaceControl(), Qt::LeftButton, {}, QPoint(5, 5));
  const int zoom = form->boardArea()->zoomBar()->value();
  SurfaceSize(1200, 1000);
  EXPECT_EQ(form->boardArea()->zoomBar()->value(), zoom);
}

// The view follows a scroll-bar thumb while it is dragged.
TEST_F(Window, ViewFollowsTheThumbWhileItIsDragged) {
  QScrollBar* bar = form->boardArea()->verticalBar();
  bar->setSliderDown(true);
  bar->setSliderPosition(5);
  EXPECT_NEAR(form->boardArea()->viewCenterY(), 5, 0.5);
  bar->setSliderPosition(-3);
  EXPECT_NEAR(form->boardArea()->viewCenterY(), -3, 0.5);
  bar->setSliderDown(false);
}

// A new board shows its white cells at once, and a changed cell is repainted alone.
TEST_F(Window, NewBoardIsDrawnWhiteAndCellsRepaintAlone) {
  Choose(form->commands()->modeChooser(), 0);
  QTest::mouseClick(form->commands()->button(Command::NewPuzzle), Qt::LeftButton);
  Choose(form->commands()->sizeChooser(), 0);
  EXPECT_EQ(PixelAtCell(1, 1), 0xFFFFFFu);
  EXPECT_EQ(PixelAtCell(10, 10), 0xFFFFFFu);
  ClickCell(3, 3);
  Choose(form->cluePicker(), 2);
  EXPECT_EQ(PixelAtCell(3, 3), 0x000000u);
}

// --- The solver in the window.

// Checking the puzzle: one solution, several (their differences framed), none (the
// clues that already allow none framed), and refused outside editing.
TEST_F(Window, CheckThePuzzle) {
  Choose(form->commands()->modeChooser(), 0);
  QPushButton* check = form->solverTools()->button(Command::CheckPuzzle);
  ASSERT_TRUE(check->isEnabled());
  const struct {
    std::string text;
    const char* message;
    std::vector<std::pair<int, int>> framed;
  } cases[] = {
      {kSamplePuzzle, "解はひとつだけです．", {}},
      {kDiamond, "解が複数あります", {}},
      {test::PuzzleOf({"..", ".5"}), "黒マスの並びだけで", {}},
      {test::PuzzleOf({"4..", "...", "..."}), "枠で囲んだ数字だけで", {{1, 1}}},
  };
  for (const auto& c : cases) {
    Load(c.text, FileKind::Puzzle);
    messages.clear();
    QTest::mouseClick(check, Qt::LeftButton);
    form->task().WaitForResult();
    ASSERT_EQ(messages.size(), 1) << c.text;
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.message)))
        << messages[0].toStdString() << " for " << c.text;
    for (auto [r, col] : c.framed) {
      EXPECT_EQ(PixelInsideFrame(r, col),
                qRgb(RedOf(kHighlightColour), GreenOf(kHighlightColour), BlueOf(kHighlightColour)) &
                    0xFFFFFFu)
          << c.text;
    }
  }
  // Several solutions: the cells where two of them differ are framed until the next edit.
  EXPECT_TRUE(form->boardArea()->HasHighlights());
  ClickCell(2, 2);
  Choose(form->cluePicker(), 5);
  EXPECT_FALSE(form->boardArea()->HasHighlights());
  // Not while playing: said on the status line, without a box.
  Choose(form->commands()->modeChooser(), 1);
  EXPECT_FALSE(check->isVisible());
  messages.clear();
  form->CheckPuzzle();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(form->sideNotes()->statusLine()->text(),
            QStringLiteral("問題検査：問題編集のときに使えます．"));
}

// A hint while the clock runs: a cell every solution shares, framed and named; a
// wrong mark flagged; refused while paused; the game then stores no record.
TEST_F(Window, HintsWhilePlaying) {
  Load(kSamplePuzzle);
  Choose(form->commands()->modeChooser(), 1);
  QPushButton* hint = form->solverTools()->button(Command::Hint);
  EXPECT_FALSE(hint->isEnabled());
  messages.clear();
  form->GiveHint();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(form->sideNotes()->statusLine()->text(),
            QStringLiteral("ヒント：パズル実行中で，時計が動いているときに使えます．"));
  QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
  ASSERT_TRUE(hint->isEnabled());
  messages.clear();
  QTest::mouseClick(hint, Qt::LeftButton);
  form->task().WaitForResult();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("の縁が入ります．（技：")))
      << messages[0].toStdString();
  EXPECT_TRUE(form->session().helped());
  EXPECT_TRUE(form->boardArea()->HasHighlights());
  // A wrong mark is flagged red while the message is up: a triangle the solution
  // does not have, where the rules let it stand.
  const solver::Solution solution =
      solver::Solve(form->session().board().ToPuzzle(), 2).solutions.at(0);
  int wrongRow = 0, wrongCol = 0;
  for (int k = 0; k < 17 * 17 && wrongRow == 0; ++k) {
    const int r = k / 17 + 1, c = k % 17 + 1;
    if (solution[static_cast<std::size_t>(k)] != MarkCode(Empty)) continue;
    if (form->session().board().At(r, c).kind != kWhite) continue;
    for (int button : {0, 1, 3, 4}) {
      Pick(r, c, button);
      if (form->session().board().At(r, c).mark != Empty) {
        wrongRow = r;
        wrongCol = c;
        break;
      }
    }
  }
  ASSERT_NE(wrongRow, 0);
  bool whileShown = false;
  form->showMessage = [&](const QString& text) {
    messages << text;
    whileShown = CellShows(wrongRow, wrongCol, 0xFF0000u);
  };
  messages.clear();
  QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
  form->task().WaitForResult();
  EXPECT_EQ(messages, QStringList{QStringLiteral("赤いマス（%1 行 %2 列）の印は，正解と合いま"
                                                 "せん．次の手を打つまで赤く示します．")
                                      .arg(wrongRow)
                                      .arg(wrongCol)});
  EXPECT_TRUE(whileShown);
  EXPECT_TRUE(CellShows(wrongRow, wrongCol, 0xFF0000u));        // still red: the player acts on it
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);  // the next move
  EXPECT_FALSE(CellShows(wrongRow, wrongCol, 0xFF0000u));
  // Paused: refused.
  QTest::mouseClick(form->commands()->button(Command::Pause), Qt::LeftButton);
  EXPECT_FALSE(hint->isEnabled());
}

// A command's button and its keys are one action: enabled together, and a key does
// what the enabled button does (Ctrl+Z undoes a loaded game's move as 一手戻る does);
// a refused key does nothing.
TEST_F(Window, ButtonsAndKeysShareTheirCommand) {
  Choose(form->commands()->modeChooser(), 1);
  Load(kDiamond + "   2 20\r\n   2   2   1\r\n   2   3   2\r\n");
  const Command panel[] = {Command::Undo, Command::Start, Command::SaveGame};
  const Command tools[] = {Command::Redo, Command::Hint, Command::CheckPuzzle};
  for (const Command c : panel) {
    EXPECT_EQ(form->commands()->button(c)->isEnabled(), form->actions()->action(c)->isEnabled());
  }
  for (const Command c : tools) {
    EXPECT_EQ(form->solverTools()->button(c)->isEnabled(), form->actions()->action(c)->isEnabled());
  }
  ASSERT_TRUE(form->commands()->button(Command::Undo)->isEnabled());
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form->session().history().Count(), 1);
  messages.clear();
  QTest::keyClick(form.get(), Qt::Key_K, Qt::ControlModifier);  // not while playing
  EXPECT_FALSE(form->task().Busy());
  EXPECT_TRUE(messages.isEmpty());
}

// A hint whose step needed a harder technique earlier on the way names both: here a
// what-if step came stages before the grid point that settles the framed cell.
TEST_F(Window, HintNamesTheHardestTechniqueOnTheWay) {
  std::string game =
      test::PuzzleOf({"5....5....", "....5.5...", ".....2....", "....2....1", ".5........",
                      ".5.....5..", ".......5..", "......05..", ".2...55...", ".0..5..5.5"});
  const int moves[][3] = {{1, 9, 1},  {1, 10, 4}, {2, 8, 1},  {2, 10, 2}, {3, 7, 1}, {3, 9, 2},
                          {4, 6, 1},  {4, 8, 2},  {5, 6, 3},  {5, 7, 2},  {5, 9, 1}, {5, 10, 4},
                          {6, 6, 4},  {6, 9, 3},  {6, 10, 2}, {7, 6, 2},  {8, 5, 2}, {8, 9, 1},
                          {8, 10, 4}, {9, 3, 3},  {9, 4, 2},  {9, 9, 3},  {9, 10, 2}};
  game += "  23 0\r\n";
  for (const auto& m : moves) {
    char line[32];
    std::snprintf(line, sizeof line, "%4d%4d%4d\r\n", m[0], m[1], m[2]);
    game += line;
  }
  Choose(form->commands()->modeChooser(), 1);
  Load(game);
  ASSERT_EQ(form->session().history().Count(), 23);
  QTest::mouseClick(form->commands()->button(Command::Continue), Qt::LeftButton);
  messages.clear();
  form->GiveHint();
  form->task().WaitForResult();
  EXPECT_EQ(
      messages,
      QStringList{QStringLiteral(
          "枠のマス（1 行 2 列）には，左上の縁が入ります．（技：格子点，その前に仮定の連鎖）")});
}

// Redo by button and keys; undo by Ctrl+Z; no redo while paused.
TEST_F(Window, UndoAndRedoByKeys) {
  Load(kDiamond);
  Choose(form->commands()->modeChooser(), 1);
  QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
  Pick(2, 2, 0);
  Pick(2, 3, 1);
  QPushButton* redo = form->solverTools()->button(Command::Redo);
  EXPECT_FALSE(redo->isEnabled());
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form->session().history().Count(), 0);
  EXPECT_TRUE(redo->isEnabled());
  QTest::mouseClick(redo, Qt::LeftButton);
  EXPECT_EQ(form->session().board().At(2, 2).mark, FuchiLT);
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(form->session().board().At(2, 3).mark, FuchiRT);
  EXPECT_EQ(form->commands()->moveCounter()->text(), QStringLiteral("2手"));
  EXPECT_FALSE(redo->isEnabled());
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::mouseClick(form->commands()->button(Command::Pause), Qt::LeftButton);
  QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);  // not while paused
  EXPECT_EQ(form->session().history().Count(), 1);
}

// Giving up: after the question the solution stands on the board, the clock stops and
// no record is stored.
TEST_F(Window, ShowTheSolution) {
  Load(kSamplePuzzle);
  Choose(form->commands()->modeChooser(), 1);
  QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
  answer = false;
  QTest::mouseClick(form->solverTools()->button(Command::ShowSolution), Qt::LeftButton);
  EXPECT_EQ(form->session().history().Count(), 0);
  answer = true;
  QTest::mouseClick(form->solverTools()->button(Command::ShowSolution), Qt::LeftButton);
  form->task().WaitForResult();
  EXPECT_EQ(form->session().board().Judge().verdict, Verdict::Solved);
  EXPECT_EQ(form->session().phase(), Phase::Solved);
  EXPECT_FALSE(form->clockTimer().isActive());
  EXPECT_FALSE(FileExists("RecTembarilox.txt"));
}

// New puzzles from the generator: the same size and number give the same puzzle as
// the command-line tool; long work can be cancelled, and closing the window stops it.
TEST_F(Window, GenerateAndLongWork) {
  Choose(form->commands()->modeChooser(), 0);
  GenerateRequest asked;
  form->generateDialog = [&](const GenerateRequest&) {
    asked.sizeIndex = 1;
    asked.seed = 42;
    return std::optional<GenerateRequest>(asked);
  };
  QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier);
  form->task().WaitForResult();
  EXPECT_EQ(form->session().board().rows(), 17);
  EXPECT_EQ(form->session().puzzleName(), "TembariloxG42");
  EXPECT_TRUE(form->session().modified());
  solver::GenerateOptions same;
  same.rows = same.cols = 17;
  same.seed = 42;
  EXPECT_EQ(form->session().PuzzleText(false), FormatPuzzleText(solver::Generate(same).puzzle));

  // The largest board takes long: the window stays responsive, and Cancel ends the work.
  const std::string before = form->session().PuzzleText(false);
  form->GeneratePuzzle(252, 252, asked);
  ASSERT_TRUE(form->task().Busy());
  EXPECT_FALSE(form->solverTools()->button(Command::CheckPuzzle)->isEnabled());
  QTest::qWait(400);  // the busy box shows; events keep flowing
  ClickCell(1, 1);
  EXPECT_TRUE(form->cluePicker()->isVisible());
  form->cluePicker()->hide();
  form->task().Cancel();
  EXPECT_FALSE(form->task().Busy());
  EXPECT_EQ(form->session().PuzzleText(false), before);
  EXPECT_TRUE(form->solverTools()->button(Command::CheckPuzzle)->isEnabled());

  // Closing the window while the work runs stops it.
  form->GeneratePuzzle(252, 252, asked);
  ASSERT_TRUE(form->task().Busy());
  answer = true;
  form->close();
  EXPECT_FALSE(form->task().Busy());
}

// The wheel scrolls, Shift+wheel scrolls sideways, Ctrl+wheel zooms about the pointer.
TEST_F(Window, MouseWheel) {
  SurfaceSize(800, 600);
  ImageControl* surface = form->boardArea()->surfaceControl();
  // The surface passes the wheel on to the board area.
  auto wheel = [&](QPoint at, int notches, Qt::KeyboardModifiers mods) {
    const QPoint inArea = surface->mapTo(form->boardArea(), at);
    QWheelEvent event(QPointF(inArea), QPointF(surface->mapToGlobal(at)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, mods, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(form->boardArea(), &event);
  };
  form->boardArea()->ScrollViewTo(0, 0);
  wheel({400, 300}, -1, {});
  EXPECT_NEAR(form->boardArea()->viewCenterY(), 2, 0.1);
  wheel({400, 300}, 1, Qt::ShiftModifier);
  EXPECT_NEAR(form->boardArea()->viewCenterX(), -2, 0.1);
  const int zoom = form->boardArea()->zoomBar()->value();
  const QPoint at(250, 180);
  const WorldPoint under = form->boardArea()->surface()->ScreenToWorld(at.x(), at.y());
  wheel(at, 2, Qt::ControlModifier);
  EXPECT_EQ(form->boardArea()->zoomBar()->value(), zoom + 2);
  const PixelPoint after = form->boardArea()->surface()->WorldToScreen(under.x, under.y);
  EXPECT_NEAR(after.x, at.x(), 2);
  EXPECT_NEAR(after.y, at.y(), 2);
}

// One game from end to end: a generated puzzle, checked unique, played with a hint and
// a redo, solved; no best time is stored, and the congratulation says why.
TEST_F(Window, GeneratedPuzzlePlayedWithHelpStoresNoRecord) {
  Choose(form->commands()->modeChooser(), 0);
  form->generateDialog = [](const GenerateRequest&) {
    GenerateRequest request;
    request.sizeIndex = 0;
    request.seed = 7;
    request.difficulty = 1;  // easy
    return std::optional<GenerateRequest>(request);
  };
  QTest::mouseClick(form->solverTools()->button(Command::Generate), Qt::LeftButton);
  form->task().WaitForResult();
  messages.clear();
  QTest::mouseClick(form->solverTools()->button(Command::CheckPuzzle), Qt::LeftButton);
  form->task().WaitForResult();
  EXPECT_EQ(messages, QStringList{QStringLiteral("解はひとつだけです．")});
  savePath = QStringLiteral("Tembarilox007.txt");
  QTest::mouseClick(form->commands()->button(Command::SavePuzzle), Qt::LeftButton);
  Choose(form->commands()->modeChooser(), 1);
  QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
  const solver::Solution solution =
      solver::Solve(form->session().board().ToPuzzle(), 2).solutions.at(0);
  QTest::mouseClick(form->solverTools()->button(Command::Hint), Qt::LeftButton);
  form->task().WaitForResult();
  const int cols = form->session().board().cols();
  std::vector<test::Placed> triangles;
  for (std::size_t k = 0; k < solution.size(); ++k) {
    if (IsTriangle(ToMark(solution[k]))) {
      triangles.push_back(
          {static_cast<int>(k) / cols + 1, static_cast<int>(k) % cols + 1, ToMark(solution[k])});
    }
  }
  ASSERT_GE(triangles.size(), 2u);
  form->showMessage = [&](const QString& text) { messages << text; };
  messages.clear();
  auto place = [&](const test::Placed& t) {
    Pick(t.row, t.col, t.mark == FuchiLT ? 0 : t.mark == FuchiRT ? 1 : t.mark == FuchiLB ? 3 : 4);
  };
  place(triangles[0]);
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
  for (std::size_t i = 1; i < triangles.size(); ++i) place(triangles[i]);
  ASSERT_FALSE(messages.isEmpty());
  EXPECT_EQ(
      messages.back(),
      QStringLiteral("　　お　め　で　と　う　　\n（ヒントや解答を使ったので，記録は残りません）"));
  EXPECT_FALSE(FileExists("RecTembarilox.txt"));
  EXPECT_FALSE(FileExists("Tembarilox007_Kotae.txt"));
}

}  // namespace
}  // namespace tmb
