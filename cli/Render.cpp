/*
 * Draws one puzzle as a PNG, PDF or SVG file, or many puzzles as a PDF booklet. Both commands
 * settle the whole command line first, so a usage mistake ends them before the GUI application
 * starts or a puzzle is read. The drawing then runs inside WithFonts: the screen style plays the
 * puzzle into a session whose view paints a picture, while the print style and the booklet hand
 * sheets to a print document. Drawing returns 0 when the file is written, 1 when the wanted puzzle
 * or answer can't be had, 2 for a file problem and 3 when solving ran out of time.
 */
#include "cli/Render.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/Paper.h"
#include "cli/Say.h"
#include "drawing/DrawingSurface.h"
#include "platform/FileIO.h"
#include "play/Session.h"
#include "print/Document.h"
#include "solver/Recipe.h"
#include "solver/Solver.h"
#include "view/BoardView.h"

namespace tmb::cli {

namespace {

constexpr long long kMaxSide = 16384;

// Passes the core's drawing requests to the board view, as the window does.
class RenderHost : public Host {
 public:
  explicit RenderHost(BoardView& view) : view_(view) {}
  void DrawCell(std::int16_t row, std::int16_t col) override { view_.DrawCell(row, col); }
  void RedrawBoard() override { view_.RedrawBoard(); }
  void DrawGrid() override { view_.DrawGrid(); }
  void FitBoard() override { view_.FitBoard(); }

