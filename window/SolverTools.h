#pragma once

#include <QFrame>
#include <array>

class QPushButton;

namespace tmb {

// The solver's commands, below the command column's panels so they move no other
// control: for the author (check the puzzle, make a new one) under the editing panel,
// for the player (redo, hint, show the solution) under the playing panel.
class SolverTools : public QWidget {
  Q_OBJECT

 public:
  enum Command { kCheckPuzzle, kGenerate, kRedo, kHint, kShowSolution, kCommandCount };

  explicit SolverTools(QWidget* parent);

  QFrame* editTools() const { return editTools_; }
  QFrame* playTools() const { return playTools_; }
  QPushButton* button(Command which) const { return buttons_.at(which); }
  // Shows the tools that go with the mode chooser's item (-1: none).
  void ShowFor(int item);

 private:
  QFrame* editTools_ = nullptr;
  QFrame* playTools_ = nullptr;
  std::array<QPushButton*, kCommandCount> buttons_{};
};

}  // namespace tmb
