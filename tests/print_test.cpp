// Puzzles on paper: `tembarilox-cli render` to PDF, SVG and PNG in the print style and
// `booklet`, read back by the tools a printer or a reader would use.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "board/BoardLayout.h"
#include "board/Cell.h"
#include "files/PuzzleText.h"
#include "platform/FileIO.h"
#include "play/Session.h"
#include "print/Document.h"
#include "view/BoardView.h"
#include "view/CellMapping.h"

namespace tmb {
namespace {

// The tool's refusals checked here are its English ones, whatever the locale.
const bool kEnglishTool = [] { return setenv("LC_ALL", "C.UTF-8", 1) == 0; }();

const std::string kSamples = TEMBARILOX_SAMPLES;

// A tool of the system, or empty when it is not installed.
std::string Tool(const std::string& name) {
  // The first match wins, so a tool in /usr/bin hides one in /usr/local/bin. PATH is not
  // consulted: a tool installed elsewhere counts as missing.
  for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
    if (std::filesystem::exists(dir + name)) return dir + name;
  }
  return {};
}

// Each test gets its own fixture object, and with it its own scratch folder, so the fixed names
// such as p.pdf in different tests do not meet.
class PrintCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp and the test body is not run. One missing tool therefore skips
    // every test of this fixture, and the bodies can use the path Tool gives without checking it
    // for being empty.
    for (const char* tool :
         {"pdftotext", "pdfinfo", "pdfimages", "pdffonts", "pdftoppm", "rsvg-convert"}) {
      if (Tool(tool).empty())
        GTEST_SKIP() << tool << " is not installed (poppler-utils, librsvg2-bin)";
    }
  }
  test::ToolRun Run(const std::string& command) { return test::RunTool(command, folder_); }
  test::ToolRun Cli(const std::string& args) {
    return Run(std::string(TEMBARILOX_CLI) + " " + args);
  }
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = folder_ / name;
    // Binary mode keeps the "\r\n" line ends of a puzzle text as given. The stream is a temporary,
    // closed at the end of the statement, so the file is complete before a command reads it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  test::ScratchFolder folder_{"tmb-print"};
  // Initialised from folder_, so it must stay declared after it: members are set up in the order
  // of their declaration. The closing slash lets tests append a bare file name.
  const std::string dir = folder_.path().string() + "/";
};

Puzzle PuzzleOf(const std::string& path) {
  return ParsePuzzleText(ReadWholeFile(path), false).puzzle;
}

// Where the board of the page's first puzzle lies, in points, as the program lays it.
QRectF BoardOnPage(const Puzzle& puzzle, print::Content content = print::Content::Puzzle) {
  // Apart from the content, the options keep their defaults. The rectangle therefore matches only
  // pages rendered without switches such as --paper or --margin; a test that adds one must set the
  // same option here.
  print::Sheet sheet;
  sheet.puzzle = puzzle;
  print::PageOptions options;
  options.content = content;
  return print::Document::ForSheet(sheet, options).BoardRect(0, 0);
}

// A point of cell (r, c) in points: (dx, dy) in cells from its centre.
QPointF InCell(const QRectF& board, const Puzzle& puzzle, int r, int c, double dx = 0,
               double dy = 0) {
  // Cells are square, so the width alone gives the side for both directions. Rows and columns
  // count from 1: cell (1, 1) has its centre half a side from the board's left and top edges, and
  // dx = -0.3 moves the point to 0.2 of a side from the left edge.
  const double side = board.width() / puzzle.cols;
  return board.topLeft() + QPointF((c - 0.5 + dx) * side, (r - 0.5 + dy) * side);
}

// The scale is pixels per point, 100.0 / 72 for a picture at 100 dpi. The result runs from 0 for
// black to 255 for white.
int Grey(const QImage& image, QPointF points, double scale) {
  return qGray(
      image.pixel(static_cast<int>(points.x() * scale), static_cast<int>(points.y() * scale)));
}

