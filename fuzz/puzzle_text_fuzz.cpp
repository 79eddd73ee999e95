// Puzzle text, read as the editor's Open reads it (the grid only). Oracles: a refused
// text changes nothing on the board it was loaded over; a text that loads is written
// and read again to the same puzzle and the same bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/Errors.h"
#include "play/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tmb;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Session session;
  if (!fuzz::LoadOverSample(session, text, false, "a refused puzzle changes nothing")) return 0;
  const std::string written = session.PuzzleText(false);
  const ParsedPuzzle again = ParsePuzzleText(written, false);
  fuzz::Expect(FormatPuzzleText(again.puzzle) == written, "written puzzle reads back the same",
               written);
  fuzz::Expect(again.warnings.empty() && !again.hasMoves, "a written puzzle reads without notes");
  fuzz::BoardState(session.board());
  return 0;
}
