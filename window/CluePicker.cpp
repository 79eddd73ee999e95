/*
 * Sets up the clue picker once, hidden, and reopens that same widget for each cell; a click is
 * reported with the cell stored by the last opening.
 */
#include "window/CluePicker.h"

#include <QRadioButton>

#include "window/Style.h"

namespace tmb {

CluePicker::CluePicker(QWidget* parent)
    : RadioGroup(tr("柱"),
                 {tr("０"), tr("１"), tr("２"), tr("３"), tr("４"), tr("なし"), tr("取消"),
                  QString(), QString(), QString()},
                 2, parent) {
  setObjectName(QStringLiteral("CluePicker"));
  resize(105, 121);
  SetBackground(this, kPickerColour);
  setFont(Face(kProportionalFace, 12, false));
  SetTextColour(this, Qt::black);
  hide();
  // Reads cell_ at the time of the click, so one connection serves every opening.
  connect(this, &RadioGroup::Click, this, [this](int item) { emit Picked(cell_, item); });
}

void CluePicker::OpenAt(QPoint place, CellPosition cell) {
  move(place);
  cell_ = cell;
  SetItemIndex(-1);
  show();
  raise();
  setFocus();
  if (Count() > 0) Item(0)->setFocus();
}

}  // namespace tmb
