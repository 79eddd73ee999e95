#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"
#include "play/Clock.h"
#include "play/Host.h"
#include "play/MoveHistory.h"
#include "play/Records.h"
#include "play/Situation.h"

namespace tmb {

extern const char* const kWrongMessage;     // shown over the offending cell
extern const char* const kSolvedMessage;    // the congratulation
extern const char* const kRestartQuestion;  // Start with moves on the board
extern const char* const kHelpedNote;       // why a helped game stores no record

// A puzzle being edited or played: the board with its rules, the move history, the
// clock and the best-time records, and every command on them. The session owns this
// state; its host is told when something changed and reads what it shows from here.
class Session {
 public:
  explicit Session(Host* host = nullptr);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void SetHost(Host* host);

  // --- State the window shows.
  const Board& board() const { return board_; }
  const MoveHistory& history() const { return history_; }
  const Clock& clock() const { return clock_; }
  const Records& records() const { return records_; }
  const Situation& situation() const { return situation_; }
  Mode mode() const { return situation_.mode; }
  Phase phase() const { return situation_.phase; }
  // Whether Undo is offered: after a move, and after Continue or Undo with moves left.
  bool canUndo() const { return situation_.canUndo; }
  // Whether the command may run now, and if not, why not. The window enables its
  // controls and keys from this; the session's own commands don't refuse by it (Redo
  // aside, which only works while playing), so a script may drive any of them.
  bool Allowed(Command command) const { return WhyNot(command) == Refusal::None; }
  Refusal WhyNot(Command command) const;
  // The window's solver work started or ended: the solver's commands wait meanwhile.
  void SetWorking(bool working);
  bool modified() const { return modified_; }
  // Whether the player was helped in this game (a hint, or the solution shown): it
  // then stores no best time and writes no answer file.
  bool helped() const { return helped_; }
  // The verdict of the latest final check.
  const CheckResult& lastCheck() const { return lastCheck_; }
  // The caption's name and best time, as they stood when the puzzle was named.
  const std::string& captionName() const { return captionName_; }
  std::int32_t captionBestTime() const { return captionBestTime_; }
  // The puzzle's short name, under which its records and answer are kept.
  const std::string& puzzleName() const { return records_.Name(); }

  // --- Playing.
  // Every change of a player's mark. The cell must be a white cell of the board;
  // anything else, a mark above 5, a refused mark or a full history changes nothing.
  // Returns true when the move was made.
  bool ApplyMove(std::int16_t row, std::int16_t col, Mark newMark);
  // A move the player chose (the triangle picker, a mark key): the change through
  // ApplyMove, then the final check, which runs whether or not the change was made,
  // as after every choice in the picker. Returns true when the move was made.
  bool PlayerMove(std::int16_t row, std::int16_t col, Mark newMark);
  // Takes the latest change back. No final check follows.
  void Undo();
  // Makes the latest undone move again (playing mode); a move made again is judged
  // like any move the player chose.
  void Redo();
  bool canRedo() const { return history_.CanRedo(); }
  // Judges a finished board: shows the wrong cell, or runs the solved outcome (clock
  // stopped, congratulation, best time and answer stored).
  CheckResult CheckSolution();

  // A hint was given: the game stores no best time.
  void MarkHelped();
  // The player gives up: the board is filled with the solution through ordinary moves
  // (marks that differ taken off first, then the triangles put on), the clock stops
  // and the game ends as helped. solution holds, per interior cell row by row, the
  // mark of the solution (Empty or a triangle; black cells are not looked at).
  // Returns false, changing nothing, when the solution does not fit the board.
  bool ShowSolution(const std::vector<std::uint8_t>& solution);

  // --- Modes and clock.
  // The panel choice: 0 editing, 1 playing; other values do nothing.
  void ChoosePanel(int index);
  // A new game from an empty board (asks first when moves would be lost).
  void Start();
  void Pause();
  void Continue();
  // One tick of the clock timer.
  void Tick();

  // --- Editing.
  // Makes (row, col) black with clue v (0..4), black without number (5) or white (6).
  void SetClue(std::int16_t row, std::int16_t col, std::uint8_t v);
  // An empty board of the given size (no clues), drawn whole; the history stays.
  void NewBoard(std::int16_t rows, std::int16_t cols);
  // A whole puzzle put on the board to be edited and saved (one the generator made):
  // no marks, no history, unsaved.
  void NewPuzzle(const Puzzle& puzzle);

  // --- Records. A records problem never stops a puzzle from being opened or played.
  // Reads the records file (at start-up and before every Open) and looks the current
  // puzzle up again in it. Never raises: a file that can't be read is a records problem.
  void LoadRecords();
  // Names the puzzle after a file path and looks up its best time. A records problem
  // (the file can't be read, the puzzle's line holds no time) is shown with
  // Host::ShowMessage, once after each LoadRecords, and stays readable through
  // recordsProblem(). Raises the range-check error for a path whose name can't be
  // taken apart; the records are then off until the next name.
  void SetPuzzleName(const std::string& path);
  // What keeps the current puzzle's best time from being read or stored, naming the
  // records file and the line; empty when nothing does.
  std::string recordsProblem() const { return records_.Problem(); }

  // --- Puzzle text. Loading checks the whole text first; on an error nothing changes.
  // Returns notes about skipped moves and about lines after the moves that were not read.
  std::vector<Message> LoadText(std::string_view text, bool withMoves);
  std::vector<Message> LoadFile(const std::string& path, bool withMoves);
  void LoadSamplePuzzle();
  std::string PuzzleText(bool withMoves) const;
  // The board holds work that is in no file (a game taken up from a recovery copy):
  // closing and opening ask about it as after a change.
  void MarkUnsaved();
  // The work went into a file by another way than Save (the web page's download).
  void MarkSaved();
  void Save(const std::string& fileName, bool withMoves);

  // Asks for a whole redraw.
  void RedrawBoard();

 private:
  void ResetPlay();
  void SolvedOutcome();
  void Changed() { host_->StateChanged(); }
  void Apply(Event event) { situation_ = Next(situation_, event, !history_.IsEmpty()); }

  Host* host_;
  Board board_;
  MoveHistory history_;
  Clock clock_;
  Records records_;
  Situation situation_;
  bool working_ = false;
  bool modified_ = false;
  bool helped_ = false;
  CheckResult lastCheck_;
  std::string captionName_;
  std::int32_t captionBestTime_ = kNoTime;
  std::string reportedProblem_;  // the records problem last shown
};

}  // namespace tmb
