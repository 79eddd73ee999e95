/*
 * Holds the board's picture with its scroll bars and zoom slider, and turns wheel, drag, keys and
 * bars into moves of the view. The surface and the view are made at the first resize; until then
 * the drawing calls return early. The image's origin and scale are the real state: a move sets
 * them, UpdateScrollBars reads back the visible edges and centre and puts the bars in step, and
 * then the picture is redrawn. Positions are in world units, two to a cell, with 0 in the middle
 * of the board and y growing downwards.
 */
#include "window/BoardArea.h"

#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/Rounding.h"
#include "window/Guard.h"

namespace tmb {

namespace {

// LayOut and CreateSurface both take these strips off the window and must agree: a width of 800
// leaves 800 - 33 - 17 = 750 for the board.
constexpr int kZoomBarWidth = 33;
constexpr int kBarThickness = 17;

}  // namespace

BoardArea::BoardArea(const Board& board, QWidget* parent) : QWidget(parent), board_(board) {
  setObjectName(QStringLiteral("BoardArea"));

  horizontal_ = new QScrollBar(Qt::Horizontal, this);
  vertical_ = new QScrollBar(Qt::Vertical, this);
  for (QScrollBar* bar : {horizontal_, vertical_}) {
    bar->setSingleStep(1);
    bar->setPageStep(5);
    bar->setRange(0, 100);
    // The view follows a thumb while it is dragged, and every click at once.
    bar->setTracking(true);
    // UpdateScrollBars and FitBoard set the bars themselves under settingBars_; without the test
    // that would come back as a scroll to whole units.
    On(bar, &QScrollBar::valueChanged, this, [this] {
      if (!settingBars_) ScrollBarMoved();
    });
  }

  zoomBar_ = new QSlider(Qt::Vertical, this);
  zoomBar_->setRange(kMinZoom, kMaxZoom);
  zoomBar_->setValue(20);
  zoomBar_->setPageStep(4);
  zoomBar_->setTickInterval(1);
  zoomBar_->setTickPosition(QSlider::TicksLeft);
  zoomBar_->setInvertedAppearance(true);
  zoomBar_->setToolTip(tr("爪を移動すると拡大・縮小します"));
  On(zoomBar_, &QSlider::valueChanged, this, [this] { ZoomChanged(); });
}

BoardArea::~BoardArea() = default;

// ---------------------------------------------------------------------------
// Layout

void BoardArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Guard([this] {
    LayOut();
    if (!image_) {
      CreateSurface();
    } else {
      SurfaceResized();
    }
  });
  emit Resized(size());
}

void BoardArea::LayOut() {
  const int w = width(), h = height();
  horizontal_->setGeometry(0, h - kBarThickness, w, kBarThickness);
  zoomBar_->setGeometry(0, 0, kZoomBarWidth, std::max(0, h - kBarThickness));
  vertical_->setGeometry(std::max(0, w - kBarThickness), 0, kBarThickness,
                         std::max(0, h - kBarThickness));
  if (control_) {
    control_->setGeometry(kZoomBarWidth, 0, std::max(1, w - kZoomBarWidth - kBarThickness),
                          std::max(1, h - kBarThickness));
  }
}

// Whole ratios only: 1.25 gives 1 and 1.5 gives 2, never less than 1.
int BoardArea::PixelRatio() const { return std::max(1, qRound(devicePixelRatioF())); }

