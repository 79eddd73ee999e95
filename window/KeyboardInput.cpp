/*
 * Turns key presses into picker choices, cursor moves and board edits. KeyPress offers a key to an
 * open picker first, then to a button reached by Tab, and last to the board, and tells whether it
 * was taken; PassesOn tells which keys the focused control should get itself. Both depend on
 * tabbing_, which Tab sets and which a mouse press in the window or placing the cursor clears. The
 * cursor is stored in the board area, and PlaceCursor is the one method here that changes it,
 * which keeps view, focus and spoken text in step.
 */
#include "window/KeyboardInput.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "window/MainWindow.h"

namespace tmb {

namespace {

// The triangle picker's buttons as they sit: LT RT dot / LB RB none / Cancel.
constexpr int kCancelButton = 6;
// Button b sits in row b / 3 and column b % 3; Cancel, 6, is alone in row 2.
constexpr int kPickerColumns = 3;
// The clue picker's items that change a cell (0 to 4, none, white); the three empty
// items after them are left out of the keys' way.
constexpr int kClueItems = 7;
// Items run down the columns, 0 to 4 in the first and 5 and 6 in the second, so a step sideways is
// five items.
constexpr int kClueRows = 5;

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

namespace {

// Keys with Ctrl or Alt belong to the window's commands.
bool Plain(const QKeyEvent& key) {
  // Shift is not tested, so Shift+Q still counts as Q.
  return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

int MarkKeyButton(const QKeyEvent& key) {
  if (!Plain(key)) return -1;
  // Digits count only from the number pad, where 7 9 1 3 lie like the four corners and 5 is the
  // middle; the same digits of the main row give -1.
  const bool pad = key.modifiers() & Qt::KeypadModifier;
  switch (key.key()) {
    case Qt::Key_Q:
      return 0;
    case Qt::Key_E:
      return 1;
    case Qt::Key_Z:
      return 3;
    case Qt::Key_C:
      return 4;
    case Qt::Key_7:
      return pad ? 0 : -1;
    case Qt::Key_9:
      return pad ? 1 : -1;
    case Qt::Key_1:
      return pad ? 3 : -1;
    case Qt::Key_3:
      return pad ? 4 : -1;
    case Qt::Key_5:
      return pad ? 2 : -1;
    case Qt::Key_Space:
    case Qt::Key_Period:
      return 2;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      return 5;
    default:
      return -1;
  }
}

int ClueKeyItem(const QKeyEvent& key) {
  if (!Plain(key)) return -1;
  const int k = key.key();
  // The digit keys have consecutive codes, so the difference is the item: 3 gives 3, and 5 gives
  // the same item as B.
  if (k >= Qt::Key_0 && k <= Qt::Key_5) return k - Qt::Key_0;
  if (k == Qt::Key_B) return 5;
  if (k == Qt::Key_W || k == Qt::Key_Backspace || k == Qt::Key_Delete) return 6;
  return -1;
}

KeyboardInput::KeyboardInput(MainWindow& window) : QObject(&window), window_(window) {
  // Installed on the application, the filter sees mouse presses on every widget, not just on the
  // board.
  qApp->installEventFilter(this);
}

std::optional<CellPosition> KeyboardInput::Cursor() const { return window_.boardArea()->Cursor(); }

bool KeyboardInput::PassesOn(const QKeyEvent& key) {
  const int k = key.key();
  const bool pickerOpen =
      window_.trianglePicker()->isVisible() || window_.cluePicker()->isVisible();
  // With a picker open even Tab must reach KeyPress, which moves between the choices itself.
  if (pickerOpen) return false;
  if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
    tabbing_ = true;
    return true;
  }
  QWidget* focused = window_.focusWidget();
  // Without tabbing, a focused control gets no keys of its own: a button that merely kept the
  // focus must not take Space from the board.
  if (!tabbing_ || !focused || focused == window_.boardArea()->surfaceControl()) return false;
  if (k == Qt::Key_Space) return qobject_cast<QAbstractButton*>(focused) != nullptr;
  const bool arrow =
      k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down;
  // Radio items and the zoom bar handle arrows themselves; elsewhere the arrows stay with the
  // board.
  return arrow &&
         (qobject_cast<QRadioButton*>(focused) || focused == window_.boardArea()->zoomBar());
}

bool KeyboardInput::eventFilter(QObject* watched, QEvent* event) {
  // A mouse press ends moving about by Tab: the keys go to the board again.
  if (event->type() == QEvent::MouseButtonPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // A press in another top-level window, such as a dialog, does not count.
    if (widget && widget->window() == &window_) tabbing_ = false;
  }
  // The filter only watches; returning true would swallow the event.
  return false;
}

bool KeyboardInput::KeyPress(const QKeyEvent& key) {
  if (PickerKey(key)) return true;
  auto* focused = qobject_cast<QAbstractButton*>(window_.focusWidget());
  // Needs tabbing_, or Enter would press a button that happens to have the focus instead of acting
  // on the board.
  if (focused && tabbing_ && IsEnter(key.key())) {
    // Enter presses a focused button as Space does.
    focused->click();
    return true;
  }
  return BoardKey(key);
}

// ---------------------------------------------------------------------------
// Pickers

bool KeyboardInput::PickerKey(const QKeyEvent& key) {
  if (window_.trianglePicker()->isVisible()) return TrianglePickerKey(key);
  if (window_.cluePicker()->isVisible()) return CluePickerKey(key);
  return false;
}

bool KeyboardInput::TrianglePickerKey(const QKeyEvent& key) {
  TrianglePicker* picker = window_.trianglePicker();
  // When no button has the focus, the keys start from button 0.
  int at = 0;
  for (int i = 0; i < TrianglePicker::kButtonCount; ++i) {
    if (picker->ButtonAt(i)->hasFocus()) at = i;
  }
  const int k = key.key();
  int to = at;
  if (k == Qt::Key_Escape) {
    // Clicking the button makes Escape take the same path as cancelling by mouse.
    picker->ButtonAt(kCancelButton)->click();
    return true;
  }
  // Tested before the mark keys because Space is one of them: in an open picker it chooses the
  // focused button, not the dot.
  if (IsEnter(k) || k == Qt::Key_Space) {
    picker->ButtonAt(at)->click();
    return true;
  }
  if (const int button = MarkKeyButton(key); button >= 0) {
    picker->ButtonAt(button)->click();
    return true;
  }
  const int row = at / kPickerColumns, col = at % kPickerColumns;
  switch (k) {
    case Qt::Key_Left:
      // Cancel is alone in its row, so Left and Right leave it where it is; in the other rows they
      // stop at the edge.
      to = row == 2 ? at : row * kPickerColumns + std::max(0, col - 1);
      break;
    case Qt::Key_Right:
      to = row == 2 ? at : row * kPickerColumns + std::min(kPickerColumns - 1, col + 1);
      break;
    case Qt::Key_Up:
      // Up from Cancel goes to 3 + 1 = 4, the middle of the row above; from 4 it goes to 1, and
      // the top row stays.
      to = row == 2 ? kPickerColumns + 1 : row == 1 ? at - kPickerColumns : at;
      break;
    case Qt::Key_Down:
      to = row == 0 ? at + kPickerColumns : kCancelButton;
      break;
    case Qt::Key_Tab:
      to = (at + 1) % TrianglePicker::kButtonCount;
      break;
    case Qt::Key_Backtab:
      // Adding the count before subtracting keeps the dividend from going negative, so button 0
      // wraps to the last one.
      to = (at + TrianglePicker::kButtonCount - 1) % TrianglePicker::kButtonCount;
      break;
    default:
      return true;  // the picker keeps every other key from the board
  }
  picker->ButtonAt(to)->setFocus(Qt::TabFocusReason);
  return true;
}

bool KeyboardInput::CluePickerKey(const QKeyEvent& key) {
  CluePicker* picker = window_.cluePicker();
  int at = 0;
  for (int i = 0; i < picker->Count(); ++i) {
    // A focus on one of the empty items counts as item 6, the last that changes a cell.
    if (picker->Item(i)->hasFocus()) at = std::min(i, kClueItems - 1);
  }
  const int k = key.key();
  if (k == Qt::Key_Escape) {
    picker->hide();
    // Hiding the picker takes away the focused item, so the focus is handed back to the board.
    window_.boardArea()->surfaceControl()->setFocus(Qt::OtherFocusReason);
    return true;
  }
  if (IsEnter(k) || k == Qt::Key_Space) {
    picker->Item(at)->click();
    return true;
  }
  if (const int item = ClueKeyItem(key); item >= 0) {
    picker->Item(item)->click();
    return true;
  }
  int to = at;
  switch (k) {
    case Qt::Key_Up:
    case Qt::Key_Backtab:
      // Up from 0 gives (0 + 6) % 7 = 6, so the keys go round the seven usable items.
      to = (at + kClueItems - 1) % kClueItems;
      break;
    case Qt::Key_Down:
    case Qt::Key_Tab:
      to = (at + 1) % kClueItems;
      break;
    case Qt::Key_Left:
      to = at >= kClueRows ? at - kClueRows : at;
      break;
    case Qt::Key_Right:
      // From 1 this gives 6, straight across; from 2 it would give 7, past the last usable item,
      // so 6 is taken.
      to = at + kClueRows < kClueItems ? at + kClueRows : kClueItems - 1;
      break;
    default:
      return true;
  }
  picker->Item(to)->setFocus(Qt::TabFocusReason);
  return true;
}

// ---------------------------------------------------------------------------
// The board

bool KeyboardInput::BoardKey(const QKeyEvent& key) {
  const Session& session = window_.session();
  const Board& board = session.board();
  // Without cells there is no place for a cursor; CentreCell's clamp also needs at least one row
  // and column.
  if (board.rows() < 1 || board.cols() < 1) return false;
  const int k = key.key();
  const bool playing = session.Allowed(Command::PlaceMark);
  const bool editing = session.Allowed(Command::SetClue);
  // The mode decides which table is read, as keys such as Backspace stand in both; the other
  // result stays -1.
  const int button = playing ? MarkKeyButton(key) : -1;
  const int item = editing ? ClueKeyItem(key) : -1;
  std::optional<CellPosition> cursor = Cursor();
  // A cursor can be left over from a larger board. It is moved to the centre before any cell is
  // read with it.
  if (cursor && (cursor->row > board.rows() || cursor->col > board.cols())) {
    cursor = CentreCell();
    PlaceCursor(cursor);
  }
  if (!cursor) {
    // Enter or a mark key shows the cursor; the arrows go on moving the view.
    if (!IsEnter(k) && button < 0 && item < 0) return false;
    // The key that shows the cursor does nothing more: the first Q only shows it, the second marks
    // the cell.
    PlaceCursor(CentreCell());
    return true;
  }
  if (k == Qt::Key_Escape) {
    PlaceCursor(std::nullopt);
    return true;
  }
  // With Ctrl the arrows are not taken here and the method ends in false, which leaves them free
  // to move the view.
  const bool view = key.modifiers() & Qt::ControlModifier;
  const int step = key.modifiers() & Qt::ShiftModifier ? 10 : 1;
  if (!view) {
    switch (k) {
      case Qt::Key_Left:
        Step(0, -step);
        return true;
      case Qt::Key_Right:
        Step(0, step);
        return true;
      case Qt::Key_Up:
        Step(-step, 0);
        return true;
      case Qt::Key_Down:
        Step(step, 0);
        return true;
      default:
        break;
    }
  }
  const CellPosition cell = *cursor;
  if (IsEnter(k)) {
    // As a left click on the cell: the picker of the panel opens beside it.
    window_.CellClicked(cell, Qt::LeftButton);
    // The focus goes into the picker just opened, so that the next arrow starts from its first
    // button.
    if (window_.trianglePicker()->isVisible()) {
      window_.trianglePicker()->ButtonAt(0)->setFocus(Qt::TabFocusReason);
    }
    return true;
  }
  if (button >= 0) {
    // On a black cell a mark key changes nothing but is still taken.
    if (board.At(cell.row, cell.col).kind == kWhite) {
      window_.trianglePicker()->hide();
      // Listed in the order of the picker's buttons, which is what MarkKeyButton returns: E gives
      // 1, FuchiRT.
      const Mark marks[] = {Mark::FuchiLT, Mark::FuchiRT, Mark::Dot,
                            Mark::FuchiLB, Mark::FuchiRB, Mark::Empty};
      window_.TrianglePicked(cell, MarkCode(marks[button]));
    }
    return true;
  }
  if (item >= 0) {
    window_.cluePicker()->hide();
    window_.ClueKeyed(cell, item);
    return true;
  }
  return false;
}

CellPosition KeyboardInput::CentreCell() const {
  const Board& board = window_.session().board();
  const BoardArea* area = window_.boardArea();
  // Cell (r, c) has its centre at world (2c − 1 − cols, 2r − 1 − rows).
  const auto near = [](double centre, int count) {
    // Solves the formula above for the index. With 10 columns a centre of -9 gives (-9 + 11) / 2 =
    // 1, and 0 gives 5.5, rounded up to 6. The clamp covers a view moved past the board's edge.
    const int index = static_cast<int>(std::lround((centre + count + 1) / 2));
    return static_cast<std::int16_t>(std::clamp(index, 1, count));
  };
  return {near(area->viewCenterY(), board.rows()), near(area->viewCenterX(), board.cols())};
}

void KeyboardInput::Step(int rows, int cols) {
  const Board& board = window_.session().board();
  // Needs a shown cursor; BoardKey calls Step only after checking for one.
  const CellPosition at = *Cursor();
  PlaceCursor(
      CellPosition{static_cast<std::int16_t>(std::clamp(at.row + rows, 1, int{board.rows()})),
                   static_cast<std::int16_t>(std::clamp(at.col + cols, 1, int{board.cols()}))});
}

void KeyboardInput::PlaceCursor(std::optional<CellPosition> cell) {
  BoardArea* area = window_.boardArea();
  if (cell) area->BringIntoView(*cell);
  // Must come before Announce, which reads the cursor back from the area.
  area->SetCursor(cell);
  QWidget* surface = area->surfaceControl();
  if (cell && surface && !surface->hasFocus()) surface->setFocus(Qt::OtherFocusReason);
  // From here the keys belong to the board again; hiding the cursor leaves focus and tabbing_ as
  // they are.
  if (cell) tabbing_ = false;
  Announce();
}

void KeyboardInput::CellClicked(CellPosition cell) {
  // A hidden cursor stays hidden, so playing by mouse never brings it up.
  if (Cursor()) PlaceCursor(cell);
}

void KeyboardInput::BoardChanged() {
  if (Cursor()) Announce();
}

QString KeyboardInput::CellText(CellPosition cell) const {
  const Cell& c = window_.session().board().At(cell.row, cell.col);
  QString what;
  if (c.kind == kBlack) {
    // A clue above 4 marks a black cell without a number.
    what =
        c.clue > 4 ? tr("黒マス，数字なし") : tr("黒マス，数字 %1").arg(static_cast<int>(c.clue));
  } else {
    switch (c.mark) {
      case Mark::FuchiLT:
        what = tr("左上の縁");
        break;
      case Mark::FuchiRT:
        what = tr("右上の縁");
        break;
      case Mark::FuchiLB:
        what = tr("左下の縁");
        break;
      case Mark::FuchiRB:
        what = tr("右下の縁");
        break;
      case Mark::Dot:
        what = tr("点");
        break;
      default:
        what = tr("空き");
        break;
    }
  }
  return tr("%1行 %2列: %3").arg(cell.row).arg(cell.col).arg(what);
}

// The board's accessible name is the cursor's cell while the cursor shows: setting it
// tells assistive technology that it changed, so a screen reader speaks it.
void KeyboardInput::Announce() {
  QWidget* surface = window_.boardArea()->surfaceControl();
  if (!surface) return;
  const std::optional<CellPosition> cell = Cursor();
  const QString text = cell ? CellText(*cell) : tr("盤面");
  // The text holds row and column, so it changes with every move; on the same cell it changes only
  // with the contents, and an unrelated board change is not spoken again.
  if (text == announced_) return;
  announced_ = text;
  surface->setAccessibleName(text);
  if (cell) {
    QAccessibleValueChangeEvent event(surface, text);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace tmb
