// Puzzles on paper: one 50 × 64 puzzle to PDF (goal: under 50 ms), and a booklet of
// 100 new 17 × 17 puzzles with their answers, four to a page, on two threads (goal:
// under 3 s), beside the screen-style PNG of the same 100 puzzles as `render` draws
// them.
#include <benchmark/benchmark.h>

#include <QBuffer>

#include "cli/Paper.h"
#include "drawing/DrawingSurface.h"
#include "files/PuzzleText.h"
#include "platform/FileIO.h"
#include "play/Session.h"
#include "print/Document.h"
#include "view/BoardView.h"

namespace tmb {
namespace {

print::Sheet LargeSheet() {
  print::Sheet sheet = cli::SheetOfFile(std::string(TEMBARILOX_SAMPLES) + "/TembariloxS301.txt");
  if (sheet.puzzle.rows != 50 || sheet.puzzle.cols != 64)
    throw AppError(Message(MessageId::InternalError, {"not the 50 x 64 sample"}));
  return sheet;
}

void PdfOfLargePuzzle(benchmark::State& state) {
  const print::Sheet sheet = LargeSheet();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const QByteArray pdf = print::Document::ForSheet(sheet, {}).Pdf();
    bytes = static_cast<std::size_t>(pdf.size());
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(PdfOfLargePuzzle)->Unit(benchmark::kMillisecond);

void SvgOfLargePuzzle(benchmark::State& state) {
  const print::Sheet sheet = LargeSheet();
  for (auto _ : state) benchmark::DoNotOptimize(print::Document::ForSheet(sheet, {}).Svg().data());
}
BENCHMARK(SvgOfLargePuzzle)->Unit(benchmark::kMillisecond);

solver::GenerateOptions Seventeen() {
  solver::GenerateOptions options;
  options.rows = options.cols = 17;
  options.seed = 1;
  return options;
}

std::vector<print::Sheet> Generated(int jobs) {
  std::vector<print::Sheet> sheets;
  std::string error;
  if (!cli::GenerateSheets(Seventeen(), 100, jobs, print::Language::Japanese, sheets, error)) {
    throw AppError(Message(MessageId::InternalError, {error}));
  }
  return sheets;
}

print::BookletOptions FourWithAnswers() {
  print::BookletOptions options;
  options.perPage = 4;
  options.answers = true;
  return options;
}

// The whole of `booklet --generate 100 --size 17x17 --jobs 2 --answers`: making the
// puzzles and laying out the PDF.
void BookletOf100Generated(benchmark::State& state) {
  for (auto _ : state) {
    const QByteArray pdf = print::Document::Booklet(Generated(2), FourWithAnswers()).Pdf();
    benchmark::DoNotOptimize(pdf.data());
  }
}
BENCHMARK(BookletOf100Generated)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same booklet's pages alone, from puzzles made beforehand.
void BookletOf100PagesOnly(benchmark::State& state) {
  const std::vector<print::Sheet> sheets = Generated(2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(print::Document::Booklet(sheets, FourWithAnswers()).Pdf().data());
  }
}
BENCHMARK(BookletOf100PagesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: each of the same 100 puzzles as `render --out NAME.png` draws it today,
// loaded, drawn 800 × 600 as the window shows it and written as PNG.
void ScreenPngOf100(benchmark::State& state) {
  const std::vector<print::Sheet> sheets = Generated(2);
  std::vector<std::string> texts;
  for (const print::Sheet& sheet : sheets) texts.push_back(FormatPuzzleText(sheet.puzzle));
  class Host : public tmb::Host {
   public:
    explicit Host(BoardView& view) : view_(view) {}
    void DrawCell(std::int16_t row, std::int16_t col) override { view_.DrawCell(row, col); }
    void RedrawBoard() override { view_.RedrawBoard(); }
    void DrawGrid() override { view_.DrawGrid(); }
    void FitBoard() override { view_.FitBoard(); }

   private:
    BoardView& view_;
  };
  for (auto _ : state) {
    for (const std::string& text : texts) {
      BoardSurface image(800, 600);
      Session session;
      BoardView view(image, session.board());
      view.SetUp();
      Host host(view);
      session.SetHost(&host);
      session.LoadText(text, true);
      session.RedrawBoard();
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      image.Picture().save(&buffer, "PNG");
      benchmark::DoNotOptimize(bytes.data());
    }
  }
}
BENCHMARK(ScreenPngOf100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tmb
