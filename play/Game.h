#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/Board.h"
#include "board/Host.h"
#include "board/Move.h"
#include "platform/LineList.h"

namespace tmb {

// Modes of the window: what a click on the board does.
enum Mode : std::uint8_t { kIdle = 0, kEditing = 1, kPlaying = 2 };

// Button masks: bit i enables the i-th button in the order Open, New, Save, Start,
// Undo, Pause, Continue, Save (game), Open (game).
enum ButtonIndex : int {
  kButtonOpen = 0,
  kButtonNew,
  kButtonSave,
  kButtonStart,
  kButtonUndo,
  kButtonPause,
  kButtonContinue,
  kButtonSaveAll,
  kButtonOpenAll,
  kButtonCount,
};
constexpr std::uint16_t kMaskStartUp = 267;
constexpr std::uint16_t kMaskLoadedGame = 331;
constexpr std::uint16_t kMaskEditing = 7;
constexpr std::uint16_t kMaskPlayPanel = 392;
constexpr std::uint16_t kMaskRunning = 32;
constexpr std::uint16_t kMaskPaused = 459;
constexpr std::uint16_t kMaskSolved = 395;

// Seconds that stand for "no best time yet".
constexpr std::int32_t kNoTime = 3600000;

extern const char* const kRecordsFileName;  // "RecTembarilox.txt"
extern const char* const kCaptionPrefix;    // window caption before the name
extern const char* const kWrongMessage;     // shown over the offending cell
extern const char* const kSolvedMessage;    // the congratulation
extern const char* const kRestartQuestion;  // Start with moves on the board

// "%4d分%2d秒" of a number of seconds.
std::string ClockText(std::int64_t seconds);
// The move counter: the count followed by "手".
std::string MoveCountText(std::uint16_t count);

// The whole state of a puzzle being edited or played, and every command on it that
// does not need a widget: moves and undo, the final check, modes and the clock, the
// best-time records, and loading and saving puzzle text. It reaches the screen only
// through its Host.
class Game {
 public:
  explicit Game(Host* host = nullptr);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void SetHost(Host* host);
  Host& host() { return *host_; }

  Board board;

  // Move history, entries 1..moveCount.
  std::vector<MoveRecord> moves = std::vector<MoveRecord>(kMaxMoves + 1);
  std::uint16_t moveCount = 0;
  std::span<const MoveRecord> History() const { return {moves.data() + 1, moveCount}; }
  bool modified = false;

  std::uint8_t mode = kIdle;
  double intervalStart = 0.0;
  std::int32_t elapsedBase = 0;
  std::int32_t elapsed = 0;

  // Puzzle text list and records list.
  LineList memoMondai;
  LineList memoRecord;
  std::string recordsFile;
  std::uint16_t recordIndex = 0;
  // False when the current name has no usable line in the records list (its lookup
  // failed); a best time is then not stored rather than written over another line.
  bool recordValid = false;
  std::int32_t bestTime = 0;
  std::string puzzleName = "Tembarilox000";

  // Every change of a player's mark. The cell must be a white cell of the board;
  // anything else, a mark above 5, a refused mark or a full history changes nothing.
  void ApplyMove(std::int16_t row, std::int16_t col, std::uint8_t newMark);
  // Takes the latest change back.
  void ButtonUndoClick();
  // Judges a finished board: shows the wrong cell, or runs the solved outcome.
  void CheckSolution();

  // Clears the player's marks, history, counter and clock display.
  void ResetPlay();
  // Stores every black cell's settled flag and asks for a whole redraw.
  void RedrawBoard();
  void EnableButtons(std::uint16_t mask);

  // Editor: makes (row, col) black with clue v (0..4), black without number (5) or
  // white (6); other values do nothing.
  void SetClue(std::int16_t row, std::int16_t col, std::uint8_t v);
  // An empty board of the given size (no clues); the history and clock stay.
  void NewBoard(std::int16_t rows, std::int16_t cols);

  // Modes and clock.
  void RadioGroupMenuClick(int index);
  void ButtonStartClick();
  void ButtonPauseClick();
  void ButtonContinueClick();
  void TimerTimer();

  // Records.
  // Reads the records file into the list (at start-up and before every Open).
  void LoadRecords();
  void SetPuzzleName(const std::string& path);
  void FindRecord();
  // The short name of a file path: no folders, nothing from the first "_" or ".".
  static std::string ShortName(const std::string& path);

  // Puzzle text. Loading parses the whole list first; on an error nothing changes.
  // Returns the notes about skipped moves of a moves section.
  std::vector<std::string> LoadPuzzleText(bool withMoves);
  std::string PuzzleText(bool withMoves) const;
  void SavePuzzleText(const std::string& fileName, bool withMoves);
  void LoadSamplePuzzle();
  // Puts text into the puzzle text list and loads it (no records, no name); on an
  // error the list keeps its old text as well.
  std::vector<std::string> LoadText(std::string_view text, bool withMoves);
  // The same for the text of a file.
  std::vector<std::string> LoadFile(const std::string& path, bool withMoves);

 private:
  // One mark change through the rules, drawn when accepted; records nothing.
  bool ChangeMark(std::int16_t row, std::int16_t col, std::uint8_t newMark);
  void SolvedOutcome();
  std::string RecordLine(std::int32_t seconds, const std::string& date) const;
  void ShowCaption();

  Host* host_;
};

}  // namespace tmb