 private:
  // Held by reference, so the view must outlive the host; RenderScreen declares the view first.
  BoardView& view_;
};

using print::FileFormat;

// The checked command line of render. width and height are pixels for the screen style, and
// RenderPrint doesn't read them; page carries the choice of puzzle or answer for both styles.
struct RenderArgs {
  std::string file;
  std::string out;
  FileFormat format = FileFormat::Png;
  bool print = false;
  int width = 800;
  int height = 600;
  print::PageOptions page;
};

void ParseArgs(int argc, char** argv, RenderArgs& args) {
  // argv + 1 skips the program's name, which puts the command in words[0], where ParseCommandLine
  // expects it.
  const std::vector<std::string> words(argv + 1, argv + argc);
  CommandShape shape{1, 1, {"--out", "--width", "--height", "--style", "--content"}, {"--out"}};
  shape.options.insert(shape.options.end(), kPageOptionNames.begin(), kPageOptionNames.end());
  shape.flags = {"--answer"};
  const CommandLine line = ParseCommandLine(words, shape);
  // The shape asks for exactly one argument and requires --out, so both exist by now.
  args.file = line.arguments[0];
  args.out = *line.Option("--out");
  const auto format = print::FileFormatOf(args.out);
  if (!format) {
    throw UsageError{Wants("--out", "a name ending in .png, .pdf or .svg",
                           ".png、.pdf、.svg のどれかで終わる名前", args.out)};
  }
  args.format = *format;
  // The default style follows the file's ending: "a.png" is drawn as on screen, "a.pdf" and
  // "a.svg" for print.
  const std::string style = line.Option("--style").value_or(
      args.format == FileFormat::Png ? std::string("screen") : std::string("print"));
  if (style != "screen" && style != "print") {
    throw UsageError{Wants("--style", "screen or print", "screen か print ", style)};
  }
  args.print = style == "print";
  if (!args.print && args.format != FileFormat::Png) {
    throw UsageError{
        Say("--style screen draws PNG only; PDF and SVG are drawn for print",
            "--style screen で描けるのは PNG だけです (PDF と SVG は print で描きます)")};
  }
  // Both options set the same content, so accepting the pair would let one silently override the
  // other.
  if (line.Has("--answer") && line.Has("--content")) {
    throw UsageError{Say("give --answer or --content, not both",
                         "--answer と --content はどちらか一方だけを指定します")};
  }
  if (line.Has("--answer")) args.page.content = print::Content::Answer;
  // "puzzle" matches none of the assignments and leaves the content as PageOptions starts it.
  if (const auto content = line.Option("--content")) {
    if (*content == "answer") {
      args.page.content = print::Content::Answer;
    } else if (*content == "both") {
      args.page.content = print::Content::Both;
    } else if (*content != "puzzle") {
      throw UsageError{
          Wants("--content", "puzzle, answer or both", "puzzle、answer、both のどれか", *content)};
    }
  }
  if (!args.print && args.page.content == print::Content::Both) {
    throw UsageError{Say("--style screen draws one board: the puzzle or its answer",
                         "--style screen で描ける盤面は一つだけです (問題か答え)")};
  }
  // The third character, 'w' or 'h', tells which side is set. "--width=1024" alone gives a picture
  // of 1024 by 600, as the other side keeps its default.
  for (const char* name : {"--width", "--height"}) {
    const auto text = line.Option(name);
    if (!text) continue;
    if (args.print)
      throw UsageError{std::string(name) +
                       Say(" is for --style screen", " は --style screen で使います")};
    long long side = 0;
    if (!ParseWhole(*text, 1, kMaxSide, side)) {
      throw UsageError{Wants(name, "pixels from 1 to 16384", "1〜16384 のピクセル数", *text)};
    }
    (name[2] == 'w' ? args.width : args.height) = static_cast<int>(side);
  }
  std::string error;
  // This runs for the screen style too, so a bad --margin is refused there as well, although
  // RenderScreen reads just the content and the language from page.
  if (!ReadPageOptions(line, args.page, error)) throw UsageError{error};
}

// The puzzle's one solution into the sheet; false, said on standard error, when it
// has none or several. code is then the exit status.
bool Answer(print::Sheet& sheet, const std::string& file, print::Language language, int& code) {
  // The deadline is one point in time, so the 60 seconds cover solving and grading together.
  const Proof proof =
      AnswerSheet(sheet, language, std::chrono::steady_clock::now() + std::chrono::seconds(60));
  if (proof == Proof::Unique) return true;
  std::cerr << file << ": "
            << (proof == Proof::Multiple ? "more than one solution"
                : proof == Proof::None   ? "no solution"
                                         : "not solved within 60 seconds")
            << ": no answer to draw (" << ProofWord(proof) << ")\n";
  // Status 3 means the question is still open and more time might settle it; 1 means the puzzle is
  // known to have no single answer.
  code = proof == Proof::Unknown ? 3 : 1;
  return false;
}

// The board as the window shows it: the saved game's moves, or the answer's triangles.
int RenderScreen(const RenderArgs& args) {
  BoardSurface image(args.width, args.height);
  Session session;
  BoardView view(image, session.board());
  view.SetUp();
  RenderHost host(view);
  // The host is set before anything is loaded, so drawing requests made while loading or playing
  // moves have a view to go to.
  session.SetHost(&host);
  if (args.page.content == print::Content::Answer) {
    print::Sheet sheet = SheetOfFile(args.file);
    int code = 0;
    // The answer is proved before the session loads anything, so a puzzle without one solution
    // ends here and no picture is written.
    if (!Answer(sheet, args.file, args.page.language, code)) return code;
    session.LoadText(solver::ReadPuzzleOrLink(args.file), false);
    // The answer's triangles are played as moves on the freshly loaded puzzle, which lets the same
    // view draw them as it draws a game.
    for (const solver::Placement& t : solver::TrianglesOf(sheet.puzzle, sheet.answer)) {
      session.ApplyMove(static_cast<std::int16_t>(t.row), static_cast<std::int16_t>(t.col),
                        ToMark(t.mark));
    }
  } else if (!LoadForPlay(session, args.file, std::cerr)) {
    return 2;
  }
  // One full redraw at the end makes the picture show the final board, whatever was painted along
  // the way.
  session.RedrawBoard();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The PNG is encoded in memory first, so when encoding fails the output file has not been
  // touched. Its size is passed on explicitly because PNG data contains zero bytes.
  if (!image.Picture().save(&buffer, "PNG")) throw AppError(MessageId::CannotMakeImage);
  WriteFileReplacing(args.out,
                     std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  return 0;
}

int RenderPrint(const RenderArgs& args) {
  print::Sheet sheet = SheetOfFile(args.file);
  // Solving is skipped when just the puzzle is wanted, so a puzzle with several solutions or none
  // can still be printed.
  if (args.page.content != print::Content::Puzzle) {
    int code = 0;
    if (!Answer(sheet, args.file, args.page.language, code)) return code;
  }
  const bool onePage = args.format != FileFormat::Pdf;
  WriteFile(print::Document::ForSheet(sheet, args.page, onePage), args.format, args.out);
  return 0;
}

// Runs body with a GUI application for fonts, which draws into pictures only, never
// a window, and so needs no display.
int WithFonts(char* program, const std::function<int()>& body) {
  // Qt picks its platform plugin while the application object is built, so this must come before
  // it. A value already set by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps a reference to argc and uses argv for its whole life, so both are
  // declared before it. It gets the program's name alone, which keeps Qt from reading the tool's
  // options as its own.
  int appArgc = 1;
  char* appArgv[] = {program, nullptr};
  QGuiApplication app(appArgc, appArgv);
  return body();
}

}  // namespace

int RunRender(int argc, char** argv) {
  RenderArgs args;
  try {
    ParseArgs(argc, argv, args);
  } catch (const UsageError& e) {
    return UsageFailure("render", e.message);
  }
  return WithFonts(argv[0], [&] {
    try {
      return args.print ? RenderPrint(args) : RenderScreen(args);
    } catch (const AppError& e) {
      std::cerr << FileProblem(args.file, e) << '\n';
      return 2;
    }
  });
}

int RunBooklet(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  CommandShape shape{
      0,
      1000,
      {"--out", "--per-page", "--generate", "--size", "--difficulty", "--seed", "--jobs"},
      {"--out"}};
  shape.options.insert(shape.options.end(), kPageOptionNames.begin(), kPageOptionNames.end());
  shape.flags = {"--answers"};
  // These live outside the try block because the drawing step below uses them after parsing is
  // done.
  CommandLine line;
  print::BookletOptions options;
  solver::GenerateOptions generate;
  long long count = 0, jobs = 1, perPage = 4;
  try {
    line = ParseCommandLine(words, shape);
    std::string error;
    const std::string out = *line.Option("--out");
    // An ending that isn't known gives an empty optional, which is unequal to Pdf too, so this one
    // test refuses both cases.
    if (print::FileFormatOf(out) != FileFormat::Pdf) {
      throw UsageError{Wants("--out", "a name ending in .pdf", ".pdf で終わる名前", out)};
    }
    if (!ReadPageOptions(line, options.page, error)) throw UsageError{error};
    const auto per = line.Option("--per-page");
    // The range allows 1 to 6, and 3 and 5 are then taken out. Without the option perPage stays 4.
    if (per && (!ParseWhole(*per, 1, 6, perPage) || perPage == 3 || perPage == 5)) {
      throw UsageError{Wants("--per-page", "1, 2, 4 or 6", "1、2、4、6 のどれか", *per)};
    }
    options.perPage = static_cast<int>(perPage);
    options.answers = line.Has("--answers");
    const bool generating = line.Has("--generate");
    // True when both sources are given or neither is. With "--generate 5 a.txt" both sides are
    // true; with no files and no --generate both are false.
    if (generating == !line.arguments.empty()) {
      throw UsageError{Say("booklet needs FILEs or --generate N, one of the two",
                           "booklet には FILE か --generate N のどちらか一方を指定します")};
    }
    // Options that would have no effect on puzzle files are refused instead of ignored.
    for (const char* name : {"--size", "--difficulty", "--seed", "--jobs"}) {
      if (!generating && line.Has(name))
        throw UsageError{std::string(name) +
                         Say(" needs --generate", " は --generate と一緒に使います")};
    }
    if (generating) {
      const std::string n = *line.Option("--generate");
      if (!ParseWhole(n, 1, 1000, count)) {
        throw UsageError{Wants("--generate", "a whole number from 1 to 1000", "1〜1000 の整数", n)};
      }
      const auto size = line.Option("--size");
      if (!size || !ParseSize(*size, 252, generate.rows, generate.cols)) {
        throw UsageError{Say("--generate needs --size ROWSxCOLS, each from 1 to 252",
                             "--generate には --size ROWSxCOLS (それぞれ 1〜252) が必要です")};
      }
      // Without --seed the generator's own default seed stays in place.
      if (const auto seed = line.Option("--seed"); seed && !ParseUnsigned(*seed, generate.seed)) {
        throw UsageError{Wants("--seed", "a whole number from 0 to 18446744073709551615",
                               "0〜18446744073709551615 の整数", *seed)};
      }
      if (const auto d = line.Option("--difficulty")) {
        generate.difficulty = solver::DifficultyNamed(*d);
        if (!generate.difficulty) {
          throw UsageError{
              Wants("--difficulty", "easy, medium or hard", "easy、medium、hard のどれか", *d)};
        }
      }
      if (const auto j = line.Option("--jobs"); j && !ParseWhole(*j, 1, 256, jobs)) {
        throw UsageError{Wants("--jobs", "a whole number from 1 to 256", "1〜256 の整数", *j)};
      }
    }
  } catch (const UsageError& e) {
    return UsageFailure("booklet", e.message);
  }

  return WithFonts(argv[0], [&] {
    std::vector<print::Sheet> sheets;
    std::string file;
    try {
      // count is above 0 just when --generate was given, and then there are no files, so one of
      // this block and the loop below does the work.
      if (count > 0) {
        // The clock starts here, after parsing, and the ten minutes are for all the puzzles
        // together, not for each.
        generate.deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
        std::string error;
        if (!GenerateSheets(generate, static_cast<int>(count), static_cast<int>(jobs),
                            options.page.language, sheets, error)) {
          std::cerr << error << '\n';
          return 1;
        }
      }
      for (const std::string& path : line.arguments) {
        // file follows the work so that the handler below names the right one: the puzzle being
        // read, and later the output.
        file = path;
        sheets.push_back(SheetOfFile(path));
        int code = 0;
        // Each file gets its own 60 seconds. The first without a single proved answer ends the
        // command, and no booklet is written.
        if (options.answers && !Answer(sheets.back(), path, options.page.language, code)) {
          return code;
        }
      }
      file = *line.Option("--out");
      WriteFile(print::Document::Booklet(std::move(sheets), options), FileFormat::Pdf, file);
    } catch (const AppError& e) {
      std::cerr << FileProblem(file, e) << '\n';
      return 2;
    }
    return 0;
  });
}

}  // namespace tmb::cli
