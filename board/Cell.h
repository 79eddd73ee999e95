#pragma once

#include <cstdint>

namespace tmb {

enum Kind : std::uint8_t { kBorder = 0, kBlack = 1, kWhite = 2 };

// What a cell holds. Each triangle is named by the half of the cell it covers: left
// and top (FuchiLT), right and bottom, left and bottom, right and top. A player puts
// Empty..Dot on white cells; Wall is what black cells and the border hold. The values
// are the codes of the puzzle files' moves and of the solver.
enum class Mark : std::uint8_t {
  Empty = 0,
  FuchiLT = 1,
  FuchiRB = 2,
  FuchiLB = 3,
  FuchiRT = 4,
  Dot = 5,
  Wall = 6,
};

// The code a mark has in files and in the solver, and the mark of a code. A code
// above Wall stays what it is: a mark that no rule accepts.
constexpr std::uint8_t MarkCode(Mark mark) { return static_cast<std::uint8_t>(mark); }
constexpr Mark ToMark(std::uint8_t code) { return static_cast<Mark>(code); }

constexpr bool IsTriangle(Mark mark) { return mark >= Mark::FuchiLT && mark <= Mark::FuchiRT; }
// Whether the cell's white part is the whole cell (nothing or a dot on it).
constexpr bool IsWhiteMark(Mark mark) { return mark == Mark::Empty || mark == Mark::Dot; }
// Whether a player may put the mark on a white cell (Empty takes a mark off).
constexpr bool IsPlayerMark(Mark mark) { return mark <= Mark::Dot; }

// A black cell's clue when it carries no number.
constexpr std::uint8_t kNoClue = 5;

struct Cell {
  std::uint8_t kind = kBorder;
  Mark mark = Mark::Wall;
  std::uint8_t clue = kNoClue;
  std::uint8_t remaining = 5;
  std::uint16_t regionId = 0;
  std::int16_t nextRow = 0;
  std::int16_t nextCol = 0;
  std::int16_t prevRow = 0;
  std::int16_t prevCol = 0;
  // A triangle of a closed chain or a cell inside one; a black cell whose clue is
  // met or that has no number. Kept by the board's rules.
  std::uint8_t settled = 0;

  bool operator==(const Cell&) const = default;
};

}  // namespace tmb
