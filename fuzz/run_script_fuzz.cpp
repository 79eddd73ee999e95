// `run` scripts on the sample puzzle. Oracles: the board's counters and chains always
// agree with its marks; the game the script leaves is written and read back to the
// same bytes and board; undoing every move gives the bare puzzle.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "ScratchDir.h"
#include "cli/Commands.h"
#include "platform/Errors.h"
#include "play/Session.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tmb::fuzz::EnterScratchDir("tmb-run-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tmb;
  const std::string script(reinterpret_cast<const char*>(data), size);
  // `save` writes where the script says: only into this folder.
  const bool saves = script.find("save") != std::string::npos;
  if (saves && script.find('/') != std::string::npos) return 0;
  Session session;
  session.LoadSamplePuzzle();
  const std::string bare = fuzz::BoardState(session.board());
  std::istringstream in(script);
  std::ostringstream out, err;
  cli::RunScript(session, in, out, err);
  if (saves) fuzz::ClearScratchDir();

  const std::string game = fuzz::BoardState(session.board());
  const std::string written = session.PuzzleText(true);
  Session reread;
  reread.LoadText(written, true);
  fuzz::Expect(reread.PuzzleText(true) == written, "the game written reads back the same bytes");
  fuzz::Expect(fuzz::BoardState(reread.board()) == game, "the game written reads back the board");
  while (!session.history().IsEmpty()) session.Undo();
  fuzz::Expect(fuzz::BoardState(session.board()) == bare, "undoing every move gives the puzzle");
  return 0;
}
