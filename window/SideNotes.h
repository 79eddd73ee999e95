#pragma once

#include <QWidget>

#include "view/Palette.h"

class QComboBox;

namespace tmb {

class StatusLine;

// Below the solver's tools in the command column, in the space the column leaves free:
// the board's colours to choose from (remembered for the next starts) and the status
// line. It takes only the room that is left, so no other control ever moves; the
// status line gets what is left below the chooser, and where the window is too low for
// the chooser the command column scrolls.
class SideNotes : public QWidget {
  Q_OBJECT

 public:
  explicit SideNotes(QWidget* parent);

  QComboBox* paletteChooser() const { return palettes_; }
  StatusLine* statusLine() const { return status_; }
  // The palette chosen now (at first the remembered one).
  const Palette& palette() const;

 signals:
  void PaletteChosen(const Palette& palette);

 private:
  QComboBox* palettes_ = nullptr;
  StatusLine* status_ = nullptr;
};

// The palette remembered in the settings, and remembering one.
const Palette& RememberedPalette();
void RememberPalette(const Palette& palette);

}  // namespace tmb
