#pragma once

namespace tmb::cli {

// Usage of the render and booklet commands.
extern const char* const kRenderUsage;
extern const char* const kBookletUsage;
extern const char* const kRenderUsageJa;
extern const char* const kBookletUsageJa;

// `tembarilox-cli render FILE --out NAME.png|.pdf|.svg ...`: the puzzle in FILE as
// a picture. In the screen style (PNG only) it loads FILE with its moves as the
// playing panel's Open does, on a surface set up as the window's start-up does at
// W × H (800 × 600 unless given), fits the board and writes the whole board's
// picture. In the print style it writes a page for printing (print/). With --answer
// it solves the puzzle and draws its one solution. Needs no display. Exit 0; 1 when
// an answer was asked of a puzzle without exactly one solution; 2 on any other
// failure.
int RunRender(int argc, char** argv);

// `tembarilox-cli booklet --out BOOK.pdf ...`: puzzles from files or made anew, laid
// several to a page, the answers at the back. Exit codes as render's.
int RunBooklet(int argc, char** argv);

}  // namespace tmb::cli
