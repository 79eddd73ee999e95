// The engine's calls as the page sees them (web/engine/README.md): each takes plain
// numbers and strings and answers with one JSON text, {"ok": value} or
// {"error": message}. Every failure of the core is an exception; this is the one place
// that catches them and turns them into the error the page words from the catalogue.

#include <emscripten/bind.h>

#include <exception>
#include <string>
#include <variant>

#include "board/BoardLayout.h"
#include "files/PuzzleText.h"
#include "files/ShareLink.h"
#include "platform/Errors.h"
#include "platform/MessageCatalogue.h"
#include "platform/Version.h"
#include "web/engine/Game.h"
#include "web/engine/Json.h"
#include "web/engine/Puzzles.h"
#include "web/engine/Solving.h"

namespace tmb::web {

namespace {

// Runs call and wraps what it returns as the ok value. The text goes in as it stands, so call must
// return finished JSON: a plain string has to pass through Quote first. The answer is put together
// inside the try, so whatever is thrown while the value is being made also becomes an error
// answer.
template <class Call>
std::string Guarded(Call&& call) {
  try {
    return "{\"ok\":" + call() + "}";
  } catch (const AppError& e) {
    // The core's own errors already carry a message with its arguments, which is passed on
    // unchanged. This handler stands first so that a more general one can't take the error and
    // reduce it to InternalError.
    return "{\"error\":" + MessageJson(e.message()) + "}";
  } catch (const std::exception& e) {
    // Standard exceptions, such as std::bad_alloc or the std::out_of_range of a failed at(), carry
    // no catalogue message, so their what() text becomes the argument of InternalError.
    return "{\"error\":" + MessageJson(Message(MessageId::InternalError, {e.what()})) + "}";
  } catch (...) {
    // Takes what does not derive from std::exception and so has no text to give; without this
    // handler it would leave the call instead of becoming an answer.
    return "{\"error\":" +
           MessageJson(Message(MessageId::InternalError, {"an unknown exception"})) + "}";
  }
}

// The one game behind the game calls, built at the first of them and kept from then on. They all
// work on this same state, so what a call answers depends on the calls made before it.
Game& TheGame() {
  static Game game;
  return game;
}

std::string Catalogue() {
  std::string out = "{";
  for (const CatalogueEntry& entry : MessageCatalogue()) {
    // The text starts as the opening brace alone, so a length above 1 means an entry is already
    // there and a comma is due.
    if (out.size() > 1) out += ',';
    out += Quote(NameOf(entry.id)) + ":" +
           Object({{"ja", Quote(entry.japanese)}, {"en", Quote(entry.english)}});
  }
  return out + "}";
}

// Reads a puzzle text and reports it without touching the game in play. Marks go out as their
// numeric codes, the same numbers gamePlace takes. Warnings travel beside the puzzle and do not
// make the call fail.
std::string ParsedJson(const std::string& text, bool withMoves) {
  const ParsedPuzzle parsed = ParsePuzzleText(text, withMoves);
  std::vector<std::string> moves, warnings;
  for (const SavedMove& m : parsed.moves) {
    moves.push_back(Object({{"line", Number(m.line)},
                            {"row", Number(m.row)},
                            {"col", Number(m.col)},
                            {"mark", Number(MarkCode(m.mark))}}));
  }
  for (const Message& w : parsed.warnings) warnings.push_back(MessageJson(w));
  return Object({{"puzzle", PuzzleJson(parsed.puzzle)},
                 {"hasMoves", Bool(parsed.hasMoves)},
                 {"seconds", Number(parsed.seconds)},
                 {"helped", Bool(parsed.helped)},
                 {"moves", Array(moves)},
                 {"warnings", Array(warnings)}});
}

// The seed is split into two 32-bit halves because a JavaScript number holds every integer exactly
// only up to 2^53. A seed of 4294967298 goes out as seedHigh 1 and seedLow 2, and encodeRecipe
// joins them again. A difficulty of "any" goes out as null.
std::string RecipeJson(const Recipe& r) {
  return Object({{"rows", Number(r.rows)},
                 {"cols", Number(r.cols)},
                 {"difficulty", r.difficulty == "any" ? std::string(Null()) : Quote(r.difficulty)},
                 {"symmetry", Quote(r.symmetry)},
                 {"seedHigh", Number(static_cast<std::int64_t>(r.seed >> 32))},
                 {"seedLow", Number(static_cast<std::int64_t>(r.seed & 0xFFFFFFFFu))}});
}

// A link holds either a puzzle or a recipe, and kind tells the page which members to expect. A
// puzzle is sent both as text and as an object; a recipe holds just the choices and the seed, and
// nothing is generated here.
std::string DecodedLink(const std::string& link) {
  const LinkContent content = ReadLink(link);
  if (const Puzzle* puzzle = std::get_if<Puzzle>(&content)) {
    return Object({{"kind", Quote("puzzle")},
                   {"text", Quote(FormatPuzzleText(*puzzle))},
                   {"puzzle", PuzzleJson(*puzzle)},
                   {"name", Quote(LinkedPuzzleName(*puzzle))}});
  }
  return Object({{"kind", Quote("recipe")}, {"recipe", RecipeJson(std::get<Recipe>(content))}});
}

std::string LayoutJson(int rows, int cols) {
  // Checked before anything is computed, since the size sets how many lines are produced below.
  if (rows < 1 || rows > kMaxSize || cols < 1 || cols > kMaxSize) {
    throw AppError(
        Message(MessageId::BoardSize, {std::to_string(rows) + " × " + std::to_string(cols)}));
  }
  const BoardLayout layout{rows, cols};
  const auto box = [](const BoardLayout::Box& b) {
    return Object({{"left", Decimal(b.left)},
                   {"top", Decimal(b.top)},
                   {"right", Decimal(b.right)},
                   {"bottom", Decimal(b.bottom)}});
  };
  // Both outer edges count as lines, hence the inclusive bounds of the two loops: 3 columns give 4
  // values in lineX.
  std::vector<double> lineX, lineY;
  for (int j = 0; j <= cols; ++j) lineX.push_back(layout.LineX(j));
  for (int i = 0; i <= rows; ++i) lineY.push_back(layout.LineY(i));
  // The corners of each triangle from the first cell, relative to its box.
  const BoardLayout::Box first = layout.CellBox(1, 1);
  // An object keyed by mark code. With the corners kept relative to the first cell's box, one set
  // serves the whole board: the page adds the left and top of the cell it draws.
  std::string triangles = "{";
  for (const Mark mark : {Mark::FuchiLT, Mark::FuchiRB, Mark::FuchiLB, Mark::FuchiRT}) {
    std::vector<std::string> corners;
    for (const BoardLayout::Point& p : layout.Triangle(1, 1, mark)) {
      corners.push_back(
          Object({{"x", Decimal(p.x - first.left)}, {"y", Decimal(p.y - first.top)}}));
    }
    if (triangles.size() > 1) triangles += ',';
    triangles += Quote(std::to_string(MarkCode(mark))) + ":" + Array(corners);
  }
  return Object({{"rows", Number(rows)},
                 {"cols", Number(cols)},
                 {"cellSide", Decimal(BoardLayout::kCellSide)},
                 {"frame", box(layout.Frame())},
                 {"lineX", Decimals(lineX)},
                 {"lineY", Decimals(lineY)},
                 {"triangles", triangles + "}"}});
}

}  // namespace

}  // namespace tmb::web