// Every cell of the picture of a page, sampled where no clue's digit reaches, is black
// exactly where the puzzle has a black cell; so is a white cell's centre.
void ExpectCells(const QImage& image, double scale, const Puzzle& puzzle, const std::string& what) {
  // A fatal assertion leaves only this function, which is why it returns void. The calling test
  // goes on to its next picture.
  ASSERT_FALSE(image.isNull()) << what;
  const QRectF board = BoardOnPage(puzzle);
  int wrong = 0;
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      const bool black = !puzzle.IsWhite(r, c);
      // The sample lies 0.2 of a side inside the cell's left and top edges, clear of the grid line
      // as well as of the digit in the middle.
      const int corner = Grey(image, InCell(board, puzzle, r, c, -0.3, -0.3), scale);
      // Values 0 to 4 are clues with a digit at the centre, where the grey could be ink or ground.
      // For those cells the corner alone decides.
      const bool centreFree = puzzle.At(r, c) > 4;
      const int centre = Grey(image, InCell(board, puzzle, r, c), scale);
      // Greys from 61 to 199 pass for neither colour, so a half-drawn or missing cell fails
      // whichever colour is expected.
      if ((black ? corner > 60 : corner < 200) ||
          (centreFree && (black ? centre > 60 : centre < 200))) {
        ADD_FAILURE() << what << ": cell " << r << ' ' << c << " should be "
                      << (black ? "black" : "white") << " (grey " << corner << ", " << centre
                      << ")";
        // The sixth wrong cell ends the check. A board that is shifted as a whole would otherwise
        // report hundreds of failures.
        if (++wrong > 5) return;
      }
    }
  }
}

// Paper and screen place every cell from one description: the screen's mapping and
// drawing put each cell's square and centre where BoardLayout says, for odd and even
// sizes and a shifted, zoomed surface.
TEST(BoardLayoutTest, IsWhereTheScreenDrawsEveryCell) {
  for (const auto& [rows, cols] : {std::pair{17, 17}, std::pair{10, 13}, std::pair{50, 64}}) {
    BoardSurface image(800, 600);
    Session session;
    BoardView view(image, session.board());
    view.SetUp();
    session.NewPuzzle(Puzzle(rows, cols));
    view.ApplyZoom(7, 1.5, -2);
    // Made from the surface the view has just zoomed, so the mapping, the view and the expected
    // values below all refer to the same WorldToScreen.
    const CellMapping mapping(image, rows, cols);
    const BoardLayout layout{rows, cols};
    // The steps of 3 and 4 take a sample of the cells: for 17 × 17, rows 1, 4, 7, 10, 13, 16 and
    // columns 1, 5, 9, 13, 17.
    for (int r = 1; r <= rows; r += 3) {
      for (int c = 1; c <= cols; c += 4) {
        const BoardLayout::Point centre = layout.CellCentre(r, c);
        const BoardLayout::Box box = layout.CellBox(r, c);
        EXPECT_EQ(mapping.Centre(r, c), image.WorldToScreen(centre.x, centre.y)) << r << ' ' << c;
        EXPECT_EQ(view.CellRect(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c)),
                  Spanning(image.WorldToScreen(box.left, box.top),
                           image.WorldToScreen(box.right, box.bottom)));
        // The way back: the pixel of a cell's centre must name that same cell. The optional is
        // asserted before it is dereferenced.
        const auto cell = mapping.CellAt(image.WorldToScreen(centre.x, centre.y).x,
                                         image.WorldToScreen(centre.x, centre.y).y);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(*cell,
                  (CellPosition{static_cast<std::int16_t>(r), static_cast<std::int16_t>(c)}));
      }
    }
  }
}

// One word of pdftotext's output. Its box is in the same points, measured from the page's top
// left, as the rectangle from BoardOnPage, so the two can be compared directly.
struct Word {
  QRectF box;
  std::string text;
};

