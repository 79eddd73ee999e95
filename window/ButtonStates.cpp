/*
 * Maps a session phase to its fixed button mask, then adds the Undo bit when a move can be taken
 * back.
 */
#include "window/ButtonStates.h"

namespace tmb {

std::uint16_t EnabledButtons(Phase phase, bool canUndo) {
  std::uint16_t mask = 0;
  switch (phase) {
    case Phase::StartUp:
      mask = kMaskStartUp;
      break;
    case Phase::GameLoaded:
      mask = kMaskLoadedGame;
      break;
    case Phase::Editing:
      mask = kMaskEditing;
      break;
    case Phase::PlayPanel:
      mask = kMaskPlayPanel;
      break;
    case Phase::Running:
      mask = kMaskRunning;
      break;
    case Phase::Paused:
      mask = kMaskPaused;
      break;
    case Phase::Solved:
      mask = kMaskSolved;
      break;
  }
  // No phase mask holds this bit. kButtonUndo is 4, so Running's 32 becomes 32 + 16 = 48.
  if (canUndo) mask |= 1u << kButtonUndo;
  return mask;
}

}  // namespace tmb
