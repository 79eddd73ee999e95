// The author's assistant in the window: the live status while editing, the proposed
// clue, the spare clues and the symmetry of 自動作成, driven through the real window on
// the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "ScratchFolder.h"
#include "TestSupport.h"
#include "files/PuzzleText.h"
#include "platform/FileIO.h"
#include "solver/Author.h"
#include "solver/Generator.h"
#include "window/Application.h"
#include "window/MainWindow.h"

namespace tmb {
namespace {

// A puzzle with several solutions: four corner clues round an open middle.
const std::string kOpen = test::PuzzleOf({"5..5", "....", "....", "5..5"});

class AuthorWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<MainWindow>();
    form->showMessage = [this](const QString& text) { messages << text; };
    form->confirm = [](const QString&) { return true; };
    form->openDialog = [this] { return openPath; };
    auto* app = static_cast<Application*>(QCoreApplication::instance());
    app->showError = [this](const QString& text) { errors << text; };
    form->show();
    QCoreApplication::processEvents();
    Choose(form->commands()->modeChooser(), 0);
  }
  void TearDown() override { form.reset(); }

  void Choose(RadioGroup* group, int index) {
    QRadioButton* item = group->Item(index);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
  }
  void Load(const std::string& text) {
    WriteFileReplacing("Puzzle.txt", text);
    openPath = QStringLiteral("Puzzle.txt");
    form->OpenFile(FileKind::Puzzle);
  }
  // A clue through the clue picker, as the author sets one.
  void SetClue(int row, int col, int item) {
    const PixelPoint p = form->boardArea()->Mapping().Centre(row, col);
    QTest::mouseClick(form->boardArea()->surfaceControl(), Qt::LeftButton, {}, QPoint(p.x, p.y));
    ASSERT_TRUE(form->cluePicker()->isVisible());
    Choose(form->cluePicker(), item);
  }
  AuthorPanel& panel() { return *form->authorPanel(); }
  // Waits for the live check's last answer for the board as it stands.
  void Settle() { ASSERT_TRUE(panel().liveCheck().WaitForAnswer()); }
  QString Status() { return panel().statusLine()->text(); }
  Puzzle Board() { return form->session().board().ToPuzzle(); }

  QRgb PixelInsideFrame(int row, int col) {
    const PixelRect square = form->boardArea()->Mapping().Square(row, col);
    return form->boardArea()->surface()->Picture().pixel(square.left + 2, square.top + 2) &
           0xFFFFFF;
  }
  // Colours seen in the middle third of the cell, where a clue's digit is drawn.
  QSet<QRgb> MiddleColours(int row, int col) {
    const PixelRect s = form->boardArea()->Mapping().Square(row, col);
    const int w = s.right - s.left, h = s.bottom - s.top;
    QSet<QRgb> seen;
    for (int y = s.top + h / 3; y < s.bottom - h / 3; ++y)
      for (int x = s.left + w / 3; x < s.right - w / 3; ++x)
        seen.insert(form->boardArea()->surface()->Picture().pixel(x, y) & 0xFFFFFF);
    return seen;
  }

  test::ScratchFolder folder_{"tmb-authorwin", true};
  std::unique_ptr<MainWindow> form;
  QStringList messages, errors;
  QString openPath;
};