// The words pdftotext finds on the first page, with their boxes in points.
std::vector<Word> WordsOf(const std::string& html) {
  // Groups 1 to 4 are the box's edges and group 5 the word. It is static because building a regex
  // is slow and the pattern does not change.
  static const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<Word> words;
  // Needs a name of its own: the regex iterators point into this string, and a temporary would be
  // gone before the loop read it. If there is no "</page>", find gives npos and substr keeps the
  // whole text.
  const std::string firstPage = html.substr(0, html.find("</page>"));
  for (auto it = std::sregex_iterator(firstPage.begin(), firstPage.end(), word);
       it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    words.push_back({QRectF(QPointF(std::stod(m[1]), std::stod(m[2])),
                            QPointF(std::stod(m[3]), std::stod(m[4]))),
                     m[5]});
  }
  return words;
}

// Works from the page back to the puzzle: each character found inside the board is turned into a
// cell, and the resulting map is compared with the puzzle's clues.
TEST_F(PrintCommand, PdfHoldsTheCluesAsTextInTheirCellsWithFontsAndNoPicture) {
  const std::string puzzleFile = kSamples + "/TembariloxG101.txt", pdf = dir + "p.pdf";
  ASSERT_EQ(Cli("render " + puzzleFile + " --out " + pdf).exitCode, 0);
  const Puzzle puzzle = PuzzleOf(puzzleFile);
  const QRectF board = BoardOnPage(puzzle);
  const double side = board.width() / puzzle.cols;

  const test::ToolRun text = Run(Tool("pdftotext") + " -bbox " + pdf + " -");
  ASSERT_EQ(text.exitCode, 0) << text.err;
  // Each digit found, by the centre of its share of its word's box, names one cell.
  std::map<std::pair<int, int>, char> found;
  bool title = false;
  for (const Word& w : WordsOf(text.out)) {
    title = title || w.text == "TembariloxG101";
    // The title and other text around the board are left out here, after the line above has had
    // its chance to see the title.
    if (!board.contains(w.box.center())) continue;
    // pdftotext may join the digits of neighbouring cells into one word, so the box is shared out
    // evenly among its characters. With cells of 30 points, a word "13" that is 60 wide and starts
    // at the board's left edge has its characters centred at 15 and 45, which gives columns 1 and
    // 2.
    const double share = w.box.width() / static_cast<double>(w.text.size());
    for (std::size_t i = 0; i < w.text.size(); ++i) {
      const double x = w.box.left() + share * (static_cast<double>(i) + 0.5);
      const int c = static_cast<int>((x - board.left()) / side) + 1;
      const int r = static_cast<int>((w.box.center().y() - board.top()) / side) + 1;
      // emplace does not replace an entry, and its second is false when the cell already holds a
      // character, so a digit drawn twice is caught.
      EXPECT_TRUE(found.emplace(std::pair{r, c}, w.text[i]).second) << "twice in " << r << ' ' << c;
    }
  }
  EXPECT_TRUE(title);
  std::map<std::pair<int, int>, char> clues;
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      if (puzzle.At(r, c) <= 4) clues[{r, c}] = static_cast<char>('0' + puzzle.At(r, c));
    }
  }
  // Comparing whole maps catches a missing clue, a wrong digit and a stray character in a cell
  // without a clue.
  EXPECT_EQ(found, clues);

  // A page drawn as one bitmap would look right to the eye but add a row to this list. The two
  // newlines expected are those of the heading and the rule below it.
  const test::ToolRun images = Run(Tool("pdfimages") + " -list " + pdf);
  ASSERT_EQ(images.exitCode, 0);
  EXPECT_EQ(std::count(images.out.begin(), images.out.end(), '\n'), 2)
      << images.out;  // headings only

  // Every font is embedded: the fifth column of pdffonts' table says so.
  const test::ToolRun fonts = Run(Tool("pdffonts") + " " + pdf);
  ASSERT_EQ(fonts.exitCode, 0);
  std::istringstream lines(fonts.out);
  std::string line;
  int listed = 0;
  for (int n = 0; std::getline(lines, line); ++n) {
    // The first two lines are the table's heading and its rule.
    if (n < 2) continue;
    ++listed;
    EXPECT_NE(line.find(" yes "), std::string::npos) << line;
  }
  // Without this, an empty table would pass, as the loop would have checked nothing.
  EXPECT_GT(listed, 0);
}

