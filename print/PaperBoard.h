#pragma once

#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <cstdint>
#include <span>

#include "board/BoardLayout.h"
#include "board/Puzzle.h"

namespace tmb::print {

// The print style of a board: white cells, black cells with their clue in white, a
// thin grid inside a stronger frame, and (for an answer) the triangles filled dark
// grey. Everything is drawn as vector paths and the clues as text, so a PDF or SVG
// keeps them sharp, searchable and copyable. The painter's units are points
// (1/72 inch); font sizes follow the painter's device.

// The largest cell on paper, in points (12 mm): a small board is not blown up to fill
// a page.
inline constexpr double kMaxCellPoints = 12 * 72 / 25.4;

// Where the board of a rows × cols puzzle lies when drawn into box: as large as box
// allows up to maxCell a cell, centred in it.
QRectF BoardRect(const QRectF& box, int rows, int cols, double maxCell = kMaxCellPoints);

// Paints the puzzle's board on rect (as BoardRect gives it: rect's width and height
// are cols and rows cells). marks, when not empty, holds one mark per interior cell
// row by row (board/Cell.h's codes); its triangles are filled dark grey.
void PaintBoard(QPainter& painter, const QRectF& rect, const Puzzle& puzzle,
                std::span<const std::uint8_t> marks = {});

// A font of the given size in the painter's units whatever its device's resolution,
// sans serif with Japanese glyphs.
QFont PaperFont(const QPainter& painter, double size, bool bold = false);

// Text on paper in the painter's font and pen colour. A PDF or a printer is given text
// (its fonts are embedded, a reader finds the words); an SVG, which could only name
// its fonts and would be drawn in whatever font another machine has, is given the
// glyphs' outlines, so that it looks the same everywhere without any font.
bool TextAsOutlines(const QPainter& painter);
// At a baseline point (a clue's digit).
void PaperText(QPainter& painter, const QPointF& baseline, const QString& text);
// In a rectangle, with QPainter::drawText's alignment and Qt::TextWordWrap.
void PaperText(QPainter& painter, const QRectF& rect, int flags, const QString& text);

// The page's words (headings, captions, the rules; not the clues' digits) drawn by
// PaperText on this thread while it lives, in the order drawn: an SVG, whose text is
// outlines, names them in its description for a reader or a search.
class WordRecorder {
 public:
  WordRecorder();
  ~WordRecorder();
  WordRecorder(const WordRecorder&) = delete;
  WordRecorder& operator=(const WordRecorder&) = delete;
  const QStringList& words() const { return words_; }

 private:
  friend void PaperText(QPainter&, const QRectF&, int, const QString&);
  QStringList words_;
  WordRecorder* outer_;
};

}  // namespace tmb::print