// Each state of the status line, reached by loading or editing, never through a box
// or the busy task; the frames follow the status, and 問題検査 answers the same at once.
TEST_F(AuthorWindow, StatusFollowsEveryChangeWithoutABox) {
  solver::GenerateOptions easy;
  easy.seed = 7;
  easy.difficulty = solver::Difficulty::Easy;
  const struct {
    std::string text;
    const char* status;
    const char* box;
    std::vector<std::pair<int, int>> framed;
  } cases[] = {
      {kOpen, "解が複数あります", "解が複数あります", {}},
      {test::PuzzleOf({"4..", "...", "..."}),
       "枠で囲んだ 1 個の数字だけで",
       "枠で囲んだ数字だけで",
       {{1, 1}}},
      {test::PuzzleOf({"..", ".5"}), "黒マスの並びだけで", "黒マスの並びだけで", {}},
      {FormatPuzzleText(solver::Generate(easy).puzzle),
       "解はひとつだけです．難しさ：やさしい",
       "解はひとつだけです",
       {}},
  };
  for (const auto& c : cases) {
    Load(c.text);
    EXPECT_EQ(Status(), QStringLiteral("検査中…")) << c.text;
    EXPECT_FALSE(form->boardArea()->HasHighlights());
    Settle();
    EXPECT_TRUE(Status().contains(QString::fromUtf8(c.status))) << Status().toStdString();
    for (auto [r, col] : c.framed) {
      EXPECT_EQ(PixelInsideFrame(r, col), 0xFF8000u) << c.text;  // the frame's orange
      // The frame leaves the clue's digit in sight: the middle is not only black and frame.
      QSet<QRgb> middle = MiddleColours(r, col);
      middle.remove(0x000000);
      middle.remove(0xFF00FF);
      EXPECT_FALSE(middle.isEmpty()) << c.text;
    }
    const solver::AuthorStatus& status = panel().answer()->status;
    EXPECT_EQ(form->boardArea()->HasHighlights(), !FramesOf(status).empty());
    // Checking by command gives the same answer in its box, with no work to wait for.
    messages.clear();
    form->CheckPuzzle();
    EXPECT_FALSE(form->task().Busy());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.box))) << messages[0].toStdString();
    messages.clear();
  }
  // A clue change is checked again: "checking…", then the new answer, and no box.
  SetClue(2, 2, 0);
  EXPECT_EQ(Status(), QStringLiteral("検査中…"));
  Settle();
  EXPECT_NE(Status(), QStringLiteral("検査中…"));
  EXPECT_EQ(panel().answer()->puzzle, Board());
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_FALSE(form->task().Busy());
  // The playing panel shows none of it.
  Choose(form->commands()->modeChooser(), 1);
  EXPECT_FALSE(panel().isVisible());
  EXPECT_FALSE(form->boardArea()->HasHighlights());
  EXPECT_FALSE(panel().liveCheck().Pending());
}

// Several solutions: the proposed change is framed and named; taking it (button or
// action) puts that clue on the board, and following the proposals ends unique.
TEST_F(AuthorWindow, TakingTheProposalsLeadsToAUniquePuzzle) {
  Load(test::PuzzleOf({"......", "......", "......", "......", "......", "......"}));
  QAction* take = form->actions()->action(Command::TakeSuggestion);
  int steps = 0;
  for (; steps < 40; ++steps) {
    Settle();
    const LiveAnswer answer = *panel().answer();
    if (answer.status.uniqueness != solver::Uniqueness::Several) break;
    ASSERT_TRUE(answer.suggestion);
    const solver::Suggestion s = *answer.suggestion;
    ASSERT_TRUE(s.kind == solver::Suggestion::Kind::Clue ||
                s.kind == solver::Suggestion::Kind::NewBlack);
    EXPECT_EQ(panel().frameLayer()->proposal(), std::make_pair(s.row, s.col));
    EXPECT_TRUE(panel().suggestionLine()->text().contains(QStringLiteral("提案")));
    ASSERT_TRUE(take->isEnabled());
    if (steps % 2 == 0) {
      QPushButton* button = panel().findChild<QPushButton*>();
      ASSERT_TRUE(button);
      QTest::mouseClick(button, Qt::LeftButton);
    } else {
      take->trigger();
    }
    EXPECT_EQ(Board(), s.Apply(answer.puzzle));
    EXPECT_TRUE(form->session().modified());
  }
  EXPECT_GT(steps, 0);
  EXPECT_EQ(panel().answer()->status.uniqueness, solver::Uniqueness::Unique);
  EXPECT_FALSE(take->isEnabled());
  EXPECT_FALSE(panel().frameLayer()->proposal());
}

