// Board drawing on a full-screen surface: whole-board redraws of the largest
// editable board (about a third of its cells holding triangles and a tenth dots)
// at the fitted zoom and at the largest zoom, of a 252 x 252 board at its fitted
// zoom, the grid alone (the picture shown while the view is dragged) and one cell.
// Each redraw has a floor beside it: the same number of plain filled rectangles,
// one per cell square, on the same picture at the same places, so that the ratio
// can be read from one run. A step of the keyboard's cursor has two cells drawn
// without a cursor beside it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "board/Board.h"
#include "drawing/DrawingSurface.h"
#include "view/BoardView.h"

namespace tmb {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// A busy board; marks are set straight into the cells, which is all the view reads.
void FillBoard(Board& board, int rows, int cols) {
  board.LoadPuzzle(Puzzle(rows, cols));
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % 1000;
  };
  for (int r = 1; r <= rows; ++r) {
    for (int c = 1; c <= cols; ++c) {
      Cell& cell = board.At(r, c);
      const std::uint32_t roll = next();
      if (roll < 80) {
        cell.kind = kBlack;
        cell.mark = Mark::Wall;
        cell.clue = static_cast<std::uint8_t>(roll % 6);
        cell.remaining = static_cast<std::uint8_t>(roll % 6 == 5 ? 5 : roll % 3);
      } else if (roll < 80 + 333) {
        cell.mark = ToMark(static_cast<std::uint8_t>(MarkCode(Mark::FuchiLT) + roll % 4));
        cell.settled = roll % 2;
      } else if (roll < 80 + 333 + 100) {
        cell.mark = Mark::Dot;
      }
    }
  }
}

// A board of the size given by the benchmark's first two arguments, set up as the
// window sets up its surface.
class ViewBench : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State& state) override {
    image = std::make_unique<BoardSurface>(kWidth, kHeight);
    board = std::make_unique<Board>();
    FillBoard(*board, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    view = std::make_unique<BoardView>(*image, *board);
    view->SetUp();
  }
  void TearDown(const benchmark::State&) override {
    view.reset();
    board.reset();
    image.reset();
  }

  // The floor: every cell's square, outline included, filled plainly with the
  // brush; the squares are placed before the clock starts.
  std::vector<PixelRect> CellSquares() {
    std::vector<PixelRect> squares;
    const int rows = board->rows(), cols = board->cols();
    for (int r = 1; r <= rows; ++r) {
      for (int c = 1; c <= cols; ++c) {
        const PixelPoint tl = image->WorldToScreen(2 * c - 2 - cols, 2 * r - 2 - rows);
        const PixelPoint br = image->WorldToScreen(2 * c - cols, 2 * r - rows);
        squares.push_back({tl.x, tl.y, br.x + 1, br.y + 1});
      }
    }
    return squares;
  }
  void FillSquares(const std::vector<PixelRect>& squares) {
    Canvas& canvas = image->GetCanvas();
    bool odd = false;
    for (const PixelRect& square : squares) {
      canvas.SetBrushColor((odd = !odd) ? clWhite : clAqua);
      canvas.FillRect(square);
    }
  }

  std::unique_ptr<BoardSurface> image;
  std::unique_ptr<Board> board;
  std::unique_ptr<BoardView> view;
};

