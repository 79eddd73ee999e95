// Recovery copies, as the window offers and takes them up at start-up. Oracles: a copy
// that reads is taken up; the copy of what was taken up reads back to the same panel,
// name, board, history, clock and helped mark, and its bytes stay the same from then
// on.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "ScratchDir.h"
#include "platform/Errors.h"
#include "play/Recovery.h"
#include "play/Session.h"

namespace {

using namespace tmb;

struct Taken {
  std::string board;
  std::string text;
  std::string name;
  bool playing = true;
};

Taken TakeUp(Session& session, const RecoveryCopy& copy) {
  // Over a puzzle with a name of its own, so that a name left over would show.
  session.LoadSamplePuzzle();
  session.SetPuzzleName("Leftover.txt");
  TakeUpRecovery(session, copy);
  fuzz::Expect(session.modified(), "a game taken up counts as unsaved");
  return {fuzz::BoardState(session.board()), session.PuzzleText(true), session.puzzleName(),
          session.phase() != Phase::Editing};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool entered = (fuzz::EnterScratchDir("tembarilox-recovery-fuzz"), true);
  (void)entered;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  RecoveryCopy copy;
  try {
    copy = ParseRecovery(bytes);
  } catch (const AppError&) {
    return 0;
  }
  Session first;
  const Taken one = TakeUp(first, copy);
  fuzz::Expect(one.playing == copy.playing, "a copy comes back on its own panel");

  const std::string written = FormatRecovery(TakeRecoveryCopy(first, copy.file));
  RecoveryCopy again;
  try {
    again = ParseRecovery(written);
  } catch (const AppError& e) {
    fuzz::Fail("a copy written reads back", written);
  }
  Session second;
  const Taken two = TakeUp(second, again);
  fuzz::Expect(two.board == one.board, "a copy written back gives the same board", written);
  fuzz::Expect(two.text == one.text, "a copy written back gives the same game", written);
  // A name that breaks a line can't stand on the copy's name line: it is left out, and
  // the puzzle comes back without one.
  const bool lineBreak = one.name.find_first_of("\r\n") != std::string::npos;
  fuzz::Expect(two.name == (lineBreak ? std::string() : one.name),
               "a copy written back keeps the puzzle's name", written);
  fuzz::Expect(two.playing == one.playing, "a copy written back keeps its panel", written);
  fuzz::Expect(
      second.clock().Elapsed() == first.clock().Elapsed() && second.helped() == first.helped(),
      "a copy written back keeps the clock and the helped mark", written);
  fuzz::Expect(FormatRecovery(TakeRecoveryCopy(second, again.file)) == written,
               "a copy written twice gives the same bytes", written);
  fuzz::ClearScratchDir();
  return 0;
}