// Sends the same puzzle through each output format and through independent readers, then holds
// every picture to the one rectangle BoardOnPage gives. Only the scale differs from picture to
// picture.
TEST_F(PrintCommand, PdfAndSvgShowTheBlackCellsWhereThePuzzleHasThem) {
  const std::string puzzleFile = kSamples + "/TembariloxG101.txt";
  const Puzzle puzzle = PuzzleOf(puzzleFile);
  const std::string pdf = dir + "p.pdf", svg = dir + "p.svg", png = dir + "p.png";
  ASSERT_EQ(Cli("render " + puzzleFile + " --out " + pdf).exitCode, 0);
  ASSERT_EQ(Cli("render " + puzzleFile + " --out " + svg).exitCode, 0);
  // The style has to be named for a PNG: without it the picture comes in the screen style, where
  // the page's layout does not apply.
  ASSERT_EQ(Cli("render " + puzzleFile + " --out " + png + " --style print").exitCode, 0);

  // At -r 100 a point is 100 / 72 pixels. -singlefile writes exactly fromPdf.png, with no page
  // number added to the name.
  ASSERT_EQ(
      Run(Tool("pdftoppm") + " -r 100 -png -singlefile " + pdf + " " + dir + "fromPdf").exitCode,
      0);
  ExpectCells(QImage(QString::fromStdString(dir + "fromPdf.png")), 100.0 / 72, puzzle, "pdftoppm");

  ASSERT_EQ(Run(Tool("rsvg-convert") + " -o " + dir + "fromSvg.png " + svg).exitCode, 0);
  const QImage rsvg(QString::fromStdString(dir + "fromSvg.png"));
  const QSizeF page = print::Document::ForSheet({}, {}).PageSize();
  // The scale comes from the width rsvg-convert really produced, so its default resolution does
  // not matter.
  ExpectCells(rsvg, rsvg.width() / page.width(), puzzle, "rsvg-convert");

  QSvgRenderer renderer(QString::fromStdString(svg));
  ASSERT_TRUE(renderer.isValid());
  QImage drawn(QSize(1200, 1700), QImage::Format_RGB32);
  // Red has a grey of 87, which ExpectCells accepts neither as black nor as white. Any cell the
  // SVG leaves unpainted, white ones included, is thus reported.
  drawn.fill(Qt::red);
  {
    // The inner block ends the painter before the image is read.
    QPainter painter(&drawn);
    // The height follows the page's proportions, so the one scale 1200 / page.width() holds in
    // both directions.
    renderer.render(&painter, QRectF(0, 0, 1200, 1200 * page.height() / page.width()));
  }
  ExpectCells(drawn, 1200 / page.width(), puzzle, "QSvgRenderer");

  const QImage picture(QString::fromStdString(png));
  ExpectCells(picture, 150.0 / 72, puzzle, "PNG");
}

