#pragma once

#include <QFrame>
#include <array>
#include <cstdint>

#include "window/ButtonStates.h"
#include "window/RadioGroup.h"

class QLabel;
class QPushButton;

namespace tmb {

// The command column on the right of the window: the mode chooser, the editing panel
// (Open, New, Save, and the size chooser New opens), the playing panel (Open, Start,
// Continue, Undo, the move counter, Pause, Save, the clock), the rules button and the
// close button. It only holds and shows the controls; the main window wires them.
class CommandColumn : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kWidth = 134;

  explicit CommandColumn(QWidget* parent);

  RadioGroup* modeChooser() const { return modeChooser_; }
  QFrame* editPanel() const { return editPanel_; }
  RadioGroup* sizeChooser() const { return sizeChooser_; }
  QFrame* playPanel() const { return playPanel_; }
  QPushButton* button(CommandButton which) const { return buttons_.at(which); }
  QLabel* moveCounter() const { return moveCounter_; }
  QLabel* clockLabel() const { return clock_; }
  QPushButton* rulesButton() const { return rulesButton_; }
  QPushButton* closeButton() const { return closeButton_; }

  // Enables exactly the buttons whose bits are set.
  void EnableButtons(std::uint16_t mask);
  // Shows the editing or the playing panel for the mode chooser's item (-1: neither).
  void ShowPanelFor(int item);

 private:
  RadioGroup* modeChooser_ = nullptr;
  QFrame* editPanel_ = nullptr;
  RadioGroup* sizeChooser_ = nullptr;
  QFrame* playPanel_ = nullptr;
  QFrame* closePanel_ = nullptr;
  std::array<QPushButton*, kButtonCount> buttons_{};
  QLabel* moveCounter_ = nullptr;
  QLabel* clock_ = nullptr;
  QPushButton* rulesButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace tmb
