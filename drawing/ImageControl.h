#pragma once

#include <QWidget>

#include "drawing/DrawingSurface.h"

namespace tmb {

// Shows a drawing surface's picture in a window and reports the mouse on it in the
// picture's pixels (device pixels: on a screen scaled twice, two to a widget pixel). The surface
// holds all drawing; this widget only puts it on the screen, so the surface works the same with no
// window at all.
class ImageControl : public QWidget {
  Q_OBJECT

 public:
  explicit ImageControl(DrawingSurface& surface, QWidget* parent = nullptr);

  DrawingSurface& Surface() { return surface_; }

  // The surface's pixels hold the screen's device pixels (PixelRatio of them to a
  // pixel of the widget). The surface pixel under a point of the widget, the widget's
  // point of a surface pixel, and the widget's rectangle covering surface pixels
  // (right and bottom exclusive).
  QPoint ToSurface(QPointF point) const;
  QPoint FromSurface(PixelPoint pixel) const;
  QRect FromSurface(const PixelRect& pixels) const;

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // The widget's size changed; the owner decides how the surface follows.
  void Resized(int width, int height);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  DrawingSurface& surface_;
};

}  // namespace tmb