void BoardArea::CreateSurface() {
  const int w = std::max(1, width() - kZoomBarWidth - kBarThickness);
  const int h = std::max(1, height() - kBarThickness);
  const int ratio = PixelRatio();
  image_ = std::make_unique<BoardSurface>(w * ratio, h * ratio);
  image_->SetPixelRatio(ratio);
  control_ = new ImageControl(*image_, this);
  control_->setObjectName(QStringLiteral("BoardSurface"));
  control_->setGeometry(kZoomBarWidth, 0, w, h);
  control_->lower();
  control_->show();
  view_ = std::make_unique<BoardView>(*image_, board_);
  view_->SetPalette(*palette_);
  view_->SetUp();
  On(control_, &ImageControl::MouseDown, this,
     [this](Qt::MouseButton, Qt::KeyboardModifiers m, int x, int y) { MouseDown(m, x, y); });
  On(control_, &ImageControl::MouseMove, this,
     [this](Qt::KeyboardModifiers, int x, int y) { MouseMove(x, y); });
  On(control_, &ImageControl::MouseUp, this,
     [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { MouseUp(b, x, y); });
  emit SurfaceReady();
}

void BoardArea::SurfaceResized() {
  const int ratio = PixelRatio();
  const int w = control_->width() * ratio, h = control_->height() * ratio;
  if (w == image_->Width() && h == image_->Height() && ratio == image_->PixelRatio()) return;
  // Compared before the image takes the new ratio, since afterwards the two would be equal. The
  // zoom is then applied again although the slider did not move.
  const bool rescaled = ratio != image_->PixelRatio();
  image_->Resize(w, h);
  image_->SetPixelRatio(ratio);
  if (rescaled) view_->ApplyZoom(zoomBar_->value(), viewCenterX_, viewCenterY_);
  if (keepFitted_) {
    // Still the start-up board, untouched: it fits the window as it now stands (the
    // window manager maximises the window after its first size).
    FitBoard();
    return;
  }
  // The world point that was in the middle is looked up in the resized image and moved back to its
  // centre.
  const auto [sx, sy] = image_->WorldToScreen(viewCenterX_, viewCenterY_);
  PlaceSurfaceCentre(sx, sy);
  UpdateScrollBars();
  Redraw();
}

// Shifts the origin so that the pixel (sx, sy) comes to the surface's centre pixel.
void BoardArea::PlaceSurfaceCentre(std::int32_t sx, std::int32_t sy) {
  image_->ShiftOrigin(SumChecked<std::int32_t>(image_->Width() / 2, -sx),
                      SumChecked<std::int32_t>(image_->Height() / 2, -sy));
}

// ---------------------------------------------------------------------------
// Drawing

void BoardArea::DrawCell(std::int16_t row, std::int16_t col) {
  if (!view_) return;
  // Only the pixels the cell touched go to the screen again.
  const PixelRect changed = view_->DrawCell(row, col);
  if (changed.right > changed.left && changed.bottom > changed.top) {
    control_->update(control_->FromSurface(changed));
  }
}

void BoardArea::RedrawBoard() {
  if (!view_) return;
  view_->RedrawBoard();
  control_->update();
}

void BoardArea::DrawGrid() {
  if (!view_) return;
  view_->DrawGrid();
  control_->update();
}

void BoardArea::Redraw() {
  // A hook set from outside takes the place of the plain redraw, so moves of the view call Redraw
  // rather than RedrawBoard.
  if (redrawBoard) {
    redrawBoard();
  } else {
    RedrawBoard();
  }
}

void BoardArea::FitBoard() {
  if (!image_) return;
  const int rows = board_.rows(), cols = board_.cols();
  viewCenterX_ = 0;
  viewCenterY_ = 0;
  // Set quietly, or ScrollBarMoved would run halfway through. Ten rows give a range of -10 to 10,
  // two units a row.
  settingBars_ = true;
  vertical_->setRange(-rows, rows);
  vertical_->setValue(0);
  horizontal_->setRange(-cols, cols);
  horizontal_->setValue(0);
  settingBars_ = false;
  const int zoom = BoardView::FitZoom(image_->Width() / image_->PixelRatio(),
                                      image_->Height() / image_->PixelRatio(), rows, cols);
  // A slider set to the value it already has emits nothing, so ZoomChanged is called by hand to
  // bring the centre back to 0.
  if (zoomBar_->value() != zoom) {
    zoomBar_->setValue(zoom);  // its change event applies the zoom and re-centres
  } else {
    ZoomChanged();
  }
}

// ---------------------------------------------------------------------------
// Navigation

void BoardArea::UpdateScrollBars() {
  // The edges come from the image, not from what was asked for, so rounding of the origin is
  // already in them. The bars hold whole numbers: a centre of 2.4 shows as 2, and settingBars_
  // stops the bar from pulling the view there.
  const WorldPoint topLeft = image_->ScreenToWorld(0, 0);
  const WorldPoint bottomRight = image_->ScreenToWorld(image_->Width(), image_->Height());
  viewLeft_ = topLeft.x;
  viewTop_ = topLeft.y;
  viewRight_ = bottomRight.x;
  viewBottom_ = bottomRight.y;
  viewCenterX_ = (viewLeft_ + viewRight_) / 2;
  viewCenterY_ = (viewTop_ + viewBottom_) / 2;
  settingBars_ = true;
  vertical_->setValue(RoundHalfEven(viewCenterY_));
  horizontal_->setValue(RoundHalfEven(viewCenterX_));
  settingBars_ = false;
}

// Brings a world point to the middle, going no further than the board's edge. It draws the grid
// and does not call Redraw, which callers do once the move is over. The image must exist.
void BoardArea::ScrollViewTo(double x, double y) {
  x = std::clamp(x, static_cast<double>(-board_.cols()), static_cast<double>(board_.cols()));
  y = std::clamp(y, static_cast<double>(-board_.rows()), static_cast<double>(board_.rows()));
  // The centre pixel is W div 2, H div 2.
  const int centreX = image_->Width() / 2, centreY = image_->Height() / 2;
  // At 750 pixels wide and a scale of 10, x = 4 puts the origin at 375 - 40 = 335, so unit 4 falls
  // on pixel 375.
  image_->SetOrigin(RoundHalfEven(centreX - image_->scale * x),
                    RoundHalfEven(centreY - image_->scale * y));
  UpdateScrollBars();
  DrawGrid();
}

void BoardArea::ZoomChanged() {
  if (!view_) return;
  view_->ApplyZoom(zoomBar_->value(), viewCenterX_, viewCenterY_);
  UpdateScrollBars();
  Redraw();
}

void BoardArea::ScrollBarMoved() {
  if (!image_) return;
  // Worked out in 64 bits, so the product can't wrap before the range test; on overflow the origin
  // stays as it was. One step of a bar is one unit, half a cell.
  const std::int64_t x = static_cast<std::int64_t>(image_->Width() / 2) -
                         static_cast<std::int64_t>(horizontal_->value()) * image_->scale;
  const std::int64_t y = static_cast<std::int64_t>(image_->Height() / 2) -
                         static_cast<std::int64_t>(vertical_->value()) * image_->scale;
  if (!std::in_range<std::int32_t>(x) || !std::in_range<std::int32_t>(y)) throw OverflowError();
  image_->SetOrigin(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
  UpdateScrollBars();
  Redraw();
}

void BoardArea::MouseDown(Qt::KeyboardModifiers modifiers, int x, int y) {
  // A drag starts with Ctrl held and lasts until the release, even if Ctrl is let go first. A
  // plain press does nothing; the click counts on release.
  if (modifiers & Qt::ControlModifier) {
    dragging_ = true;
    lastMouseX_ = x;
    lastMouseY_ = y;
  }
}

void BoardArea::MouseMove(int x, int y) {
  if (!dragging_) return;
  // The picture follows the pointer: 20 pixels to the right at a scale of 10 move the centre 2
  // units left. Steps are measured from the last position, so after pushing past the board's edge,
  // turning back moves the view at once.
  ScrollViewTo(
      viewCenterX_ - static_cast<double>(SumChecked<std::int32_t>(x, -lastMouseX_)) / image_->scale,
      viewCenterY_ -
          static_cast<double>(SumChecked<std::int32_t>(y, -lastMouseY_)) / image_->scale);
  lastMouseX_ = x;
  lastMouseY_ = y;
}

void BoardArea::MouseUp(Qt::MouseButton button, int x, int y) {
  // The release that ends a drag is no click; it makes up for the full redraw held back during the
  // moves.
  if (dragging_) {
    dragging_ = false;
    Redraw();
    return;
  }
  if (const std::optional<CellPosition> cell = Mapping().CellAt(x, y)) {
    emit CellClicked(*cell, button);
  }
}

bool BoardArea::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
  double dx = 0, dy = 0;
  switch (key) {
    // The signs are those of the picture's movement and are taken off the centre: Left gives 2,
    // and the centre goes 2 units, one cell, to the left.
    case Qt::Key_Left:
      dx = 2;
      break;
    case Qt::Key_Up:
      dy = 2;
      break;
    case Qt::Key_Right:
      dx = -2;
      break;
    case Qt::Key_Down:
      dy = -2;
      break;
    default:
      break;
  }
  if (modifiers & Qt::ShiftModifier) {
    dx *= 10;
    dy *= 10;
  }
  if ((dx == 0 && dy == 0) || !image_) return false;
  ScrollViewTo(viewCenterX_ - dx, viewCenterY_ - dy);
  // KeyUp then draws the whole board once, instead of at each repeat of a held key.
  keyScrolled_ = true;
  return true;
}

void BoardArea::KeyUp() {
  if (keyScrolled_) Redraw();
  keyScrolled_ = false;
}

void BoardArea::FlagCell(std::optional<CellPosition> cell) {
  if (!view_) return;
  const std::optional<CellPosition> before = view_->Flagged();
  view_->SetFlagged(cell);
  // The cell before may be of a board since replaced, which was drawn whole.
  if (before && before->row <= board_.rows() && before->col <= board_.cols()) {
    DrawCell(before->row, before->col);
  }
  if (cell && cell != before) DrawCell(cell->row, cell->col);
}

void BoardArea::SetCursor(std::optional<CellPosition> cell) {
  if (!view_) return;
  for (const PixelRect& changed : view_->MoveCursor(cell)) {
    if (changed.right > changed.left && changed.bottom > changed.top) {
      control_->update(ToQRect(changed));
    }
  }
}

std::optional<CellPosition> BoardArea::Cursor() const {
  return view_ ? view_->Cursor() : std::nullopt;
}

void BoardArea::BringIntoView(CellPosition cell) {
  if (!image_) return;
  const CellMapping mapping = Mapping();
  const WorldPoint a = mapping.WorldTopLeft(cell.row, cell.col);
  const WorldPoint b = mapping.WorldBottomRight(cell.row, cell.col);
  // Half the view's width and height in world units, less a quarter cell of room.
  const double halfX = image_->Width() / 2.0 / image_->scale - 0.5;
  const double halfY = image_->Height() / 2.0 / image_->scale - 0.5;
  // Moves no further than needed. With the centre at 0 and a half width of 9.5, a cell from 10 to
  // 12 gives 12 - 9.5 = 2.5. A cell already inside gives back the centre itself, so the exact
  // comparison below holds.
  const auto follow = [](double centre, double half, double low, double high) {
    if (high - low > 2 * half) return (low + high) / 2;  // too narrow: centred
    if (low < centre - half) return low + half;
    if (high > centre + half) return high - half;
    return centre;
  };
  const double x = follow(viewCenterX_, halfX, a.x, b.x);
  const double y = follow(viewCenterY_, halfY, a.y, b.y);
  if (x == viewCenterX_ && y == viewCenterY_) return;
  ScrollViewTo(x, y);
  Redraw();
}

void BoardArea::SetHighlights(const std::vector<std::pair<int, int>>& cells) {
  if (!view_ || (cells.empty() && !view_->HasHighlights())) return;
  // A few cells are drawn again alone; many, with the whole board.
  constexpr std::size_t kFewCells = 256;
  // Taken first, because SetHighlights replaces the list and the cells losing their frame must be
  // drawn again too.
  const std::vector<std::pair<int, int>> before = view_->Highlights();
  view_->SetHighlights(cells);
  if (before.size() + cells.size() > kFewCells) {
    Redraw();
    return;
  }
  // The frames before may be of a board since replaced, which was drawn whole.
  for (const auto& list : {before, cells}) {
    for (const auto& [row, col] : list) {
      if (row < 1 || row > board_.rows() || col < 1 || col > board_.cols()) continue;
      DrawCell(static_cast<std::int16_t>(row), static_cast<std::int16_t>(col));
    }
  }
}

void BoardArea::BringIntoView(int row, int col) {
  if (!view_ || row < 1 || row > board_.rows() || col < 1 || col > board_.cols()) return;
  // Cells smaller than this many window pixels a side can't be made out: zoom in.
  constexpr int kSeenZoom = 6;
  // The slider's signal applies the zoom at once, so the square below is measured at the new
  // scale.
  if (zoomBar_->value() < kSeenZoom) zoomBar_->setValue(kSeenZoom);
  // As little scrolling as shows the cell with two cells' room beside it, so it lands
  // near an edge of the view rather than under a box in the middle.
  const PixelRect cell = Mapping().Square(row, col);
  const int w = image_->Width(), h = image_->Height();
  // A cell the user already sees stays where it is: the view does not jump under them.
  if (cell.left >= 0 && cell.top >= 0 && cell.right <= w && cell.bottom <= h) return;
  // Two cells are four units; the limit of a quarter keeps the two margins from filling a small
  // view.
  const int marginX = std::min(4 * image_->scale, w / 4);
  const int marginY = std::min(4 * image_->scale, h / 4);
  const auto shift = [](int low, int high, int margin, int size) {
    if (low < margin) return margin - low;
    // In an 800 pixel view with a margin of 80, a cell from 900 to 940 moves by 800 - 80 - 940 =
    // -220, which leaves its far edge at 720. Taking the larger value keeps the near edge of a
    // cell too big for the gap at the margin.
    if (high > size - margin) return std::max(size - margin - high, margin - low);
    return 0;
  };
  const int dx = shift(cell.left, cell.right, marginX, w);
  const int dy = shift(cell.top, cell.bottom, marginY, h);
  if (dx == 0 && dy == 0) return;
  ScrollViewTo(viewCenterX_ - static_cast<double>(dx) / image_->scale,
               viewCenterY_ - static_cast<double>(dy) / image_->scale);
  Redraw();
}

void BoardArea::SetPalette(const Palette& palette) {
  // Kept as a pointer, so the palette has to live as long as it is set here. Before the surface
  // exists it is just remembered, and CreateSurface hands it to the view.
  palette_ = &palette;
  if (!view_) return;
  view_->SetPalette(palette);
  Redraw();
}

void BoardArea::wheelEvent(QWheelEvent* event) {
  event->accept();
  Guard([&] {
    if (!image_) return;
    const QPoint turn = event->angleDelta();
    const int steps = (turn.y() != 0 ? turn.y() : turn.x()) / 120;
    if (steps == 0) return;
    if (event->modifiers() & Qt::ControlModifier) {
      ZoomAbout(steps, control_->ToSurface(control_->mapFrom(this, event->position())));
      return;
    }
    // A notch moves the view by a cell; turning away from you shows what lies above.
    if (event->modifiers() & Qt::ShiftModifier) {
      ScrollViewTo(viewCenterX_ - 2.0 * steps, viewCenterY_);
    } else {
      ScrollViewTo(viewCenterX_, viewCenterY_ - 2.0 * steps);
    }
    Redraw();
  });
}

void BoardArea::ZoomAbout(int steps, QPoint pixel) {
  // Zooming keeps the centre, so the point under the pointer drifts and is brought back. If it
  // lies 100 pixels right of the centre, going from a scale of 10 to 20 puts it at 200; the centre
  // moves (200 - 100) / 20 = 5 units, and the point is 100 pixels away again.
  const WorldPoint under = image_->ScreenToWorld(pixel.x(), pixel.y());
  const int zoom = std::clamp(zoomBar_->value() + steps, kMinZoom, kMaxZoom);
  if (zoom == zoomBar_->value()) return;
  zoomBar_->setValue(zoom);  // zooms about the view centre and redraws
  const PixelPoint now = image_->WorldToScreen(under.x, under.y);
  ScrollViewTo(viewCenterX_ + static_cast<double>(now.x - pixel.x()) / image_->scale,
               viewCenterY_ + static_cast<double>(now.y - pixel.y()) / image_->scale);
  Redraw();
}

CellMapping BoardArea::Mapping() const {
  return CellMapping(*image_, board_.rows(), board_.cols());
}

QPoint BoardArea::ToWidget(PixelPoint pixel) const { return control_->FromSurface(pixel); }

QPoint BoardArea::PickerPlace(QSize picker, PixelPoint anchor) const {
  const QRect s = control_->geometry();
  const QPoint at = ToWidget(anchor);
  int left = at.x() - picker.width() / 2;
  int top = at.y() - picker.height() / 2;
  // With a surface starting at 33 and 750 wide, a picker of 100 may start between 33 and 683. The
  // right and bottom tests come last, so a picker larger than the surface sticks out at the left
  // or top.
  if (left < s.left()) left = s.left();
  if (left > s.left() + s.width() - picker.width()) left = s.left() + s.width() - picker.width();
  if (top < s.top()) top = s.top();
  if (top > s.top() + s.height() - picker.height()) top = s.top() + s.height() - picker.height();
  return {left, top};
}

}  // namespace tmb
