// Editing and playing mixed, as a user switching panels does: each byte pair is one
// command (a move, a clue, Undo, Redo, New, a panel, Start, Pause, Continue) on a
// small board. Oracle, after every command: the game as Save writes it reads back
// without notes to the same board, history and bytes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "ScratchDir.h"
#include "play/Session.h"

namespace {

using namespace tmb;

void ExpectSavedGameReadsBack(const Session& session) {
  const std::string game = fuzz::BoardState(session.board());
  const std::string written = session.PuzzleText(true);
  Session reread;
  const auto notes = reread.LoadText(written, true);
  fuzz::Expect(notes.empty(), "a game saved after editing reads without notes", written);
  fuzz::Expect(reread.history().Count() == session.history().Count(),
               "a game saved after editing keeps every move", written);
  fuzz::Expect(reread.PuzzleText(true) == written,
               "a game saved after editing reads back to the same bytes", written);
  fuzz::Expect(fuzz::BoardState(reread.board()) == game,
               "a game saved after editing reads back to the same board", written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A solved board stores its best time and answer: in a folder of the run's own.
  static const bool entered = (fuzz::EnterScratchDir("tembarilox-edit-play-fuzz"), true);
  (void)entered;
  if (size < 2) return 0;
  // Small boards, so that cells repeat and edits land on marked cells often.
  const auto side = [](std::uint8_t b) { return static_cast<std::int16_t>(1 + b % 6); };
  Session session;
  session.NewBoard(side(data[0]), side(data[1]));
  session.Start();
  const auto cell = [&](std::uint8_t b, bool row) {
    const int n = row ? session.board().rows() : session.board().cols();
    // One past each edge now and then: commands on the border must change nothing.
    return static_cast<std::int16_t>(b % (n + 2));
  };
  for (std::size_t i = 2; i + 1 < size; i += 2) {
    const std::uint8_t op = data[i], arg = data[i + 1];
    const std::int16_t row = cell(arg, true),
                       col = cell(static_cast<std::uint8_t>(arg >> 4), false);
    switch (op % 10) {
      case 0:
      case 1:
        session.ApplyMove(row, col, ToMark(static_cast<std::uint8_t>((op >> 4) % 6)));
        break;
      case 2:
        if (row >= 1 && col >= 1 && row <= session.board().rows() &&
            col <= session.board().cols()) {
          session.SetClue(row, col, static_cast<std::uint8_t>((op >> 4) % 7));
        }
        break;
      case 3:
        session.Undo();
        break;
      case 4:
        session.Redo();
        break;
      case 5:
        session.NewBoard(side(arg), side(static_cast<std::uint8_t>(arg >> 4)));
        break;
      case 6:
        session.ChoosePanel(arg % 2);
        break;
      case 7:
        session.Start();
        break;
      case 8:
        session.Pause();
        break;
      case 9:
        session.Continue();
        break;
      default:
        break;
    }
    ExpectSavedGameReadsBack(session);
  }
  return 0;
}
