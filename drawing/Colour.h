#pragma once

#include <cstdint>

namespace tmb {

// A colour value laid out as 0x00BBGGRR: red in the lowest byte. The top byte is
// carried along untouched (the surface's pen trick flips only low bits) but has no
// meaning on the picture.
using Colour = std::uint32_t;

constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}

constexpr std::uint8_t RedOf(Colour c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GreenOf(Colour c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t BlueOf(Colour c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

// The named colours the board uses.
constexpr Colour clBlack = Rgb(0, 0, 0);
constexpr Colour clMaroon = Rgb(128, 0, 0);
constexpr Colour clOlive = Rgb(128, 128, 0);
constexpr Colour clRed = Rgb(255, 0, 0);
constexpr Colour clLime = Rgb(0, 255, 0);
constexpr Colour clYellow = Rgb(255, 255, 0);
constexpr Colour clBlue = Rgb(0, 0, 255);
constexpr Colour clFuchsia = Rgb(255, 0, 255);
constexpr Colour clAqua = Rgb(0, 255, 255);
constexpr Colour clWhite = Rgb(255, 255, 255);

// What reading a pixel outside the picture gives.
constexpr Colour kInvalidColour = 0xFFFFFFFFu;

}  // namespace tmb
