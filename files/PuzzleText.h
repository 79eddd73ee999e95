#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/Move.h"
#include "board/Puzzle.h"
#include "platform/Message.h"

namespace tmb {

// The number at the start of text, after leading blanks (code 32 only), and where
// reading stopped: the 1-based position of the character that ended the number, or 0
// when the number ran to the end of the text. No digits read the value 0. Signs and
// prefixes are not digits: "-5" reads 0 and stops at 1. Numbers too large for 64
// bits are held at the largest value, which every caller refuses as out of range.
struct ScanResult {
  std::int64_t value = 0;
  std::size_t stop = 0;
};
ScanResult ScanNumber(std::string_view text);

// The text for a message: bytes that are not part of valid UTF-8 shown as \xNN.
std::string EscapedText(std::string_view text);

// The text with its first `count` characters removed (all of it when count is larger).
std::string_view DropFront(std::string_view text, std::size_t count);

// One move of a saved game as read, before the rules see it.
struct SavedMove {
  int line = 0;  // line number in the text, from 1
  std::int16_t row = 0;
  std::int16_t col = 0;
  Mark mark = Mark::Empty;  // any code 0..255 as read; the rules refuse what is no mark
};

// The largest clock time a saved game may hold. The rest of the clock's 32-bit range
// is left for a loaded game to go on counting (about four and a half years).
constexpr std::int32_t kMaxSavedSeconds = 2000000000;
// The largest move count a saved game may announce (more than a file can hold).
constexpr std::int64_t kMaxSavedMoves = 999999999;
// The largest mark value of a saved move; larger ones are skipped, never wrapped.
constexpr std::int64_t kMaxMarkValue = 5;

// A puzzle text checked and taken apart, ready to be put on the board.
struct ParsedPuzzle {
  Puzzle puzzle;
  bool hasMoves = false;
  std::int32_t seconds = 0;
  // The player was helped (hints or the solution shown): the word "helped" after the
  // seconds, which readers that do not know it pass over.
  bool helped = false;
  std::vector<SavedMove> moves;   // only moves that name a white cell of the grid
  std::vector<Message> warnings;  // about skipped moves and lines that were not read
};

// Reads the grid and, with withMoves, the moves section, line by line without a copy
// per line. A UTF-8 byte-order mark at the start is skipped. Raises LoadError, naming
// the line, for text in UTF-16, a size outside 1..252 (with the header as written
// when it holds no size), a row line that is too short, a negative move count or
// clock time, a move count above kMaxSavedMoves and a clock time above
// kMaxSavedSeconds. Moves that name no white cell of the grid or a mark above
// kMaxMarkValue, missing move lines and lines after the announced moves are left out
// and described in warnings.
ParsedPuzzle ParsePuzzleText(std::string_view text, bool withMoves);

// The one writer of puzzle text: the grid of the puzzle, and with withMoves the moves
// section (count, seconds and one line per history entry). Every line ends with CR LF.
std::string FormatPuzzleText(const Puzzle& puzzle, bool withMoves = false,
                             std::span<const MoveRecord> moves = {}, std::int32_t seconds = 0,
                             bool helped = false);

// The word after a helped game's seconds.
extern const char* const kHelpedMark;

}  // namespace tmb