BENCHMARK_DEFINE_F(ViewBench, RedrawBoardFitted)(benchmark::State& state) {
  state.counters["zoom"] = view->FitBoard();
  for (auto _ : state) view->RedrawBoard();
}
BENCHMARK_REGISTER_F(ViewBench, RedrawBoardFitted)
    ->Args({50, 64})
    ->Args({252, 252})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(ViewBench, FloorFitted)(benchmark::State& state) {
  state.counters["zoom"] = view->FitBoard();
  const std::vector<PixelRect> squares = CellSquares();
  for (auto _ : state) FillSquares(squares);
}
BENCHMARK_REGISTER_F(ViewBench, FloorFitted)
    ->Args({50, 64})
    ->Args({252, 252})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(ViewBench, RedrawBoardZoom40)(benchmark::State& state) {
  view->ApplyZoom(40, 0, 0);
  for (auto _ : state) view->RedrawBoard();
}
BENCHMARK_REGISTER_F(ViewBench, RedrawBoardZoom40)->Args({50, 64})->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(ViewBench, FloorZoom40)(benchmark::State& state) {
  view->ApplyZoom(40, 0, 0);
  const std::vector<PixelRect> squares = CellSquares();
  for (auto _ : state) FillSquares(squares);
}
BENCHMARK_REGISTER_F(ViewBench, FloorZoom40)->Args({50, 64})->Unit(benchmark::kMillisecond);

// The picture shown while the view is dragged.
BENCHMARK_DEFINE_F(ViewBench, DrawGridFitted)(benchmark::State& state) {
  view->FitBoard();
  for (auto _ : state) view->DrawGrid();
}
BENCHMARK_REGISTER_F(ViewBench, DrawGridFitted)
    ->Args({50, 64})
    ->Args({252, 252})
    ->Unit(benchmark::kMillisecond);

// One cell changing, as after a move: the same cell over and over (an empty white
// one), and in turn every cell of the picture's middle, which holds every kind.
BENCHMARK_DEFINE_F(ViewBench, DrawCellZoom40)(benchmark::State& state) {
  view->ApplyZoom(40, 0, 0);
  view->RedrawBoard();
  for (auto _ : state) view->DrawCell(25, 32);
}
BENCHMARK_REGISTER_F(ViewBench, DrawCellZoom40)->Args({50, 64})->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(ViewBench, DrawCellMixZoom40)(benchmark::State& state) {
  view->ApplyZoom(40, 0, 0);
  view->RedrawBoard();
  std::int16_t r = 20, c = 24;
  for (auto _ : state) {
    view->DrawCell(r, c);
    if (++c > 40) {
      c = 24;
      if (++r > 30) r = 20;
    }
  }
}
BENCHMARK_REGISTER_F(ViewBench, DrawCellMixZoom40)->Args({50, 64})->Unit(benchmark::kMicrosecond);

// The keyboard's cursor stepping along the rows of the picture's middle: each step
// draws the cell it leaves and the cell it comes to, frame included. Beside it the
// floor, the same two cells drawn without a cursor; the difference is the cursor's own
// cost. The counter tells how many cells a step drew, at most two.
BENCHMARK_DEFINE_F(ViewBench, CursorStepZoom40)(benchmark::State& state) {
  view->ApplyZoom(40, 0, 0);
  view->RedrawBoard();
  std::int16_t r = 20, c = 24;
  std::int64_t steps = 0, drawn = 0;
  for (auto _ : state) {
    if (++c > 40) {
      c = 24;
      if (++r > 30) r = 20;
    }
    for (const PixelRect& changed : view->MoveCursor(CellPosition{r, c})) {
      drawn += changed.Empty() ? 0 : 1;
    }
    ++steps;
  }
  state.counters["cellsPerStep"] = static_cast<double>(drawn) / static_cast<double>(steps);
}
BENCHMARK_REGISTER_F(ViewBench, CursorStepZoom40)->Args({50, 64})->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(ViewBench, CursorStepFloorZoom40)(benchmark::State& state) {
  view->ApplyZoom(40, 0, 0);
  view->RedrawBoard();
  std::int16_t r = 20, c = 24;
  for (auto _ : state) {
    const std::int16_t fromRow = r, fromCol = c;
    if (++c > 40) {
      c = 24;
      if (++r > 30) r = 20;
    }
    view->DrawCell(fromRow, fromCol);
    view->DrawCell(r, c);
  }
}
BENCHMARK_REGISTER_F(ViewBench, CursorStepFloorZoom40)
    ->Args({50, 64})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tmb
