#pragma once

namespace tmb::cli {

// `tembarilox-cli render FILE --out PNG [--width W] [--height H]`: loads FILE with
// its moves as the playing panel's Open does, on a surface set up as the window's
// start-up does at W × H (800 × 600 unless given), fits the board and writes the
// whole board's picture as PNG. Needs no display. Exit 0, or 2 on any failure.
int RunRender(int argc, char** argv);

}  // namespace tmb::cli
