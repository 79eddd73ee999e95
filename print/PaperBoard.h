#pragma once

#include <QPainter>
#include <QRectF>
#include <cstdint>
#include <span>

#include "board/Puzzle.h"
#include "board/BoardLayout.h"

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

}  // namespace tmb::print
