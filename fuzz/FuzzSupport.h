#pragma once

// What the fuzz targets share: a failed oracle stops the run with a message, and a
// board's whole visible state as text for comparing two boards.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/Board.h"
#include "files/PuzzleText.h"
#include "platform/Errors.h"
#include "play/Session.h"
#include "tests/TestSupport.h"

namespace tmb::fuzz {

[[noreturn]] inline void Fail(const char* oracle, const std::string& detail) {
  std::fprintf(stderr, "oracle failed: %s\n%s\n", oracle, detail.c_str());
  std::abort();
}

inline void Expect(bool holds, const char* oracle, const std::string& detail = {}) {
  if (!holds) Fail(oracle, detail);
}

// The grid and every player's mark; the rest of the board follows from them, and
// CheckInvariants recounts it.
inline std::string BoardState(const Board& board) {
  const Puzzle puzzle = board.ToPuzzle();
  std::string state = FormatPuzzleText(puzzle);
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      state += static_cast<char>('0' + static_cast<int>(board.At(r, c).mark));
    }
  }
  const std::string broken = test::CheckInvariants(board);
  Expect(broken.empty(), "the board's counters and chains agree with its marks", broken);
  return state;
}

// Loads text into a session on the sample puzzle with one move made. A refused text
// must leave that session as it was (the oracle named refused); returns false then.
inline bool LoadOverSample(Session& session, std::string_view text, bool withMoves,
                           const char* refused) {
  session.LoadSamplePuzzle();
  session.ApplyMove(2, 4, Mark::FuchiLT);
  const std::string before = session.PuzzleText(true);
  try {
    session.LoadText(text, withMoves);
  } catch (const AppError&) {
    Expect(session.PuzzleText(true) == before, refused);
    return false;
  }
  return true;
}

}  // namespace tmb::fuzz
