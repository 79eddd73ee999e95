#pragma once

#include "view/CellMapping.h"
#include "window/RadioGroup.h"

namespace tmb {

// The clue picker ("柱"): opened on any cell in editing mode, it offers the clues 0 to
// 4, a black cell without a number ("なし") and a white cell ("取消"). Choosing an item
// reports it for the cell the picker was opened on.
class CluePicker : public RadioGroup {
  Q_OBJECT

 public:
  explicit CluePicker(QWidget* parent);

  // Shows the picker at place with no item chosen, so that any item raises a choice,
  // and gives it the focus.
  void OpenAt(QPoint place, CellPosition cell);
  CellPosition Cell() const { return cell_; }

 signals:
  void Picked(CellPosition cell, int item);

 private:
  CellPosition cell_;
};

}  // namespace tmb
