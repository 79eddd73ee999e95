/*
 * Small helpers that give the window's widgets a common look. Fonts are sized in pixels, and
 * colours are set through each widget's own palette. Panel and PanelLabel build on the colour
 * helpers, so a change there reaches them too.
 */
#include "window/Style.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace tmb {

namespace {

const QColor kDisabledText(128, 128, 128);

}  // namespace

QFont Face(const char* family, int pixels, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  // Which role a widget paints its text with depends on its kind: labels use WindowText, buttons
  // ButtonText and text boxes Text. Setting the three together lets one call serve them.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    palette.setColor(QPalette::Disabled, role, kDisabledText);
  }
  widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  // A plain child widget doesn't paint its Window colour by itself; without this the new colour
  // would stay unseen.
  widget->setAutoFillBackground(true);
}

QFrame* Panel(QWidget* parent, const QColor& colour, bool bevel) {
  auto* panel = new QFrame(parent);
  if (bevel) panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetBackground(panel, colour);
  return panel;
}

QPushButton* Button(QWidget* parent, const QString& caption, int left, int top, int width,
                    int height) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(left, top, width, height);
  return button;
}

QLabel* PanelLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(Face(kFixedFace, 16, true));
  SetTextColour(label, Qt::black);
  return label;
}

}  // namespace tmb
