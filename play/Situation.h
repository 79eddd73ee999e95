#pragma once

#include <cstdint>

#include "platform/Message.h"

namespace tmb {

// What a click on the board does.
enum Mode : std::uint8_t { kIdle = 0, kEditing = 1, kPlaying = 2 };

// Where the session stands in the flow of a game: what happened last among the
// events that decide which commands make sense.
enum class Phase : std::uint8_t {
  StartUp,     // nothing loaded yet
  GameLoaded,  // a puzzle or saved game was loaded, not started
  Editing,     // the editing panel was chosen
  PlayPanel,   // the playing panel was chosen
  Running,     // the clock runs: Start or Continue
  Paused,
  Solved,
};

// The session's situation as one value: the phase, what a click on the board does,
// and whether Undo is offered (after a move, and after Continue or Undo with moves
// left). Only Next changes it.
struct Situation {
  Phase phase = Phase::StartUp;
  Mode mode = kIdle;
  bool canUndo = false;
  bool operator==(const Situation&) const = default;
};

// What moves the situation on.
enum class Event : std::uint8_t {
  ChooseEditing,  // the editing panel was chosen
  ChoosePlaying,  // the playing panel was chosen
  Start,          // a new game from an empty board
  Pause,
  Continue,
  Move,        // a player's mark was made (or redone)
  Undo,        // a move was taken back
  LoadGame,    // a saved game with its moves was loaded
  LoadPuzzle,  // a puzzle without moves was loaded
  NewPuzzle,   // a made puzzle was put on the board
  Solved,      // the game ended: solved, or the solution shown
};

// The situation after event. movesLeft tells whether the move history holds moves
// once the event is done: Continue, Undo and LoadGame offer Undo exactly then.
Situation Next(const Situation& now, Event event, bool movesLeft);

// Every command a user can give. The window enables each one's controls and keys
// from Session::Allowed; a command added later (printing, exporting a picture) gets
// its line here and its rule in WhyNot.
enum class Command : std::uint8_t {
  OpenPuzzle,    // 開く (editing panel)
  NewPuzzle,     // 新規
  SavePuzzle,    // 保存 (editing panel)
  Start,         // 開始
  Undo,          // 一手戻る
  Pause,         // 中断
  Continue,      // 続行
  SaveGame,      // 保存 (playing panel: the game with its moves)
  OpenGame,      // 開く (playing panel: a puzzle or a saved game)
  CheckPuzzle,   // 問題検査
  Generate,      // 自動作成
  Redo,          // やり直す
  Hint,          // ヒント
  ShowSolution,  // 解答表示
  Print,         // 印刷: the puzzle (or its answer) on paper
  Export,        // 書き出し: the puzzle (or its answer) as a PDF, SVG or PNG file
  PlaceMark,     // a mark on a white cell (the playing panel's clicks and keys)
  SetClue,       // a clue on a cell (the editing panel's clicks and keys)
  // この手がかりを置く: the clue the author's assistant proposes.
  TakeSuggestion,
  // 余分な数字を消す: the clues a unique puzzle can do without.
  RemoveSpareClues,
};
inline constexpr int kCommandCount = static_cast<int>(Command::RemoveSpareClues) + 1;

// Why a command may not run now; None when it may.
enum class Refusal : std::uint8_t {
  None,
  NotInThisPhase,  // the command has no sense where the game stands
  ClockRunning,    // a panel's command while the clock runs: Pause first
  NothingToUndo,
  NothingToRedo,
  NotEditing,  // only while editing
  NotPlaying,  // only while playing with the clock running
  Busy,        // the solver is still working
};

// Why a command may not run, in the words the window and the web page both show.
MessageId ReasonOf(Refusal refusal);

// What besides the situation decides a command: the clock, the history, the solver.
struct Circumstances {
  bool clockRunning = false;
  bool canRedo = false;
  bool working = false;
  bool boardLoaded = false;  // the board has cells
};

// The one rule of which command may run: None, or why not.
Refusal WhyNot(const Situation& now, const Circumstances& around, Command command);

}  // namespace tmb