// The expected triangles come from the `solve` command's saved moves, while `render --answer`
// starts again from the bare puzzle, so the two commands are checked against each other.
TEST_F(PrintCommand, AnswerFillsTheSolutionsTriangles) {
  const std::string puzzleFile = kSamples + "/TembariloxG101.txt", solved = dir + "solved.txt";
  ASSERT_EQ(Cli("solve " + puzzleFile + " --out " + solved).exitCode, 0);
  const ParsedPuzzle game = ParsePuzzleText(ReadWholeFile(solved), true);
  // Without moves every white cell would be expected empty, and the check of the triangles would
  // have nothing to look for.
  ASSERT_FALSE(game.moves.empty());
  const Puzzle& puzzle = game.puzzle;
  std::map<std::pair<int, int>, Mark> marks;
  for (const SavedMove& m : game.moves) marks[{m.row, m.col}] = m.mark;

  const std::string pdf = dir + "a.pdf";
  ASSERT_EQ(Cli("render " + puzzleFile + " --out " + pdf + " --answer --lang en").exitCode, 0);
  ASSERT_EQ(Run(Tool("pdftoppm") + " -r 100 -png -singlefile " + pdf + " " + dir + "a").exitCode,
            0);
  const QImage image(QString::fromStdString(dir + "a.png"));
  // Takes the layout of the answer page, as the board need not lie where it does on the puzzle's
  // page.
  const QRectF board = BoardOnPage(puzzle, print::Content::Answer);
  // Near the corner a triangle names it is grey; near the opposite corner, white.
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      if (!puzzle.IsWhite(r, c)) continue;
      const auto it = marks.find({r, c});
      // A white cell the solution leaves without a triangle must still be white at its centre.
      if (it == marks.end()) {
        EXPECT_GT(Grey(image, InCell(board, puzzle, r, c), 100.0 / 72), 200) << r << ' ' << c;
        continue;
      }
      // The sign of each offset points at the corner the mark names. FuchiRT gives dx = 0.3 and dy
      // = -0.3, so the inside is sampled upper right and the outside, with both signs turned,
      // lower left.
      const double dx = it->second == Mark::FuchiLT || it->second == Mark::FuchiLB ? -0.3 : 0.3;
      const double dy = it->second == Mark::FuchiLT || it->second == Mark::FuchiRT ? -0.3 : 0.3;
      const int inside = Grey(image, InCell(board, puzzle, r, c, dx, dy), 100.0 / 72);
      const int outside = Grey(image, InCell(board, puzzle, r, c, -dx, -dy), 100.0 / 72);
      // The band from 41 to 139 tells a triangle's grey from a black cell as well as from bare
      // paper.
      EXPECT_TRUE(inside > 40 && inside < 140) << r << ' ' << c << " grey " << inside;
      EXPECT_GT(outside, 200) << r << ' ' << c;
    }
  }
  const test::ToolRun text = Run(Tool("pdftotext") + " " + pdf + " -");
  EXPECT_NE(text.out.find("TembariloxG101 — Answer"), std::string::npos) << text.out;

  // The screen style shows the answer as the window does: its triangles in blue.
  const auto blue = [&](const std::string& args) {
    const std::string png = dir + "screen.png";
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this lambda
    // returns a bool.
    EXPECT_EQ(Cli("render " + puzzleFile + " --out " + png + args).exitCode, 0);
    const QImage picture(QString::fromStdString(png));
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        // Only pure blue counts, and one such pixel is enough.
        if (picture.pixel(x, y) == qRgb(0, 0, 255)) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(blue(" --answer"));
  // The same picture without the answer has no blue, which shows that the blue above comes from
  // the triangles and not from the board.
  EXPECT_FALSE(blue(""));
  // Still the text of the answer PDF read above, not of the screen pictures.
  EXPECT_NE(text.out.find("17 × 17 · Difficulty: Easy"), std::string::npos) << text.out;
}

