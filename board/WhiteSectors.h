#pragma once

#include <cstdint>

#include "board/Cell.h"

namespace tmb {

// The white area round a grid point. Each of the four cells that meet at the point
// shows two wedges of 45 degrees there, cut by its sides and its diagonals; a wedge is
// white when the cell's white part covers it. Going round the point anticlockwise
// from the ray to the right, the eight wedges belong to the upper-right, upper-left,
// lower-left and lower-right cell, two each.
//
// Every piece of the white area is a rectangle, upright or turned by 45 degrees,
// exactly when round every grid point (those on the outer edge included, outside the
// board all is black) every run of white wedges is 2 long (a right-angled corner),
// 4 long (a straight side) or goes all the way round. A concave corner or a hole
// shows a run of 1, 3, 5, 6 or 7 wedges somewhere.

// Where a cell lies as seen from the grid point.
enum Corner : std::uint8_t { kUpperLeft = 0, kUpperRight = 1, kLowerLeft = 2, kLowerRight = 3 };

// Which of its two wedges at the grid point a cell holding mark shows white: bit 0
// the first met going anticlockwise from the ray to the right, bit 1 the second.
// Empty and Dot are white, a triangle is white on the half it leaves open, Wall
// (black cells and the border) is black.
std::uint8_t WhiteWedges(Corner place, Mark mark);

// Whether the white area round the grid point keeps the rule of rectangles, given the
// marks of the four cells round it.
bool WhiteSectorsFit(Mark upperLeft, Mark upperRight, Mark lowerLeft, Mark lowerRight);

}  // namespace tmb
