#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "view/CellMapping.h"

class QKeyEvent;
class QWidget;

namespace tmb {

class MainWindow;

// The board by keyboard. The arrow keys move the view until the player starts using
// the cell cursor: Enter or any mark key shows it on the cell at the view's centre
// (Enter on a shown cursor opens the picker there, as a click does), the arrows then
// move it (Shift: ten cells; Ctrl: the view, as before) and the view follows, and
// Escape hides it. Playing: Q E Z C or the number pad's 7 9 1 3 put the four
// triangles, Space, period or the number pad's 5 a dot, Backspace or Delete take the
// mark away, each as a choice in the triangle picker. Editing: 0 to 4 a clue, B or 5
// black without number, W, Backspace or Delete white. An open picker takes the keys:
// the arrows and Tab move between its choices, Enter or Space chooses, Escape
// cancels, and the keys above choose at once. The cursor is the window's, never the
// game's: it is not in the history or in a saved game.
class KeyboardInput : public QObject {
  Q_OBJECT

 public:
  explicit KeyboardInput(MainWindow& window);

  // A key pressed anywhere in the window: true when it was taken here. Tab and keys
  // for a focused button (Space, Enter) are left to the focused control.
  bool KeyPress(const QKeyEvent& key);
  // Whether the key goes on to the focused control as it is: Tab always, and once
  // the player moved the focus by Tab off the board (until the next mouse press or
  // mark key), Space and Enter for a focused button and the arrows for a focused
  // radio item or the zoom bar.
  bool PassesOn(const QKeyEvent& key);

  std::optional<CellPosition> Cursor() const;
  // Shows the cursor on the cell (none: hides it), brings the cell into view and
  // tells assistive technology what the cell holds.
  void PlaceCursor(std::optional<CellPosition> cell);
  // A click on the board: a shown cursor follows it.
  void CellClicked(CellPosition cell);
  // The cell's place and contents in words, as the board tells assistive technology.
  QString CellText(CellPosition cell) const;
  // The board changed: a shown cursor reads its cell again.
  void BoardChanged();

 private:
  bool PickerKey(const QKeyEvent& key);
  bool TrianglePickerKey(const QKeyEvent& key);
  bool CluePickerKey(const QKeyEvent& key);
  bool BoardKey(const QKeyEvent& key);
  // The cell at the view's centre, kept inside the board.
  CellPosition CentreCell() const;
  void Step(int rows, int cols);
  void Announce();

  bool eventFilter(QObject* watched, QEvent* event) override;

  MainWindow& window_;
  QString announced_;
  bool tabbing_ = false;
};

// The triangle picker's button for a mark key, the clue picker's item for a clue key;
// -1 for another key. Playing and editing keys as KeyboardInput describes them.
int MarkKeyButton(const QKeyEvent& key);
int ClueKeyItem(const QKeyEvent& key);

}  // namespace tmb
