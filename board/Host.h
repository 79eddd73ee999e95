#pragma once

#include <cstdint>
#include <string>

namespace tmb {

// Everything the core asks of the screen and the machine. The window implements it
// with real widgets; the command-line tool and the tests use quiet or recording
// hosts. Every request has a harmless default so that a host implements only what
// it shows.
class Host {
 public:
  virtual ~Host() = default;

  // Board view. DrawCell is asked for every cell whose state changed (border cells
  // included, which draw as nothing); RedrawBoard for whole-picture changes.
  virtual void DrawCell(std::int16_t /*row*/, std::int16_t /*col*/) {}
  virtual void RedrawBoard() {}
  virtual void DrawGrid() {}
  virtual void FitBoard() {}

  // Texts of the move counter and the clock panel.
  virtual void ShowMoveCount(const std::string& /*text*/) {}
  virtual void ShowClock(const std::string& /*text*/) {}

  // Command buttons, by their place in the button order (0..8).
  virtual void SetButtonEnabled(int /*index*/, bool /*enabled*/) {}

  virtual void SetCaption(const std::string& /*text*/) {}
  // A modal message box with an OK button.
  virtual void ShowMessage(const std::string& /*text*/) {}
  // A warning box with Yes and Cancel; true for Yes.
  virtual bool Confirm(const std::string& /*text*/) { return true; }

  // The one-second clock timer.
  virtual void StartTimer() {}
  virtual void StopTimer() {}
  // Local date and time as days with a fraction.
  virtual double Now() { return 0.0; }
  // Today's date in the short date form used by the records file.
  virtual std::string ShortDate() { return {}; }

  virtual void SetHintDisplay(bool /*on*/) {}
  virtual void SetKeyPreview(bool /*on*/) {}
  // Lets pending window events run (the loader does this once before replaying moves).
  virtual void ProcessMessages() {}
  virtual void Beep() {}
};

}  // namespace tmb
