#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tmb {

// Font styles, combinable as bits.
enum FontStyle : std::uint8_t {
  fsBold = 1,
  fsItalic = 2,
  fsUnderline = 4,
  fsStrikeOut = 8,
};
using FontStyles = std::uint8_t;

// One text set in one font: its measures and the pixels its glyphs cover, as a
// two-level mask so that the canvas can stamp it in any colour without blending.
struct TextImage {
  int width = 0;   // advance width of the whole text
  int height = 0;  // ascent plus descent of the font
  // Where the mask lies relative to the text's top-left corner; glyphs may reach out
  // of the advance box (italic, wide marks), so the offsets can be negative.
  int maskLeft = 0;
  int maskTop = 0;
  int maskWidth = 0;
  int maskHeight = 0;
  std::vector<std::uint8_t> ink;  // maskWidth * maskHeight, 1 where a glyph pixel is
};

// Sets texts without anti-aliasing in the board's Japanese face and remembers the
// result, since the board draws the same few digits over and over.
class TextRaster {
 public:
  // The face every text is drawn in: IPA Gothic, which has the digits, kana and
  // the middle dot. Falls back to the default face when the font is not installed.
  static QString FaceFamily();

  // Pixel height of the em square for a size in points on a 96 dots-per-inch
  // screen, kept within what a picture can reasonably hold.
  static int PixelSize(int points);

  // The text set in the font; the reference stays valid until the next call.
  const TextImage& Render(const std::string& utf8, int points, FontStyles styles);

 private:
  static QFont MakeFont(int pixelSize, FontStyles styles);
  static TextImage Rasterise(const QString& text, const QFont& font);

  // Keyed by the pixel size and styles in the first bytes, then the text, so that
  // the key of a short text needs no memory of its own.
  std::unordered_map<std::string, TextImage> cache_;
  std::string key_;
};

}  // namespace tmb
