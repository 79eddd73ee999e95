#pragma once

#include <cstdint>

#include "play/Session.h"

namespace tmb {

// The command buttons in the order of the enabled-button masks below.
enum CommandButton : int {
  kButtonOpen = 0,  // 開く (editing)
  kButtonNew,       // 新規
  kButtonSave,      // 保存 (editing)
  kButtonStart,     // 開始
  kButtonUndo,      // 一手戻る
  kButtonPause,     // 中断
  kButtonContinue,  // 続行
  kButtonSaveAll,   // 保存 (playing: the game with its moves)
  kButtonOpenAll,   // 開く (playing: a puzzle or a saved game)
  kButtonCount,
};

// Bit i enables button i.
constexpr std::uint16_t kMaskStartUp = 267;
constexpr std::uint16_t kMaskLoadedGame = 331;
constexpr std::uint16_t kMaskEditing = 7;
constexpr std::uint16_t kMaskPlayPanel = 392;
constexpr std::uint16_t kMaskRunning = 32;
constexpr std::uint16_t kMaskPaused = 459;
constexpr std::uint16_t kMaskSolved = 395;

// Which buttons the window enables for the session's phase; Undo is added whenever
// the session offers it.
std::uint16_t EnabledButtons(Phase phase, bool canUndo);

}  // namespace tmb