// A clue changed while the check of the board before runs: that check is cancelled
// and only the answer for the board as it now stands is ever shown.
TEST_F(AuthorWindow, AChangeCancelsTheCheckInProgress) {
  Load(kOpen);
  Settle();
  std::atomic<bool> started{false};
  const Puzzle first = [&] {
    Puzzle p = Board();
    p.At(2, 2) = 0;
    return p;
  }();
  panel().liveCheck().work = [&](const Puzzle& p, const std::atomic<bool>& cancel,
                                 const LiveCheck::Report& report) {
    if (p == first) {
      started = true;
      // A slow check: it answers only once it is cancelled (or, should the cancel
      // never come, after a minute, so that the test fails instead of hanging).
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
      while (!cancel && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      LiveAnswer stale;
      stale.puzzle = p;
      stale.status.uniqueness = solver::Uniqueness::None;
      report(stale);
      return;
    }
    ExamineLive(p, cancel, report);
  };
  QList<Puzzle> shown;
  const auto inner = panel().liveCheck().onAnswer;
  panel().liveCheck().onAnswer = [&](const LiveAnswer& answer) {
    shown << answer.puzzle;
    EXPECT_EQ(answer.puzzle, Board());
    inner(answer);
  };
  const int cancelledBefore = panel().liveCheck().Cancelled();
  SetClue(2, 2, 0);
  ASSERT_EQ(Board(), first);
  ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, 60000));
  SetClue(2, 2, 6);  // back to white, while the first check runs
  Settle();
  EXPECT_EQ(panel().liveCheck().Cancelled(), cancelledBefore + 1);
  EXPECT_FALSE(shown.contains(first));
  EXPECT_EQ(panel().answer()->puzzle, Board());
  EXPECT_TRUE(Status().contains(QStringLiteral("解が複数あります"))) << Status().toStdString();
}

// An answer that arrives after the board changed again is not shown, even when it was
// found before the change: a check that answers at once for the first board, the
// second board made before that answer is delivered; only the second answer shows.
TEST_F(AuthorWindow, OnlyTheLatestBoardsAnswerIsShown) {
  Load(kOpen);
  Settle();
  std::atomic<int> answered{0};
  panel().liveCheck().work = [&](const Puzzle& p, const std::atomic<bool>&,
                                 const LiveCheck::Report& report) {
    LiveAnswer answer;
    answer.puzzle = p;
    answer.status.uniqueness = solver::Uniqueness::None;
    report(answer);
    ++answered;
  };
  QList<Puzzle> shown;
  const auto inner = panel().liveCheck().onAnswer;
  panel().liveCheck().onAnswer = [&](const LiveAnswer& answer) {
    shown << answer.puzzle;
    inner(answer);
  };
  form->ClueKeyed(CellPosition{2, 2}, 0);
  const Puzzle first = Board();
  // Answered on the checking thread and waiting in the window's queue.
  while (answered < 1) std::this_thread::yield();
  form->ClueKeyed(CellPosition{2, 2}, 6);
  const Puzzle second = Board();
  ASSERT_NE(first, second);
  Settle();
  EXPECT_EQ(shown, QList<Puzzle>{second});
  ASSERT_TRUE(panel().answer());
  EXPECT_EQ(panel().answer()->puzzle, second);
}

// 自動作成 cancelled: the board is as it was, and so are the frames the panel names.
TEST_F(AuthorWindow, CancelledGenerationKeepsTheFramesThePanelNames) {
  Load(kOpen);
  Settle();
  ASSERT_TRUE(form->boardArea()->HasHighlights());
  const QString status = Status();
  GenerateRequest request;
  request.seed = 3;
  form->GeneratePuzzle(252, 252, request);
  ASSERT_TRUE(form->task().Busy());
  form->task().Cancel();
  EXPECT_FALSE(form->task().Busy());
  EXPECT_EQ(Status(), status);
  EXPECT_TRUE(form->boardArea()->HasHighlights());
  EXPECT_EQ(panel().answer()->puzzle, Board());
}

