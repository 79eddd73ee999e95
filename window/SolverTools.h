#pragma once

#include <QFrame>
#include <array>

#include "play/Situation.h"

class QPushButton;

namespace tmb {

class CommandActions;

// The solver's commands, below the command column's panels so they move no other
// control: for the author (check the puzzle, make a new one) under the editing panel,
// for the player (redo, hint, show the solution) under the playing panel, and for both
// printing and exporting the puzzle below them. The buttons show the commands' actions.
class SolverTools : public QWidget {
  Q_OBJECT

 public:
  SolverTools(QWidget* parent, const CommandActions& actions);

  QFrame* editTools() const { return editTools_; }
  QFrame* playTools() const { return playTools_; }
  QFrame* paperTools() const { return paperTools_; }
  // The button of CheckPuzzle, Generate, Redo, Hint, ShowSolution, Print or Export.
  QPushButton* button(Command which) const { return buttons_.at(static_cast<std::size_t>(which)); }
  // Shows the tools that go with the mode chooser's item (-1: none).
  void ShowFor(int item);

 private:
  QFrame* editTools_ = nullptr;
  QFrame* playTools_ = nullptr;
  QFrame* paperTools_ = nullptr;
  std::array<QPushButton*, kCommandCount> buttons_{};
};

}  // namespace tmb
