#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "board/Board.h"
#include "board/Move.h"

namespace tmb {

// The moves of a game in the order they were made: every change of a player's mark
// goes on the board through here, so the history and the board stay in step and undo
// can take any change back.
class MoveHistory {
 public:
  // Changes the mark of a white cell through the rules and records the change. The
  // cell must be a white cell of the board; anything else, a mark above Dot, a mark the
  // rules refuse or a full history changes nothing and returns false. A new move
  // drops the moves that could be redone.
  bool Apply(Board& board, std::int16_t row, std::int16_t col, Mark newMark);
  // Takes the latest change back. An entry whose cell the editor has since changed can
  // no longer be taken back on the board; it leaves the history all the same, so undo
  // never sticks. Returns true when the board changed.
  bool Undo(Board& board);
  // Makes the latest undone move again. Returns true when the board changed; a move
  // the rules no longer allow there is dropped from the redo list.
  bool Redo(Board& board);
  // Plays every move again, in order, on the board's bare puzzle, as opening the game's
  // saved text does: the board is then exactly what that text reads back as. A move
  // the puzzle no longer allows (its cell made black, a clue it would overfill) leaves
  // the history, and so does one that changes nothing since an earlier move left.
  // The moves that could be redone stay. Returns how many moves left.
  std::size_t Replay(Board& board);
  void Clear() {
    entries_.clear();
    redo_.clear();
  }
  bool CanRedo() const { return !redo_.empty(); }
  // Room for this many moves, so that replaying a saved game never moves the history.
  void Reserve(std::size_t moves) { entries_.reserve(moves < kMaxMoves ? moves : kMaxMoves); }

  std::span<const MoveRecord> Entries() const { return entries_; }
  std::uint16_t Count() const { return static_cast<std::uint16_t>(entries_.size()); }
  bool IsEmpty() const { return entries_.empty(); }
  bool Full() const { return entries_.size() >= kMaxMoves; }

 private:
  // One mark change through the rules, drawn when accepted; records nothing.
  static bool ChangeMark(Board& board, std::int16_t row, std::int16_t col, Mark newMark);

  std::vector<MoveRecord> entries_;
  // Moves taken back by Undo, the latest last.
  std::vector<MoveRecord> redo_;
};

}  // namespace tmb