// A unique puzzle: its spare clues are framed on their own layer, and one command takes
// a largest set of them away off the window's thread; the puzzle stays unique at its grade.
TEST_F(AuthorWindow, SpareCluesAreMarkedAndRemoved) {
  solver::GenerateOptions options;
  options.rows = options.cols = 10;
  options.seed = 3;
  Puzzle full = solver::Generate(options).puzzle;
  // Every black cell shows its count in the solution: many clues are spare.
  const solver::Solution solution = solver::Solve(full, 2).solutions.at(0);
  for (int r = 1; r <= full.rows; ++r) {
    for (int c = 1; c <= full.cols; ++c) {
      if (full.IsWhite(r, c)) continue;
      int count = 0;
      for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const int rr = r + dr, cc = c + dc;
        if (rr < 1 || rr > full.rows || cc < 1 || cc > full.cols) continue;
        const std::uint8_t m = solution[static_cast<std::size_t>((rr - 1) * full.cols + cc - 1)];
        count += m >= 1 && m <= 4;
      }
      full.At(r, c) = static_cast<std::uint8_t>(count);
    }
  }
  Load(FormatPuzzleText(full));
  Settle();
  const LiveAnswer before = *panel().answer();
  ASSERT_EQ(before.status.uniqueness, solver::Uniqueness::Unique);
  ASSERT_TRUE(before.spare);
  ASSERT_FALSE(before.spare->empty());
  EXPECT_EQ(panel().frameLayer()->spare(), *before.spare);
  EXPECT_TRUE(panel().spareLine()->text().contains(QStringLiteral("緑の枠")));
  QAction* remove = form->actions()->action(Command::RemoveSpareClues);
  ASSERT_TRUE(remove->isEnabled());
  remove->trigger();
  form->task().WaitForResult();
  Settle();
  const LiveAnswer after = *panel().answer();
  EXPECT_EQ(after.status.uniqueness, solver::Uniqueness::Unique);
  EXPECT_EQ(after.status.level, before.status.level);
  const auto clues = [](const Puzzle& p) {
    return std::count_if(p.cells.begin(), p.cells.end(), [](std::uint8_t v) { return v <= 4; });
  };
  EXPECT_LT(clues(after.puzzle), clues(before.puzzle));
  EXPECT_EQ(*solver::Minimize(full, true, {}), after.puzzle);
  EXPECT_TRUE(messages.isEmpty());
}

// The symmetry chosen in 自動作成 reaches the generator; a quarter turn only for the
// square sizes.
TEST_F(AuthorWindow, SymmetryReachesTheGenerator) {
  GenerateRequest preset;
  preset.symmetry = solver::Symmetry::Rot4;
  preset.sizeIndex = 0;
  GenerateDialog dialog(form.get(), preset);
  auto* items = qobject_cast<QStandardItemModel*>(dialog.symmetryChooser()->model());
  ASSERT_TRUE(items);
  EXPECT_TRUE(items->item(2)->isEnabled());
  Choose(dialog.sizeChooser(), 2);  // 31 x 45
  EXPECT_FALSE(items->item(2)->isEnabled());
  EXPECT_EQ(dialog.Request().symmetry, solver::Symmetry::None);
  dialog.symmetryChooser()->setCurrentIndex(3);
  EXPECT_EQ(dialog.Request().symmetry, solver::Symmetry::Mirror);

  for (const solver::Symmetry symmetry : {solver::Symmetry::Rot4, solver::Symmetry::Mirror}) {
    form->generateDialog = [symmetry](const GenerateRequest&) {
      GenerateRequest request;
      request.sizeIndex = 0;
      request.seed = 11;
      request.symmetry = symmetry;
      return std::optional<GenerateRequest>(request);
    };
    form->GeneratePuzzle();
    form->task().WaitForResult();
    solver::GenerateOptions same;
    same.rows = same.cols = 10;
    same.seed = 11;
    same.symmetry = symmetry;
    const Puzzle made = Board();
    EXPECT_EQ(made, solver::Generate(same).puzzle);
    for (int r = 1; r <= 10; ++r) {
      for (int c = 1; c <= 10; ++c) {
        const bool black = !made.IsWhite(r, c);
        if (symmetry == solver::Symmetry::Rot4) {
          EXPECT_EQ(black, !made.IsWhite(c, 11 - r)) << r << "," << c;
        } else {
          EXPECT_EQ(black, !made.IsWhite(r, 11 - c)) << r << "," << c;
        }
      }
    }
    // The new puzzle is checked live too.
    Settle();
    EXPECT_EQ(panel().answer()->puzzle, made);
    EXPECT_EQ(panel().answer()->status.uniqueness, solver::Uniqueness::Unique);
  }
}

}  // namespace
}  // namespace tmb
