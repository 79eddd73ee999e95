// Whole-board redraws on a full-screen surface: the largest board, about a third of
// its cells holding triangles and a tenth dots, at the fitted zoom and at the
// largest zoom.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdint>

#include "board/Board.h"
#include "drawing/MyImageU.h"
#include "view/BoardView.h"

namespace tmb {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// A busy 50 x 64 board; marks are set straight into the cells, which is all the
// view reads.
void FillBoard(Board& board) {
  board.LoadPuzzle(Puzzle(50, 64));
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % 1000;
  };
  for (int r = 1; r <= 50; ++r) {
    for (int c = 1; c <= 64; ++c) {
      Cell& cell = board.At(r, c);
      const std::uint32_t roll = next();
      if (roll < 80) {
        cell.kind = kBlack;
        cell.mark = Wall;
        cell.clue = static_cast<std::uint8_t>(roll % 6);
        cell.remaining = static_cast<std::uint8_t>(roll % 6 == 5 ? 5 : roll % 3);
      } else if (roll < 80 + 333) {
        cell.mark = static_cast<std::uint8_t>(FuchiLT + roll % 4);
        cell.settled = roll % 2;
      } else if (roll < 80 + 333 + 100) {
        cell.mark = Dot;
      }
    }
  }
}

class ViewBench : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    image = std::make_unique<TMyImage>(kWidth, kHeight);
    board = std::make_unique<Board>();
    FillBoard(*board);
    view = std::make_unique<BoardView>(*image, *board);
    view->SetUp();
  }
  void TearDown(const benchmark::State&) override {
    view.reset();
    board.reset();
    image.reset();
  }

  std::unique_ptr<TMyImage> image;
  std::unique_ptr<Board> board;
  std::unique_ptr<BoardView> view;
};

BENCHMARK_DEFINE_F(ViewBench, RedrawBoardFitted)(benchmark::State& state) {
  state.counters["zoom"] = view->FitBoard();
  for (auto _ : state) view->RedrawBoard();
}
BENCHMARK_REGISTER_F(ViewBench, RedrawBoardFitted)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(ViewBench, RedrawBoardZoom40)(benchmark::State& state) {
  view->ApplyZoom(40, 0, 0);
  for (auto _ : state) view->RedrawBoard();
}
BENCHMARK_REGISTER_F(ViewBench, RedrawBoardZoom40)->Unit(benchmark::kMillisecond);

// The picture shown while the view is dragged.
BENCHMARK_DEFINE_F(ViewBench, DrawGridFitted)(benchmark::State& state) {
  view->FitBoard();
  for (auto _ : state) view->DrawGrid();
}
BENCHMARK_REGISTER_F(ViewBench, DrawGridFitted)->Unit(benchmark::kMillisecond);

// One cell changing, as after a move.
BENCHMARK_DEFINE_F(ViewBench, DrawCellZoom40)(benchmark::State& state) {
  view->ApplyZoom(40, 0, 0);
  view->RedrawBoard();
  for (auto _ : state) view->DrawCell(25, 32);
}
BENCHMARK_REGISTER_F(ViewBench, DrawCellZoom40)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tmb

int main(int argc, char** argv) {
  // The surface draws text, which needs a GUI application; no window is shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int appArgc = 1;
  QGuiApplication app(appArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
