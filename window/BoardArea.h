#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "board/Board.h"
#include "drawing/DrawingSurface.h"
#include "drawing/ImageControl.h"
#include "view/BoardView.h"
#include "view/CellMapping.h"

class QScrollBar;
class QSlider;

namespace tmb {

// The board area on the left of the window: the zoom bar, the drawing surface with the
// board on it, and the two scroll bars. It owns the view of the board: drawing,
// zooming, scrolling, Ctrl-drag and the arrow keys, and it turns a click on the
// surface into a cell. The pickers and the rules text are laid over it by the window.
class BoardArea : public QWidget {
  Q_OBJECT

 public:
  BoardArea(const Board& board, QWidget* parent);
  ~BoardArea() override;

  // Asked for whenever navigation needs the whole board drawn again; the window
  // passes it through the session.
  std::function<void()> redrawBoard;

  // --- Drawing (nothing before the surface exists).
  void DrawCell(std::int16_t row, std::int16_t col);
  void RedrawBoard();
  void DrawGrid();
  // Zooms to fit the board and centres it.
  void FitBoard();
  // Until the user first touches the window, a resize fits the board again instead
  // of keeping its zoom: the start-up board fits the window however it settles.
  void KeepFittedUntilTouched() { keepFitted_ = true; }
  void Touched() { keepFitted_ = false; }

  // --- Navigation.
  void UpdateScrollBars();
  void ScrollViewTo(double x, double y);
  void ZoomChanged();
  void ScrollBarMoved();
  // The cell shown flagged red (none: no cell), drawn at once.
  void FlagCell(std::optional<CellPosition> cell);
  // Cells to point the user at, drawn framed until set again (empty: none).
  void SetHighlights(const std::vector<std::pair<int, int>>& cells);
  bool HasHighlights() const { return view_ && view_->HasHighlights(); }
  // Scrolls the view so that the cell is seen whole, when it is not; zooms in only
  // when cells are too small to be seen at the current zoom.
  void BringIntoView(int row, int col);
  // The colours the board is drawn in, drawn at once.
  void SetPalette(const Palette& palette);
  // The widget point of a surface pixel (the surface holds device pixels).
  QPoint ToWidget(PixelPoint pixel) const;

  // The keyboard's cell cursor (none: hidden), drawn like any cell change: only the
  // cell it leaves and the cell it comes to.
  void SetCursor(std::optional<CellPosition> cell);
  std::optional<CellPosition> Cursor() const;
  // Scrolls the view, never zooming, just so far that the whole cell is seen; a cell
  // already seen leaves the view where it is.
  void BringIntoView(CellPosition cell);

  // Arrow keys move the view by a cell (Shift: ten); returns true when it moved.
  bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
  // A key was released: one full redraw after keys moved the view.
  void KeyUp();

  // The cell mapping of the current view.
  CellMapping Mapping() const;
  // Where a picker of the given size goes for an anchor pixel of the surface: the
  // anchor's surface coordinates are used as a place in the board area, shifted
  // inside the surface.
  QPoint PickerPlace(QSize picker, PixelPoint anchor) const;

  BoardSurface* surface() const { return image_.get(); }
  ImageControl* surfaceControl() const { return control_; }
  QSlider* zoomBar() const { return zoomBar_; }
  QScrollBar* horizontalBar() const { return horizontal_; }
  QScrollBar* verticalBar() const { return vertical_; }
  double viewCenterX() const { return viewCenterX_; }
  double viewCenterY() const { return viewCenterY_; }
  bool dragging() const { return dragging_; }
  bool keyScrolled() const { return keyScrolled_; }

 signals:
  // The surface was made, at the area's first size.
  void SurfaceReady();
  // A click (the mouse-up of one, not ending a drag) on a cell of the board.
  void CellClicked(CellPosition cell, Qt::MouseButton button);
  // The size of the area changed.
  void Resized(QSize size);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The wheel scrolls, Shift+wheel scrolls sideways, Ctrl+wheel zooms about the
  // pointer, all through the same navigation as the bars.
  void wheelEvent(QWheelEvent* event) override;

 private:
  void LayOut();
  void CreateSurface();
  // Device pixels per pixel of the window here, a whole number.
  int PixelRatio() const;
  void SurfaceResized();
  void PlaceSurfaceCentre(std::int32_t sx, std::int32_t sy);
  void MouseDown(Qt::KeyboardModifiers modifiers, int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(Qt::MouseButton button, int x, int y);
  void Redraw();
  // Changes the zoom by steps keeping the world point under the surface pixel where
  // it is.
  void ZoomAbout(int steps, QPoint pixel);

  const Board& board_;
  QSlider* zoomBar_ = nullptr;
  QScrollBar* horizontal_ = nullptr;
  QScrollBar* vertical_ = nullptr;
  std::unique_ptr<BoardSurface> image_;
  ImageControl* control_ = nullptr;
  std::unique_ptr<BoardView> view_;
  const Palette* palette_ = &kDefaultPalette;

  bool settingBars_ = false;
  bool keepFitted_ = false;
  bool dragging_ = false;
  bool keyScrolled_ = false;
  std::int32_t lastMouseX_ = 0, lastMouseY_ = 0;
  double viewLeft_ = 0, viewTop_ = 0, viewRight_ = 0, viewBottom_ = 0;
  double viewCenterX_ = 0, viewCenterY_ = 0;
};

}  // namespace tmb
