// Saved games, read as the playing panel's Open reads them. Oracles: a refused game
// changes nothing; a loaded game written and read again gives the same board, history,
// clock and bytes; undoing every move gives the bare puzzle and redoing them the game.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/Errors.h"
#include "play/MoveHistory.h"
#include "play/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tmb;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Session session;
  if (!fuzz::LoadOverSample(session, text, true, "a refused game changes nothing")) return 0;
  const std::string game = fuzz::BoardState(session.board());
  const std::string written = session.PuzzleText(true);

  Session reread;
  const auto notes = reread.LoadText(written, true);
  fuzz::Expect(notes.empty(), "a written game reads without notes", written);
  fuzz::Expect(reread.PuzzleText(true) == written, "a written game reads back to the same bytes",
               written);
  fuzz::Expect(fuzz::BoardState(reread.board()) == game,
               "a written game reads back the same board");
  fuzz::Expect(
      reread.clock().Elapsed() == session.clock().Elapsed() && reread.helped() == session.helped(),
      "a written game keeps its clock and helped mark");

  // The history replayed on its own board: back to the bare puzzle and forward again.
  Board board;
  board.LoadPuzzle(ParsePuzzleText(written, false).puzzle);
  const std::string bare = fuzz::BoardState(board);
  MoveHistory history;
  for (const MoveRecord& move : session.history().Entries()) {
    fuzz::Expect(history.Apply(board, move.row, move.col, move.newMark),
                 "every move of a written history is accepted again");
  }
  fuzz::Expect(fuzz::BoardState(board) == game, "the history replayed gives the game");
  while (!history.IsEmpty()) history.Undo(board);
  fuzz::Expect(fuzz::BoardState(board) == bare, "undoing every move gives the bare puzzle");
  while (history.CanRedo()) history.Redo(board);
  fuzz::Expect(fuzz::BoardState(board) == game, "redoing every move gives the game");
  fuzz::Expect(history.Count() == session.history().Count(), "redo gives every move back");
  return 0;
}
