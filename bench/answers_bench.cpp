// A hint on the largest board: through the window (the board handed to the worker,
// the search, the answer shown and the hinted cell brought into view) beside the
// solver's hint alone on the same board, which is what tembarilox-cli hint runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QSlider>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "files/PuzzleText.h"
#include "platform/FileIO.h"
#include "play/Session.h"
#include "solver/Hint.h"
#include "solver/Solver.h"
#include "window/MainWindow.h"

namespace tmb {
namespace {

// A 252 x 252 puzzle with one solution: 7 x 5 copies of a 31 x 45 sample, kept apart
// and surrounded by black cells without a clue.
std::string LargestPuzzle() {
  const Puzzle tile =
      ParsePuzzleText(ReadWholeFile(std::string(TEMBARILOX_SAMPLES) + "/TembariloxH301.txt"), false)
          .puzzle;
  constexpr int kSide = 252;
  std::vector<std::string> lines(kSide, std::string(kSide, '5'));
  const int rows = tile.rows, cols = tile.cols;
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) {
      const int tr = r % (rows + 1), tc = c % (cols + 1);
      if (tr == rows || tc == cols) continue;
      // Whole copies only.
      if (r - tr + rows > kSide || c - tc + cols > kSide) continue;
      const std::uint8_t cell = tile.At(tr + 1, tc + 1);
      lines[r][c] = cell == kWhiteCell ? '.' : static_cast<char>('0' + cell);
    }
  }
  std::string text = " 252 252\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void BM_HintThroughTheWindow(benchmark::State& state) {
  MainWindow window;
  window.showMessage = [](const QString&) {};
  window.resize(1900, 1000);
  window.show();
  QCoreApplication::processEvents();
  const std::string file = "/tmp/tmb_bench_answers_252.txt";
  WriteFileReplacing(file, LargestPuzzle());
  window.openDialog = [&] { return QString::fromStdString(file); };
  window.PanelChosen(1);
  window.OpenFile(FileKind::Game);
  window.actions()->action(Command::Start)->trigger();
  for (auto _ : state) {
    // The event loop waits for the answer as the window's does, leaving the cores to
    // the work.
    QEventLoop loop;
    QObject::connect(&window.task(), &BackgroundTask::Idle, &loop, &QEventLoop::quit);
    window.GiveHint();
    if (window.task().Busy()) loop.exec();
  }
}
BENCHMARK(BM_HintThroughTheWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole board drawn again at the zoom that fits it, for comparison: what a hint
// did when its frame was drawn by a full redraw.
void BM_RedrawWholeBoard(benchmark::State& state) {
  MainWindow window;
  window.resize(1900, 1000);
  window.show();
  QCoreApplication::processEvents();
  const std::string file = "/tmp/tmb_bench_answers_252.txt";
  WriteFileReplacing(file, LargestPuzzle());
  window.openDialog = [&] { return QString::fromStdString(file); };
  window.OpenFile(FileKind::Puzzle);
  for (auto _ : state) window.boardArea()->RedrawBoard();
  state.counters["zoom"] = window.boardArea()->zoomBar()->value();
}
BENCHMARK(BM_RedrawWholeBoard)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HintOfTheSolver(benchmark::State& state) {
  Session session;
  session.LoadText(LargestPuzzle(), false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(solver::FindHint(session.board()));
  }
}
BENCHMARK(BM_HintOfTheSolver)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the window's hint did before on its way to the answer, for comparison: a
// solve before the hint's own, and the board written out as puzzle text twice to
// tell whether it changed meanwhile.
void BM_HintTheWayItWas(benchmark::State& state) {
  Session session;
  session.LoadText(LargestPuzzle(), false);
  const Board& b = session.board();
  const auto key = [&] {
    std::string text = FormatPuzzleText(b.ToPuzzle());
    for (int r = 1; r <= b.rows(); ++r) {
      for (int c = 1; c <= b.cols(); ++c)
        text += static_cast<char>('0' + MarkCode(b.At(r, c).mark));
    }
    return text;
  };
  for (auto _ : state) {
    const std::string before = key();
    const auto copy = std::make_shared<const Board>(b);
    solver::SolveOptions options;
    options.limit = 2;
    benchmark::DoNotOptimize(solver::Solve(copy->ToPuzzle(), options).count());
    benchmark::DoNotOptimize(solver::FindHint(*copy));
    benchmark::DoNotOptimize(key() == before);
  }
}
BENCHMARK(BM_HintTheWayItWas)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tmb

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
