#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "drawing/Colour.h"

namespace tmb {

// The colours the board is drawn in, by what they show. The view reads every colour
// it paints from the palette it is given; the default palette is the board's own look.
struct Palette {
  std::string_view key;  // how the choice is remembered: "default", "colourblind", "contrast"
  Colour background;     // around the board
  Colour line;           // grid lines, outlines and black cells
  Colour empty;          // a white cell not yet settled
  Colour settled;        // a white cell settled, and the grid under empty cells
  Colour triangle;       // the half of a cell a triangle fills
  Colour dot;            // a cell holding a dot
  Colour dotText;        // the dot itself
  Colour flagged;        // a wrong mark the user is shown
  Colour highlight;      // the frame of a hinted cell or of a cell where solutions differ
  Colour cursor;         // the frame of the keyboard's cell cursor
  // A clue's digit by the count still to meet (0: met .. 4); index 5 is a black cell
  // without a number, which shows no digit.
  std::array<Colour, 6> clue;
  // A met clue also gets a bar under its digit, so it is told apart by shape and not
  // by colour alone.
  bool markMetClues;
};

// The palettes to choose from, the default first.
inline constexpr std::array<Palette, 3> kPalettes{{
    {"default",
     clMaroon,
     clBlack,
     clWhite,
     clAqua,
     clBlue,
     Rgb(255, 255, 128),
     clBlack,
     clRed,
     Rgb(255, 128, 0),
     Rgb(0, 128, 255),
     // met, 1, 2, 3, 4 to go, none
     {clWhite, clLime, clFuchsia, clAqua, clYellow, clBlack},
     false},
    // Told apart by lightness as well as hue, from colours that stay distinct for the
    // common kinds of colour blindness; a met clue is also underlined.
    {"colourblind",
     Rgb(60, 60, 60),
     clBlack,
     clWhite,
     Rgb(153, 204, 238),
     Rgb(0, 90, 160),
     Rgb(255, 240, 170),
     clBlack,
     Rgb(204, 121, 167),
     Rgb(0, 158, 115),
     Rgb(255, 0, 255),
     // met, then darker the more is still to go
     {clWhite, Rgb(240, 228, 66), Rgb(86, 180, 233), Rgb(230, 97, 0), Rgb(0, 114, 178), clBlack},
     true},
    // White cells against black ones with the strongest colours, the board on grey so
    // that black cells at its edge show; a met clue is also underlined.
    {"contrast",
     Rgb(96, 96, 96),
     clBlack,
     clWhite,
     Rgb(255, 255, 0),
     Rgb(0, 0, 170),
     Rgb(200, 200, 200),
     clBlack,
     clRed,
     Rgb(255, 0, 255),
     Rgb(0, 128, 255),
     // met, then darker the more is still to go
     {clWhite, Rgb(255, 255, 0), Rgb(0, 255, 255), Rgb(0, 255, 0), Rgb(255, 64, 64), clBlack},
     true},
}};

inline constexpr const Palette& kDefaultPalette = kPalettes[0];

// The palette remembered under the key; the default for an unknown key.
constexpr const Palette& PaletteOf(std::string_view key) {
  for (const Palette& palette : kPalettes) {
    if (palette.key == key) return palette;
  }
  return kDefaultPalette;
}

}  // namespace tmb
