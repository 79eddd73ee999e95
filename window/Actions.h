#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "play/Situation.h"

class QAction;
class QPushButton;
class QWidget;

namespace tmb {

class Session;

// The window's commands as actions: each has its text, tooltip and keys, and is
// enabled exactly when the session allows it. A command's button and its keys share
// its action, so both refuse together. The board's marks and clues have no action:
// they are given on the board.
class CommandActions : public QObject {
  Q_OBJECT

 public:
  // The actions' keys work anywhere in window.
  explicit CommandActions(QWidget* window);

  // The command's action; none for the board's own commands (PlaceMark, SetClue).
  QAction* action(Command command) const { return actions_.at(static_cast<std::size_t>(command)); }
  // Enables every action the session allows now; a refused one's tooltip adds why
  // (whyNot: the reason in a sentence, empty when there is none to give).
  void Refresh(const Session& session, const std::function<QString(Command)>& whyNot = {});

 private:
  std::array<QAction*, kCommandCount> actions_{};
  // What each action does, its tooltip while it may run.
  std::array<QString, kCommandCount> tips_{};
};

// A button at the given place showing the action: its text, tooltip and enabled state;
// a click triggers it.
QPushButton* ActionButton(QWidget* parent, QAction* action, int left, int top, int width,
                          int height);

}  // namespace tmb
