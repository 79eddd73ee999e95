#pragma once

#include <QFrame>
#include <array>
#include <cstdint>

#include "view/CellMapping.h"

class QPushButton;

namespace tmb {

// The triangle picker: opened beside a white cell in playing mode, it offers the four
// triangles, the dot, "none" and Cancel. A choice hides it and reports the mark for
// the cell it was opened on, or that it was cancelled.
class TrianglePicker : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kButtonCount = 7;

  explicit TrianglePicker(QWidget* parent);

  // Shows the picker with its top-left corner at place, for the cell.
  void OpenAt(QPoint place, CellPosition cell);
  CellPosition Cell() const { return cell_; }
  // The buttons in the order LT, RT, dot, LB, RB, none, Cancel.
  QPushButton* ButtonAt(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

 signals:
  void Picked(CellPosition cell, std::uint8_t mark);
  void Cancelled(CellPosition cell);

 private:
  std::array<QPushButton*, kButtonCount> buttons_{};
  CellPosition cell_;
};

}  // namespace tmb
