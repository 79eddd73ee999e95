/*
 * Builds a small child frame of seven buttons and draws the triangle faces itself. The constructor
 * makes the buttons once and leaves the frame hidden. OpenAt then stores the cell, shows the frame
 * and gives it the focus. A click hides the frame and emits Picked or Cancelled with the stored
 * cell, so one picker can serve one cell after another.
 */
#include "window/TrianglePicker.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "board/Cell.h"
#include "window/Style.h"

namespace tmb {

namespace {

// The face of a triangle button: a square whose named half is black, outlined on
// its top, left and bottom edges, above a row the button shows as transparent.
QIcon TriangleIcon(std::uint8_t mark) {
  QImage picture(40, 42, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.fillRect(0, 0, 40, 41, Qt::white);
  QPolygon half;
  // The corners use 40 and 41, one past the last white column and row (39 and 40), so the black
  // half reaches the square's edges.
  switch (mark) {
    case MarkCode(Mark::FuchiLT):
      half << QPoint(0, 0) << QPoint(40, 0) << QPoint(0, 41);
      break;
    case MarkCode(Mark::FuchiRT):
      half << QPoint(0, 0) << QPoint(40, 0) << QPoint(40, 41);
      break;
    case MarkCode(Mark::FuchiLB):
      half << QPoint(0, 0) << QPoint(40, 41) << QPoint(0, 41);
      break;
    default:
      half << QPoint(40, 0) << QPoint(40, 41) << QPoint(0, 41);
      break;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(half);
  p.setPen(Qt::black);
  p.drawLine(0, 0, 39, 0);
  p.drawLine(0, 0, 0, 40);
  p.drawLine(0, 40, 39, 40);
  p.end();
  return QIcon(QPixmap::fromImage(picture));
}

}  // namespace

TrianglePicker::TrianglePicker(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("TrianglePicker"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetBackground(this, kPickerColour);
  resize(185, 161);
  setFont(Face(kProportionalFace, 12, false));
  SetTextColour(this, Qt::black);
  // The mark each button picks; Cancel's is none.
  constexpr int kNoMark = -1;
  struct ButtonFace {
    int left, top, width, mark;
    const char* caption;
    const char* name;
  };
  // A null caption selects a drawn triangle. The order here is the order of ButtonAt, and OpenAt
  // focuses entry 0.
  const ButtonFace faces[kButtonCount] = {
      {16, 8, 41, MarkCode(Mark::FuchiLT), nullptr, "FuchiLTButton"},
      {72, 8, 41, MarkCode(Mark::FuchiRT), nullptr, "FuchiRTButton"},
      {128, 8, 41, MarkCode(Mark::Dot), "●", "DotButton"},
      {16, 56, 41, MarkCode(Mark::FuchiLB), nullptr, "FuchiLBButton"},
      {72, 56, 41, MarkCode(Mark::FuchiRB), nullptr, "FuchiRBButton"},
      {128, 56, 41, MarkCode(Mark::Empty), "", "NoneButton"},
      {48, 112, 97, kNoMark, QT_TR_NOOP("キャンセル"), "CancelButton"}};
  for (int i = 0; i < kButtonCount; ++i) {
    const ButtonFace& f = faces[i];
    QPushButton* button =
        Button(this, f.caption ? tr(f.caption) : QString(), f.left, f.top, f.width, 41);
    button->setObjectName(QString::fromLatin1(f.name));
    if (!f.caption) {
      button->setIcon(TriangleIcon(static_cast<std::uint8_t>(f.mark)));
      button->setIconSize(QSize(40, 42));
    }
    if (f.mark == MarkCode(Mark::Dot)) button->setFont(Face(kProportionalFace, 8, false));
    // The mark is copied because faces ends with the constructor, while cell_ is read at the click
    // and so follows the latest OpenAt. Hiding comes first, so a directly connected slot that
    // reopens the picker isn't undone.
    connect(button, &QPushButton::clicked, this, [this, mark = f.mark] {
      hide();
      if (mark == kNoMark) {
        emit Cancelled(cell_);
      } else {
        emit Picked(cell_, static_cast<std::uint8_t>(mark));
      }
    });
    buttons_[static_cast<std::size_t>(i)] = button;
  }
  // Without an explicit hide, a child widget would appear together with its parent.
  hide();
}

void TrianglePicker::OpenAt(QPoint place, CellPosition cell) {
  move(place);
  cell_ = cell;
  show();
  // Puts the picker above sibling widgets that would otherwise cover it.
  raise();
  // The keys go to the open picker, starting at its first triangle.
  buttons_[0]->setFocus(Qt::PopupFocusReason);
}

}  // namespace tmb
