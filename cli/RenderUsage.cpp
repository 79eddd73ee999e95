#include "cli/Render.h"

namespace tmb::cli {

const char* const kRenderUsage =
    "  tembarilox-cli render FILE --out NAME.png|.pdf|.svg [--style screen|print]\n"
    "                        [--answer | --content puzzle|answer|both] [--width W]\n"
    "                        [--height H] [--paper P] [--orientation O] [--margin MM]\n"
    "                        [--lang L]\n"
    "      Draw the puzzle in FILE; the name's ending chooses the format. --style\n"
    "      screen (PNG's default) draws the board as the window shows it, with the\n"
    "      moves of a saved game, W x H pixels (1..16384, 800 x 600). --style print\n"
    "      (PDF's and SVG's, the only one they have) draws a page for printing:\n"
    "      black cells with white numbers, the puzzle's name, size and grade and a\n"
    "      line of rules; PDF and SVG as vector paths and text, PNG at 150 dots per\n"
    "      inch. --answer (--content answer) solves the puzzle and draws its one\n"
    "      solution, the triangles filled; --content both draws the puzzle and its\n"
    "      answer (two pages of a PDF, one page of SVG or PNG). A puzzle without\n"
    "      exactly one solution has no answer: it is said on standard error, exit 1.\n";

const char* const kBookletUsage =
    "  tembarilox-cli booklet --out BOOK.pdf FILE... [--per-page N] [--answers]\n"
    "  tembarilox-cli booklet --out BOOK.pdf --generate N --size ROWSxCOLS\n"
    "                         [--difficulty D] [--seed K] [--jobs J] [--per-page N]\n"
    "                         [--answers]\n"
    "      A PDF of puzzles for printing, 1, 2, 4 or 6 to a page (--per-page, 4),\n"
    "      each under its number, name, size and grade, the pages numbered. The\n"
    "      puzzles of the FILEs, or N new ones (1..1000) made as generate makes them\n"
    "      for the seeds K (1) and on, on J threads. --answers adds the answers at\n"
    "      the back, smaller; a puzzle without exactly one solution stops it with\n"
    "      exit 1. Takes the page options of render.\n";

}  // namespace tmb::cli
