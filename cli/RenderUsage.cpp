/*
 * Holds the help of two commands, render and booklet, as four string constants, each command once
 * in English and once in Japanese. There is no logic here: neighbouring string literals join into
 * one text, so the line breaks and columns a user sees are exactly the \n and spaces written in
 * each piece. The include is needed for more than form, since a const at namespace scope is
 * private to its file unless an extern declaration such as the header's comes first.
 */
#include "cli/Render.h"

namespace tmb::cli {

// Ranges and defaults are written out by hand, a value in brackets after an option being its
// default, so a changed limit or default has to be changed here and in kRenderUsageJa as well.
// What holds when --style is left out depends on the ending of --out: NAME.png draws 800 x 600
// pixels in the screen style, while NAME.pdf draws an A4 portrait page with margins of 15 mm.
const char* const kRenderUsage =
    "  tembarilox-cli render FILE --out NAME.png|.pdf|.svg [--style screen|print]\n"
    "                        [--answer | --content puzzle|answer|both] [--width W]\n"
    "                        [--height H] [--paper a4|letter]\n"
    "                        [--orientation portrait|landscape] [--margin MM]\n"
    "      Draw the puzzle in FILE; the name's ending chooses the format. A puzzle\n"
    "      without exactly one solution has no answer: it is said on standard error,\n"
    "      exit 1.\n"
    "      --style screen|print   screen (PNG's default) draws the board as the window\n"
    "                     shows it, with the moves of a saved game; print (PDF's and\n"
    "                     SVG's, the only one they have) draws a page for printing:\n"
    "                     black cells with white numbers, the puzzle's name, size and\n"
    "                     grade and a line of rules, in the tool's language; PDF as\n"
    "                     vector paths with its fonts embedded, SVG with its text\n"
    "                     drawn as paths (no font needed to show it), PNG at 150\n"
    "                     dots per inch.\n"
    "      --content puzzle|answer|both   the puzzle (default), its one solution with\n"
    "                     the triangles filled, or both (two pages of a PDF, one page\n"
    "                     of SVG or PNG); --answer is --content answer.\n"
    "      --width W, --height H   screen style: pixels, 1..16384 (800 x 600).\n"
    "      --paper a4|letter   print style: the paper (a4).\n"
    "      --orientation portrait|landscape   print style (portrait).\n"
    "      --margin MM    print style: millimetres on every side, 0..50 (15).\n";

const char* const kBookletUsage =
    "  tembarilox-cli booklet --out BOOK.pdf FILE... [--per-page N] [--answers]\n"
    "  tembarilox-cli booklet --out BOOK.pdf --generate N --size ROWSxCOLS\n"
    "                         [--difficulty easy|medium|hard] [--seed K] [--jobs J]\n"
    "                         [--per-page N] [--answers]\n"
    "      A PDF of puzzles for printing, each under its number, name, size, grade\n"
    "      and the seed that makes it again, the pages numbered, in the tool's\n"
    "      language. A puzzle without exactly one solution stops it with exit 1.\n"
    "      --per-page 1|2|4|6   puzzles to a page (4).\n"
    "      --answers      adds the answers at the back, smaller.\n"
    "      --generate N   N new puzzles (1..1000) made as generate makes them, in\n"
    "                     place of FILEs; with --size ROWSxCOLS (each 1..252, needed),\n"
    "                     --difficulty (any), --seed K (1: seeds K and on), --jobs J\n"
    "                     (threads, 1..256, 1).\n"
    "      --paper a4|letter, --orientation portrait|landscape, --margin MM   as\n"
    "                     render's print style (a4, portrait, 15).\n";

// The same in Japanese.
const char* const kRenderUsageJa =
    "  tembarilox-cli render FILE --out NAME.png|.pdf|.svg [--style screen|print]\n"
    "                        [--answer | --content puzzle|answer|both] [--width W]\n"
    "                        [--height H] [--paper a4|letter]\n"
    "                        [--orientation portrait|landscape] [--margin MM]\n"
    "      FILE の問題を描きます。名前の終わりで形式が決まります。解がちょうど\n"
    "      一つでない問題には答えがなく、そのことを標準エラー出力に書いて終了\n"
    "      コード 1 で終わります。\n"
    "      --style screen|print   screen (PNG の既定) はウィンドウが表示するとおりに\n"
    "                     盤面を、保存したゲームの手も含めて描きます。print (PDF と\n"
    "                     SVG の既定で、この二つはこれだけです) は印刷用のページを\n"
    "                     描きます: 白い数字の黒いマス、問題の名前、大きさ、難しさと\n"
    "                     ルールの 1 行を、ツールの言語で。PDF はベクターのパスと\n"
    "                     埋め込んだフォント、SVG は文字もパスで描き (表示にフォントは\n"
    "                     要りません)、PNG は 150 dpi です。\n"
    "      --content puzzle|answer|both   問題 (既定)、三角を塗ったただ一つの解、\n"
    "                     またはその両方 (PDF なら 2 ページ、SVG と PNG なら 1 ページ)。\n"
    "                     --answer は --content answer と同じです。\n"
    "      --width W, --height H   screen: ピクセル数 1..16384 (800 x 600)。\n"
    "      --paper a4|letter   print: 用紙 (a4)。\n"
    "      --orientation portrait|landscape   print: 向き (portrait)。\n"
    "      --margin MM    print: 四辺の余白のミリ数 0..50 (15)。\n";

// Command lines, option names and option values stay as in the English text, because they are what
// the user types; only the descriptions are translated. The entries keep the English order, which
// lets the two texts be compared option by option, and a new option needs its entry in both.
const char* const kBookletUsageJa =
    "  tembarilox-cli booklet --out BOOK.pdf FILE... [--per-page N] [--answers]\n"
    "  tembarilox-cli booklet --out BOOK.pdf --generate N --size ROWSxCOLS\n"
    "                         [--difficulty easy|medium|hard] [--seed K] [--jobs J]\n"
    "                         [--per-page N] [--answers]\n"
    "      印刷用の問題集の PDF を作ります。各問に番号、名前、大きさ、難しさと、\n"
    "      同じ問題をまた作るシードを添え、ページに番号を振ります。ツールの言語で\n"
    "      描きます。解がちょうど一つでない問題があれば終了コード 1 で止まります。\n"
    "      --per-page 1|2|4|6   1 ページの問題の数 (4)。\n"
    "      --answers      答えを小さく巻末に加えます。\n"
    "      --generate N   FILE の代わりに generate と同じように N 問 (1..1000) を\n"
    "                     作ります。--size ROWSxCOLS (それぞれ 1..252、必須)、\n"
    "                     --difficulty (指定なし)、--seed K (1: K から順のシード)、\n"
    "                     --jobs J (スレッド数 1..256、1) を使います。\n"
    "      --paper a4|letter, --orientation portrait|landscape, --margin MM\n"
    "                     render の print と同じです (a4、portrait、15)。\n";

}  // namespace tmb::cli
