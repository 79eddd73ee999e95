#pragma once

namespace tmb {

class MainWindow;

// Gives every control of the window an accessible name and description (the pickers'
// choices named by their mark and number, the board by the cursor's cell), puts the
// controls in a tab order that runs from the board down the command column, lets
// the board take the focus by Tab, and rings the control the keys put the focus on.
void MakeAccessible(MainWindow& window);

// The board's tooltip names the keys of what a click does now: the clue keys while
// editing, the mark keys otherwise.
void DescribeBoardKeys(MainWindow& window, bool editing);

}  // namespace tmb
