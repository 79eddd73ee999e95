#pragma once

#include <string>

#include "board/BoardObserver.h"
#include "platform/Message.h"

namespace tmb {

// What a session asks of whoever shows it: drawing the board, being told that its
// state changed, asking the user, and the time of day. The window implements it with
// widgets; the command-line tool and the tests use quiet or recording hosts. Every
// request has a harmless default so that a host implements only what it shows.
class Host : public BoardObserver {
 public:
  // The whole picture changed (a load, Start): draw every cell again.
  virtual void RedrawBoard() {}
  // A new empty board: only the grid needs drawing.
  virtual void DrawGrid() {}
  // The board's size changed: choose a zoom that shows it whole.
  virtual void FitBoard() {}
  // Something the session shows changed: mode, phase, clock, moves, undo, caption.
  // The host reads what it needs from the session.
  virtual void StateChanged() {}

  // A modal message with an OK button.
  virtual void ShowMessage(const Message& /*message*/) {}
  // A modal message about a wrong cell of the board (row, col inside it): a host that
  // can point at the cell does so while the message is up.
  virtual void ShowWrongCell(std::int16_t /*row*/, std::int16_t /*col*/, const Message& message) {
    ShowMessage(message);
  }
  // A short note that needs no answer (the window's status line).
  virtual void ShowNote(const Message& /*message*/) {}
  // A warning with Yes and Cancel; true for Yes.
  virtual bool Confirm(const Message& /*question*/) { return true; }

  // Local date and time as days with a fraction.
  virtual double Now() { return 0.0; }
  // Today's date in the short form used by the records file.
  virtual std::string ShortDate() { return {}; }
};

}  // namespace tmb