TEST_F(PrintCommand, BookletHasThePagesItsPuzzlesNeed) {
  const std::string a = kSamples + "/TembariloxG101.txt", b = kSamples + "/TembariloxG102.txt",
                    c = kSamples + "/TembariloxS101.txt";
  struct Case {
    std::string args;
    int pages;
  };
  // Puzzle pages and answer pages are each rounded up on their own. Three puzzles at two to a page
  // need 2 pages, and their answers one more, so 3. Ten puzzles without --per-page take 3 pages,
  // which means four to a page, and ten answers at nine to a page take 2, so 5.
  const std::vector<Case> cases = {
      {a + " " + b + " " + c + " --per-page 2", 2},
      {a + " " + b + " " + c + " --per-page 2 --answers", 3},  // answers six to a page
      {a + " " + b + " " + c + " --per-page 1 --answers --orientation landscape", 4},
      {"--generate 10 --size 10x10 --seed 4 --jobs 2 --answers", 5},  // 3 + 2 nine to a page
      {"--generate 7 --size 8x12 --per-page 6 --paper letter --lang en", 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.args);
    const std::string pdf = dir + "book.pdf";
    // Every case writes the same name, so the last booklet is removed first; otherwise its page
    // count could be read for a run that wrote nothing.
    std::filesystem::remove(pdf);
    const test::ToolRun run = Cli("booklet --out " + pdf + " " + test.args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const test::ToolRun info = Run(Tool("pdfinfo") + " " + pdf);
    // The newline closes the number: without it an expected 2 would also match 20. The run of
    // spaces is pdfinfo's own column padding.
    EXPECT_NE(info.out.find("Pages:           " + std::to_string(test.pages) + "\n"),
              std::string::npos)
        << info.out;
  }
  // Reads what the last case left behind: seven puzzles of 8 × 12 in English. A case added after
  // it would change the text expected here.
  const test::ToolRun text = Run(Tool("pdftotext") + " " + dir + "book.pdf -");
  EXPECT_NE(text.out.find("Put triangles"), std::string::npos) << text.out;
  // The seventh puzzle is expected to carry number 7, so without --seed the numbers count from 1.
  EXPECT_NE(text.out.find("7.\n\n8 × 12 · Number 7"), std::string::npos) << text.out;
}

TEST_F(PrintCommand, RefusesWhatItCannotDraw) {
  const std::string puzzleFile = kSamples + "/TembariloxG101.txt";
  // Four white cells hold nothing, or four triangles round a diamond: two solutions.
  const std::string open = Write("open.txt", "   2   2\r\n..\r\n..\r\n");
  struct Case {
    std::string args;
    int exitCode;
    std::string message;
  };
  // Exit code 2 marks a command line that cannot be accepted, 1 a puzzle whose answer cannot be
  // given. In the last case the message looked for is the file's name, so that of several files
  // the reader learns which one failed.
  const std::vector<Case> cases = {
      {"render " + puzzleFile + " --out " + dir + "x.jpg", 2, "not '" + dir + "x.jpg'"},
      {"render " + puzzleFile + " --out " + dir + "x", 2, ".png, .pdf or .svg"},
      {"render " + puzzleFile + " --out " + dir + "x.pdf --style screen", 2, "PNG only"},
      {"render " + puzzleFile + " --out " + dir + "x.pdf --width 100", 2, "--style screen"},
      {"render " + puzzleFile + " --out " + dir + "x.pdf --paper a3", 2, "a4 or letter"},
      {"render " + puzzleFile + " --out " + dir + "x.svg --margin 60", 2, "0 to 50"},
      {"render " + open + " --out " + dir + "x.pdf --answer", 1, "more than one solution"},
      {"render " + open + " --out " + dir + "x.png --answer", 1, "more than one solution"},
      {"booklet --out " + dir + "x.png " + puzzleFile, 2, "ending in .pdf"},
      {"booklet --out " + dir + "x.pdf " + puzzleFile + " --per-page 3", 2, "1, 2, 4 or 6"},
      {"booklet --out " + dir + "x.pdf " + puzzleFile + " --per-page 5", 2, "1, 2, 4 or 6"},
      {"booklet --out " + dir + "x.pdf " + puzzleFile + " --per-page 0", 2, "1, 2, 4 or 6"},
      {"booklet --out " + dir + "x.pdf " + puzzleFile + " --per-page 7", 2, "1, 2, 4 or 6"},
      {"booklet --out " + dir + "x.pdf", 2, "FILEs or --generate"},
      {"booklet --out " + dir + "x.pdf " + puzzleFile + " --size 5x5", 2, "needs --generate"},
      {"booklet --out " + dir + "x.pdf " + puzzleFile + " " + open + " --answers", 1, open},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.args);
    const test::ToolRun run = Cli(test.args);
    EXPECT_EQ(run.exitCode, test.exitCode);
    EXPECT_NE(run.err.find(test.message), std::string::npos) << run.err;
  }
  // Covers every output name used above. It runs after all the cases, so a file left by any one of
  // them, even an empty one, fails here.
  for (const char* name : {"x.jpg", "x", "x.pdf", "x.png", "x.svg"}) {
    EXPECT_FALSE(std::filesystem::exists(dir + name)) << name;
  }
}

