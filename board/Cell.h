#pragma once

#include <cstdint>

namespace tmb {

enum Kind : std::uint8_t { kBorder = 0, kBlack = 1, kWhite = 2 };

// Mark codes. Each triangle is named by the half of the cell it covers.
enum Mark : std::uint8_t {
  Empty = 0,
  FuchiLT = 1,
  FuchiRB = 2,
  FuchiLB = 3,
  FuchiRT = 4,
  Dot = 5,
  Wall = 6,
};

constexpr bool IsTriangle(std::uint8_t mark) { return mark >= FuchiLT && mark <= FuchiRT; }

// A black cell's clue when it carries no number.
constexpr std::uint8_t kNoClue = 5;

struct Cell {
  std::uint8_t kind = kBorder;
  std::uint8_t mark = Wall;
  std::uint8_t clue = kNoClue;
  std::uint8_t remaining = 5;
  std::uint16_t regionId = 0;
  std::int16_t nextRow = 0;
  std::int16_t nextCol = 0;
  std::int16_t prevRow = 0;
  std::int16_t prevCol = 0;
  std::uint8_t settled = 0;
  std::uint8_t flagged = 0;

  bool operator==(const Cell&) const = default;
};

}  // namespace tmb
