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

// The same in Japanese.
const char* const kRenderUsageJa =
    "  tembarilox-cli render FILE --out NAME.png|.pdf|.svg [--style screen|print]\n"
    "                        [--answer | --content puzzle|answer|both] [--width W]\n"
    "                        [--height H] [--paper P] [--orientation O] [--margin MM]\n"
    "                        [--lang L]\n"
    "      FILE の問題を描きます。名前の終わりで形式が決まります。--style screen\n"
    "      (PNG の既定) はウィンドウが表示するとおりに盤面を、保存したゲームの手も\n"
    "      含めて W x H ピクセル (1..16384、既定 800 x 600) で描きます。--style\n"
    "      print (PDF と SVG の既定で、この二つはこれだけです) は印刷用のページを\n"
    "      描きます: 白い数字の黒いマス、問題の名前、大きさ、難しさとルールの 1 行。\n"
    "      PDF と SVG はベクターのパスと文字で、PNG は 150 dpi で描きます。\n"
    "      --answer (--content answer) は問題を解いてただ一つの解を三角を塗って\n"
    "      描きます。--content both は問題と答えを描きます (PDF なら 2 ページ、\n"
    "      SVG と PNG なら 1 ページ)。解がちょうど一つでない問題には答えがなく、\n"
    "      そのことを標準エラー出力に書いて終了コード 1 で終わります。\n";

const char* const kBookletUsageJa =
    "  tembarilox-cli booklet --out BOOK.pdf FILE... [--per-page N] [--answers]\n"
    "  tembarilox-cli booklet --out BOOK.pdf --generate N --size ROWSxCOLS\n"
    "                         [--difficulty D] [--seed K] [--jobs J] [--per-page N]\n"
    "                         [--answers]\n"
    "      印刷用の問題集の PDF を作ります。1 ページに 1、2、4、6 問 (--per-page、\n"
    "      既定 4) を、それぞれ番号、名前、大きさ、難しさを添えて並べ、ページに\n"
    "      番号を振ります。問題は FILE のもの、または generate と同じように\n"
    "      シード K (既定 1) から順に J 個のスレッドで作った N 問 (1..1000) です。\n"
    "      --answers は答えを小さく巻末に加えます。解がちょうど一つでない問題が\n"
    "      あれば終了コード 1 で止まります。render のページのオプションも使えます。\n";

}  // namespace tmb::cli
