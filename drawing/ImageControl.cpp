/*
 * Copies the surface's picture to the screen and turns Qt mouse and resize events into signals.
 * The surface's pixel ratio links the two coordinate systems, for painting as well as for the
 * mouse. A resize is only announced; the picture keeps its size until the signal's receiver acts.
 */
#include "drawing/ImageControl.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace tmb {

ImageControl::ImageControl(DrawingSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
  // Qt then skips erasing the background, so paintEvent has to cover the whole requested
  // rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
}

void ImageControl::paintEvent(QPaintEvent* event) {
  // Only the part asked for: repainting one cell copies one cell's pixels.
  // The picture holds device pixels: the widget's rectangle is taken from it at the
  // picture's ratio, pixel for pixel on the screen.
  QPainter painter(this);
  const QRect rect = event->rect();
  const int ratio = surface_.PixelRatio();
  painter.drawImage(
      QRectF(rect), surface_.Picture(),
      QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio));
}

QPoint ImageControl::ToSurface(QPointF point) const {
  const int ratio = surface_.PixelRatio();
  // A plain cast would round toward zero and turn -0.3, just outside the widget, into pixel 0;
  // floor gives -1.
  return QPoint(static_cast<int>(std::floor(point.x() * ratio)),
                static_cast<int>(std::floor(point.y() * ratio)));
}

QPoint ImageControl::FromSurface(PixelPoint pixel) const {
  const int ratio = surface_.PixelRatio();
  return QPoint(pixel.x / ratio, pixel.y / ratio);
}

QRect ImageControl::FromSurface(const PixelRect& pixels) const {
  const int ratio = surface_.PixelRatio();
  // Rounds outward, also below zero, so partly covered widget pixels are included: at ratio 2,
  // pixels 3 to 7 become 1 to 4.
  const auto down = [ratio](int v) { return v >= 0 ? v / ratio : -((-v + ratio - 1) / ratio); };
  const auto up = [ratio](int v) { return v >= 0 ? (v + ratio - 1) / ratio : -(-v / ratio); };
  // A QRect built from two points includes the second one, hence the minus one.
  return QRect(QPoint(down(pixels.left), down(pixels.top)),
               QPoint(up(pixels.right) - 1, up(pixels.bottom) - 1));
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
  const QPoint p = ToSurface(event->position());
  emit MouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = ToSurface(event->position());
  emit MouseMove(event->modifiers(), p.x(), p.y());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = ToSurface(event->position());
  emit MouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void ImageControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit Resized(event->size().width(), event->size().height());
}

}  // namespace tmb
