/*
 * Turns short texts into cropped two-level masks and caches them. Render converts the point size
 * to pixels and looks the text up; on a miss it builds the font, draws white on black into a
 * scratch image and keeps only the box around the ink. The face is resolved once, on first use,
 * and needs a running Qt application.
 */
#include "drawing/TextRaster.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/Errors.h"

namespace tmb {

namespace {

constexpr int kMaxPixelSize = 1000;
// Texts are few (digits and a dot); the cache is emptied when a long session of
// zooming has filled it with sizes no longer shown.
constexpr std::size_t kCacheLimit = 512;

// Tries the installed family, then the font files in order, and settles for the application's
// default font; a file that fails to load gives a negative id and is passed over.
QString LoadFace() {
  QString family = QStringLiteral("IPAGothic");
  if (QFontDatabase::hasFamily(family)) return family;
  for (const char* path : {"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                           "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"}) {
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
    if (id < 0) continue;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) return families.front();
  }
  return QFont().family();
}

}  // namespace

QString TextRaster::FaceFamily() {
  // Qt's font database needs the application object. Throwing before the static is initialised
  // lets a later call still resolve the face.
  if (QGuiApplication::instance() == nullptr) {
    throw AppError(MessageId::NoApplication);
  }
  static const QString face = LoadFace();
  return face;
}

int TextRaster::PixelSize(int points) {
  // Rounded half away from zero, as the screen's point-to-pixel conversion does.
  const std::int64_t p = std::abs(static_cast<std::int64_t>(points));
  // Adding 36, half of 72, rounds to nearest: 12 points give 1188 / 72 = 16 pixels, and 0 points
  // are raised to 1.
  return static_cast<int>(std::clamp<std::int64_t>((p * 96 + 36) / 72, 1, kMaxPixelSize));
}

QFont TextRaster::MakeFont(int pixelSize, FontStyles styles) {
  QFont font(FaceFamily());
  font.setPixelSize(pixelSize);
  font.setBold((styles & fsBold) != 0);
  font.setItalic((styles & fsItalic) != 0);
  font.setUnderline((styles & fsUnderline) != 0);
  font.setStrikeOut((styles & fsStrikeOut) != 0);
  // Two-level glyphs, so that the flood fills that follow meet exact colours.
  font.setStyleStrategy(QFont::NoAntialias);
  font.setKerning(false);
  return font;
}

TextImage TextRaster::Rasterise(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  TextImage out;
  out.width = metrics.horizontalAdvance(text);
  out.height = metrics.height();
  // An empty text still reports the font's height, with an empty mask.
  if (text.isEmpty()) return out;

  // Room on every side for glyphs that overhang their advance box.
  const int pad = out.height;
  QImage scratch(out.width + 2 * pad, out.height + 2 * pad, QImage::Format_RGB32);
  scratch.fill(Qt::black);
  {
    // The inner scope ends the painter before the pixels are read.
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // drawText places the baseline, so the ascent is added to put the text's top at row pad.
    painter.drawText(pad, pad + metrics.ascent(), text);
  }

  // The bounds start inside out, so the first ink pixel sets all four; right stays -1 when nothing
  // was drawn, as for a blank.
  int left = scratch.width(), right = -1, top = scratch.height(), bottom = -1;
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x) {
      if (qGreen(line[x]) < 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return out;

  // Taking the padding off makes the offsets relative to the text's corner: with pad 16, ink
  // starting at column 15 gives -1.
  out.maskLeft = left - pad;
  out.maskTop = top - pad;
  out.maskWidth = right - left + 1;
  out.maskHeight = bottom - top + 1;
  out.ink.resize(static_cast<std::size_t>(out.maskWidth) *
                 static_cast<std::size_t>(out.maskHeight));
  for (int y = 0; y < out.maskHeight; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(top + y));
    for (int x = 0; x < out.maskWidth; ++x) {
      // The same threshold as in the search above, so the mask holds exactly the pixels that set
      // its bounds.
      out.ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.maskWidth) +
              static_cast<std::size_t>(x)] = qGreen(line[left + x]) >= 128 ? 1 : 0;
    }
  }
  return out;
}

const TextImage& TextRaster::Render(const std::string& utf8, int points, FontStyles styles) {
  const int pixelSize = PixelSize(points);
  key_.clear();
  // The size is at most 1000 and fits two bytes; with the style byte the prefix has a fixed
  // length, so different settings and texts cannot share a key.
  key_.push_back(static_cast<char>(pixelSize & 0xFF));
  key_.push_back(static_cast<char>(pixelSize >> 8));
  key_.push_back(static_cast<char>(styles));
  key_.append(utf8);
  const auto found = cache_.find(key_);
  if (found != cache_.end()) return found->second;
  // Emptied before the insertion, so the entry returned below survives, but references from
  // earlier calls do not.
  if (cache_.size() >= kCacheLimit) cache_.clear();
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  return cache_.emplace(key_, Rasterise(text, MakeFont(pixelSize, styles))).first->second;
}

}  // namespace tmb