// The unary plus turns each captureless lambda into a plain function pointer, a form embind can
// bind. The inner lambdas may capture the arguments by reference because Guarded runs them before
// the binding returns. Conversions that can throw, such as PuzzleOfCells, belong inside the
// guarded lambda, or their exceptions would miss the handlers.
EMSCRIPTEN_BINDINGS(tembarilox_engine) {
  using namespace tmb;
  using namespace tmb::web;
  using emscripten::function;
  using std::string;

  function(
      "version", +[] { return Guarded([] { return Quote(kVersion); }); });
  function(
      "messageCatalogue", +[] { return Guarded(Catalogue); });
  function(
      "techniques", +[] { return Guarded(TechniquesJson); });
  function(
      "parsePuzzle", +[](string text, bool withMoves) {
        return Guarded([&] { return ParsedJson(text, withMoves); });
      });
  function(
      "formatPuzzle", +[](int rows, int cols, string cells) {
        return Guarded([&] { return Quote(FormatPuzzleText(PuzzleOfCells(rows, cols, cells))); });
      });
  function(
      "solve", +[](string text, int limit, int timeoutMs) {
        return Guarded([&] { return SolveText(text, limit, timeoutMs); });
      });
  function(
      "grade", +[](string text, int timeoutMs) {
        return Guarded([&] { return GradeText(text, timeoutMs); });
      });
  function(
      "generate", +[](int rows, int cols, unsigned seedHigh, unsigned seedLow, string difficulty,
                      string symmetry, int timeoutMs) {
        return Guarded([&] {
          return GenerateJson(rows, cols, seedHigh, seedLow, difficulty, symmetry, timeoutMs);
        });
      });
  function(
      "authorStatus", +[](string text, int timeoutMs) {
        return Guarded([&] { return AuthorStatusText(text, timeoutMs); });
      });
  function(
      "suggest", +[](string text, int timeoutMs) {
        return Guarded([&] { return SuggestText(text, timeoutMs); });
      });
  function(
      "encodeLink",
      +[](string text) { return Guarded([&] { return Quote(PuzzleLink(PuzzleOfText(text))); }); });
  function(
      "encodeRecipe", +[](int rows, int cols, string difficulty, string symmetry, unsigned seedHigh,
                          unsigned seedLow) {
        return Guarded([&] {
          Recipe recipe;
          recipe.rows = rows;
          recipe.cols = cols;
          // Empty strings become the recipe's words for no choice, so the page may leave
          // difficulty and symmetry blank.
          recipe.difficulty = difficulty.empty() ? "any" : difficulty;
          recipe.symmetry = symmetry.empty() ? "none" : symmetry;
          // Widened to 64 bits before the shift, as shifting a 32-bit value by 32 is undefined.
          // Halves 1 and 2 give 4294967298, the reverse of the split in RecipeJson.
          recipe.seed = (std::uint64_t{seedHigh} << 32) | seedLow;
          return Quote(RecipeLink(recipe));
        });
      });
  function(
      "decodeLink", +[](string link) { return Guarded([&] { return DecodedLink(link); }); });
  function(
      "layout",
      +[](int rows, int cols) { return Guarded([&] { return LayoutJson(rows, cols); }); });

  // The game.
  function(
      "gameLoad", +[](string text, string name) {
        return Guarded([&] { return TheGame().Load(text, name); });
      });
  function(
      "gameLoadSample", +[] { return Guarded([] { return TheGame().LoadSample(); }); });
  // The answer to a question the session may ask is given in advance, because the call can't stop
  // and wait for the user; Game::Confirm hands it over.
  function(
      "gameStart",
      +[](bool confirmed) { return Guarded([&] { return TheGame().Start(confirmed); }); });
  function(
      "gamePause", +[] { return Guarded([] { return TheGame().Pause(); }); });
  function(
      "gameResume", +[] { return Guarded([] { return TheGame().Resume(); }); });
  function(
      "gameTick", +[] { return Guarded([] { return TheGame().Tick(); }); });
  function(
      "gamePlace", +[](int row, int col, int mark) {
        return Guarded([&] { return TheGame().Place(row, col, mark); });
      });
  function(
      "gameUndo", +[] { return Guarded([] { return TheGame().Undo(); }); });
  function(
      "gameRedo", +[] { return Guarded([] { return TheGame().Redo(); }); });
  function(
      "gameCheck", +[] { return Guarded([] { return TheGame().Check(); }); });
  function(
      "gameHint",
      +[](int timeoutMs) { return Guarded([&] { return TheGame().GiveHint(timeoutMs); }); });
  function(
      "gameShowSolution",
      +[](int timeoutMs) { return Guarded([&] { return TheGame().ShowSolution(timeoutMs); }); });
  function(
      "gameChoosePanel",
      +[](int index) { return Guarded([&] { return TheGame().ChoosePanel(index); }); });
  function(
      "gameSetClue", +[](int row, int col, int value) {
        return Guarded([&] { return TheGame().SetClue(row, col, value); });
      });
  function(
      "gameNewBoard",
      +[](int rows, int cols) { return Guarded([&] { return TheGame().NewBoard(rows, cols); }); });
  function(
      "gameState", +[] { return Guarded([] { return TheGame().State(); }); });
  function(
      "gameBoard", +[] { return Guarded([] { return TheGame().BoardCells(); }); });
  function(
      "gameCell",
      +[](int row, int col) { return Guarded([&] { return TheGame().CellAt(row, col); }); });
  // PuzzleText and GameText return raw text and are quoted here. RecordsText, State, BoardCells
  // and CellAt return finished JSON, and quoting them again would turn the value into a string.
  function(
      "gamePuzzleText", +[] { return Guarded([] { return Quote(TheGame().PuzzleText()); }); });
  function(
      "gameGameText", +[] { return Guarded([] { return Quote(TheGame().GameText()); }); });
  function(
      "gameMarkSaved", +[] { return Guarded([] { return TheGame().MarkSaved(); }); });
  function(
      "gameMarkUnsaved", +[] { return Guarded([] { return TheGame().MarkUnsaved(); }); });
  // When present is false the text is ignored and the records are emptied.
  function(
      "gameSetRecordsText", +[](string text, bool present) {
        return Guarded([&] { return TheGame().SetRecordsText(text, present); });
      });
  function(
      "gameRecordsText", +[] { return Guarded([] { return TheGame().RecordsText(); }); });
}
