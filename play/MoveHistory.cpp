/*
 * Records mark changes on a board and plays them back, forth or all over again. Apply, Undo, Redo
 * and Replay share ChangeMark, and an entry is recorded only after the board accepted the change.
 * Entries describe one board, so the same board must be passed in each time.
 */
#include "play/MoveHistory.h"

namespace tmb {

bool MoveHistory::ChangeMark(Board& board, std::int16_t row, std::int16_t col, Mark newMark) {
  if (!board.IsWhiteInterior(row, col)) return false;
  const Mark oldMark = board.At(row, col).mark;
  if (oldMark == newMark || !IsPlayerMark(newMark)) return false;
  if (newMark == Mark::Empty) {
    board.RemoveMark(row, col, oldMark);
  } else if (!board.TryPlaceMark(row, col, newMark, oldMark)) {
    return false;
  }
  board.DrawCell(row, col);
  return true;
}

bool MoveHistory::Apply(Board& board, std::int16_t row, std::int16_t col, Mark newMark) {
  // A full history refuses the move as a whole, so board and history stay in step.
  if (Full()) return false;
  const Mark oldMark = board.IsWhiteInterior(row, col) ? board.At(row, col).mark : Mark::Empty;
  if (!ChangeMark(board, row, col, newMark)) return false;
  entries_.push_back(MoveRecord{row, col, oldMark, newMark});
  redo_.clear();
  return true;
}

std::size_t MoveHistory::Replay(Board& board) {
  const std::vector<MoveRecord> moves = std::move(entries_);
  entries_.clear();
  board.LoadPuzzle(board.ToPuzzle());
  std::size_t dropped = 0;
  for (const MoveRecord& e : moves) {
    // Read afresh, since a dropped move alters what later ones replace: if Empty to a triangle is
    // dropped, the triangle to Dot that follows is recorded as Empty to Dot.
    const Mark oldMark =
        board.IsWhiteInterior(e.row, e.col) ? board.At(e.row, e.col).mark : Mark::Empty;
    if (ChangeMark(board, e.row, e.col, e.newMark)) {
      entries_.push_back(MoveRecord{e.row, e.col, oldMark, e.newMark});
    } else {
      ++dropped;
    }
  }
  return dropped;
}

bool MoveHistory::Undo(Board& board) {
  if (entries_.empty()) return false;
  const MoveRecord e = entries_.back();
  const bool stale =
      !board.IsWhiteInterior(e.row, e.col) || board.At(e.row, e.col).mark != e.newMark;
  const bool changed = !stale && ChangeMark(board, e.row, e.col, e.oldMark);
  if (changed || stale) entries_.pop_back();
  // A stale entry is not offered for redo.
  if (changed) redo_.push_back(e);
  return changed;
}

bool MoveHistory::Redo(Board& board) {
  // Tested before the pop, so a full history keeps its redo list.
  if (redo_.empty() || Full()) return false;
  const MoveRecord e = redo_.back();
  redo_.pop_back();
  // The cell must hold the recorded old mark, or a later undo would restore the wrong one.
  const bool fits = board.IsWhiteInterior(e.row, e.col) && board.At(e.row, e.col).mark == e.oldMark;
  if (!fits || !ChangeMark(board, e.row, e.col, e.newMark)) return false;
  entries_.push_back(e);
  return true;
}

}  // namespace tmb
