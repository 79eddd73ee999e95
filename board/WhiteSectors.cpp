#include "board/WhiteSectors.h"

#include "board/Cell.h"

namespace tmb {

namespace {

// A cell cut by both diagonals has four quarters, each along one side.
constexpr std::uint8_t kTop = 1, kRight = 2, kBottom = 4, kLeft = 8;

// The white quarters of a cell per mark; a triangle covers the two quarters of its half.
constexpr std::uint8_t WhiteQuarters(Mark mark) {
  switch (mark) {
    case Mark::Empty:
    case Mark::Dot:
      return kTop | kRight | kBottom | kLeft;
    case Mark::FuchiLT:
      return kRight | kBottom;
    case Mark::FuchiRB:
      return kTop | kLeft;
    case Mark::FuchiLB:
      return kTop | kRight;
    case Mark::FuchiRT:
      return kBottom | kLeft;
    default:
      return 0;
  }
}

// Per place, the cell's two quarters at the point in anticlockwise order, and where
// the pair sits among the eight wedges.
constexpr std::uint8_t kPlaceQuarters[4][2] = {
    {kRight, kBottom}, {kBottom, kLeft}, {kTop, kRight}, {kLeft, kTop}};
constexpr int kPlaceShift[4] = {2, 0, 4, 6};

}  // namespace

std::uint8_t WhiteWedges(Corner place, Mark mark) {
  const std::uint8_t q = WhiteQuarters(mark);
  return static_cast<std::uint8_t>(((q & kPlaceQuarters[place][0]) ? 1 : 0) |
                                   ((q & kPlaceQuarters[place][1]) ? 2 : 0));
}

bool WhiteSectorsFit(Mark upperLeft, Mark upperRight, Mark lowerLeft, Mark lowerRight) {
  const Mark marks[4] = {upperLeft, upperRight, lowerLeft, lowerRight};
  unsigned wedges = 0;
  for (int place = 0; place < 4; ++place) {
    wedges |= unsigned(WhiteWedges(static_cast<Corner>(place), marks[place])) << kPlaceShift[place];
  }
  if (wedges == 0 || wedges == 0xFF) return true;
  // Start just after a black wedge, so that every run is met whole.
  int start = 0;
  while ((wedges >> start) & 1) ++start;
  int run = 0;
  for (int k = 1; k <= 8; ++k) {
    if ((wedges >> ((start + k) % 8)) & 1) {
      ++run;
    } else {
      if (run != 0 && run != 2 && run != 4) return false;
      run = 0;
    }
  }
  return true;
}

}  // namespace tmb
