#pragma once

#include <QFrame>
#include <array>
#include <cstdint>

#include "play/Situation.h"
#include "window/RadioGroup.h"

class QLabel;
class QPushButton;

namespace tmb {

class CommandActions;

// The command column on the right of the window: the mode chooser, the editing panel
// (Open, New, Save, and the size chooser New opens), the playing panel (Open, Start,
// Continue, Undo, the move counter, Pause, Save, the clock), the rules button and the
// close button. It only holds and shows the controls; the panels' buttons show the
// commands' actions, and the main window wires the rest.
class CommandColumn : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kWidth = 134;

  // The panels' commands, OpenPuzzle to OpenGame, have buttons here.
  static constexpr int kButtonCount = static_cast<int>(Command::OpenGame) + 1;

  CommandColumn(QWidget* parent, const CommandActions& actions);

  RadioGroup* modeChooser() const { return modeChooser_; }
  QFrame* editPanel() const { return editPanel_; }
  RadioGroup* sizeChooser() const { return sizeChooser_; }
  QFrame* playPanel() const { return playPanel_; }
  QPushButton* button(Command which) const { return buttons_.at(static_cast<std::size_t>(which)); }
  QLabel* moveCounter() const { return moveCounter_; }
  QLabel* clockLabel() const { return clock_; }
  QPushButton* rulesButton() const { return rulesButton_; }
  QPushButton* closeButton() const { return closeButton_; }

  // Shows the editing or the playing panel for the mode chooser's item (-1: neither).
  void ShowPanelFor(int item);

 private:
  void AddEditPanel(const CommandActions& actions);
  void AddPlayPanel(const CommandActions& actions);
  void AddClosePanel();
  // The command's button on the panel, at the given place.
  void AddButton(QFrame* panel, const CommandActions& actions, Command command, int top,
                 int height);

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