// The pages speak the tool's language, as its messages do: --lang anywhere on the
// line, else the locale; and nothing but the tool's own words reaches standard error,
// wherever the program runs (no XDG_RUNTIME_DIR under cron or ssh).
TEST_F(PrintCommand, PagesInTheToolsLanguageAndNoNoise) {
  const std::string puzzleFile = kSamples + "/Tembarilox101.txt", pdf = dir + "l.pdf";
  const struct {
    std::string command;
    const char* words;
  } cases[] = {
      {"--lang en render " + puzzleFile + " --out " + pdf, "Put triangles"},
      {"render " + puzzleFile + " --out " + pdf + " --lang en", "Put triangles"},
      {"render " + puzzleFile + " --out " + pdf, "Put triangles"},  // C.UTF-8
      {"--lang ja render " + puzzleFile + " --out " + pdf, "白マスに"},
      {"/usr/bin/env LC_ALL=ja_JP.UTF-8 " TEMBARILOX_CLI " render " + puzzleFile + " --out " + pdf,
       "白マスに"},
      {"/usr/bin/env LC_ALL=ja_JP.UTF-8 " TEMBARILOX_CLI " booklet " + puzzleFile + " --out " + pdf,
       "白マスに"},
      {"booklet --lang en " + puzzleFile + " --out " + pdf, "Put triangles"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Commands that set their own locale start with "/usr/bin/env ", which is 13 characters long.
    // That prefix is cut off and replaced by one that also unsets XDG_RUNTIME_DIR, giving a single
    // env call with both changes. The other commands go through Cli and run under the C.UTF-8 set
    // at the top.
    const bool whole = c.command.rfind("/usr/bin/env ", 0) == 0;
    const test::ToolRun run =
        whole ? Run("/usr/bin/env -u XDG_RUNTIME_DIR " + c.command.substr(13)) : Cli(c.command);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Compared with the empty string, so a warning from a library fails the test even when the
    // page is right.
    EXPECT_EQ(run.err, "");
    const test::ToolRun text = Run(Tool("pdftotext") + " " + pdf + " -");
    EXPECT_NE(text.out.find(c.words), std::string::npos) << text.out;
  }
  // The same check of standard error in the plain locale, again without XDG_RUNTIME_DIR.
  const test::ToolRun bare = Run("/usr/bin/env -u XDG_RUNTIME_DIR " TEMBARILOX_CLI " render " +
                                 puzzleFile + " --out " + pdf);
  EXPECT_EQ(bare.err, "");
}

// Every puzzle of a booklet shows its whole caption, the number that makes it again
// included, at each number to a page, on A4 and Letter, upright and across, in both
// languages: read back from the PDF as text.
TEST_F(PrintCommand, BookletCaptionsKeepTheirNumbers) {
  // The longest numbers there are, and the longest grade.
  const std::string first = "18446744073709551610";
  for (const int perPage : {1, 2, 4, 6}) {
    for (const char* paper : {"a4", "letter"}) {
      for (const char* orientation : {"portrait", "landscape"}) {
        for (const char* lang : {"en", "ja"}) {
          // As many puzzles are generated as go on one page, so each page is full and its captions
          // have the least room. The loops make 32 booklets in all.
          const std::string args = "booklet --out " + dir + "c.pdf --generate " +
                                   std::to_string(perPage) + " --size 10x10 --seed " + first +
                                   " --difficulty medium --jobs 2 --per-page " +
                                   std::to_string(perPage) + " --paper " + paper +
                                   " --orientation " + orientation + " --lang " + lang;
          SCOPED_TRACE(args);
          const test::ToolRun run = Cli(args);
          ASSERT_EQ(run.exitCode, 0) << run.err;
          const test::ToolRun text = Run(Tool("pdftotext") + " " + dir + "c.pdf -");
          for (int i = 0; i < perPage; ++i) {
            // Puzzle i carries the seed first + i. With six to a page the last is
            // 18446744073709551615, the largest 64-bit unsigned number; a seventh would wrap round
            // to 0.
            const std::string seed = std::to_string(18446744073709551610ULL + i);
            EXPECT_NE(text.out.find(seed), std::string::npos) << seed << "\n" << text.out;
          }
          // An ellipsis would mean that some text was shortened to fit.
          EXPECT_EQ(text.out.find("…"), std::string::npos) << text.out;
        }
      }
    }
  }
}

// An SVG page draws its text as outlines: with no font at all on the machine it shows
// the clues' digits in the cells where the PDF has them.
TEST_F(PrintCommand, SvgTextNeedsNoFont) {
  const std::string puzzleFile = kSamples + "/TembariloxG101.txt";
  const Puzzle puzzle = PuzzleOf(puzzleFile);
  const std::string pdf = dir + "f.pdf", svg = dir + "f.svg";
  ASSERT_EQ(Cli("render " + puzzleFile + " --out " + pdf).exitCode, 0);
  ASSERT_EQ(Cli("render " + puzzleFile + " --out " + svg).exitCode, 0);
  EXPECT_EQ(ReadWholeFile(svg).find("<text"), std::string::npos);
  // A fontconfig file that names no font folders. Passed in FONTCONFIG_FILE it takes the place of
  // the system's configuration, so rsvg-convert finds no font to fall back on.
  const std::string noFonts =
      Write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  ASSERT_EQ(Run("/usr/bin/env FONTCONFIG_FILE=" + noFonts + " " + Tool("rsvg-convert") +
                " --dpi-x 100 --dpi-y 100 -o " + dir + "svg.png " + svg)
                .exitCode,
            0);
  ASSERT_EQ(Run(Tool("pdftoppm") + " -r 100 -png -singlefile " + pdf + " " + dir + "pdf").exitCode,
            0);
  const QImage fromSvg(QString::fromStdString(dir + "svg.png"));
  const QImage fromPdf(QString::fromStdString(dir + "pdf.png"));
  const QSizeF page = print::Document::ForSheet({}, {}).PageSize();
  // The PDF's scale follows from -r 100, while the SVG's is measured from the picture's width, so
  // a size rounded by rsvg-convert does not shift the samples.
  const double svgScale = fromSvg.width() / page.width(), pdfScale = 100.0 / 72;
  ExpectCells(fromSvg, svgScale, puzzle, "rsvg-convert without fonts");
  const QRectF board = BoardOnPage(puzzle);
  // A digit is white ink near the centre of its black cell.
  const auto ink = [&](const QImage& image, double scale, int r, int c) {
    // A grid of points in steps of 0.05 of a side, since a single sample could fall in the hole of
    // a 0 or beside a 1. It stays within 0.25 of the centre, well inside the cell, so the paper of
    // a white neighbour is not taken for ink.
    for (double dx = -0.2; dx <= 0.2; dx += 0.05) {
      for (double dy = -0.25; dy <= 0.25; dy += 0.05) {
        if (Grey(image, InCell(board, puzzle, r, c, dx, dy), scale) > 160) return true;
      }
    }
    return false;
  };
  int digits = 0;
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      // On a white cell the paper itself would count as ink.
      if (puzzle.IsWhite(r, c)) continue;
      const bool clue = puzzle.At(r, c) <= 4;
      digits += clue;
      // Compared both ways: a clue must show ink, and a black cell without a clue must show none.
      EXPECT_EQ(ink(fromPdf, pdfScale, r, c), clue) << "PDF " << r << ' ' << c;
      EXPECT_EQ(ink(fromSvg, svgScale, r, c), clue) << "SVG " << r << ' ' << c;
    }
  }
  // Guards against a sample without clues, for which the loop would find only blank cells and
  // prove nothing about digits.
  EXPECT_GT(digits, 0);
}

}  // namespace
}  // namespace tmb
