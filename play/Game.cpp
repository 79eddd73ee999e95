/*
 * Runs one puzzle session: marks go onto the board and into an undo history, a clock counts the
 * play time, and best times live in a text list that is written back to a file. A move passes from
 * ApplyMove through ChangeMark to the board, and replaying a loaded game takes the same path. The
 * clock is elapsedBase plus the time since intervalStart, so pausing folds the time into the base
 * and continuing opens a new interval. FindRecord has to run before a solve can store a time,
 * since it sets the recordIndex and recordValid that SolvedOutcome relies on.
 */
#include "play/Game.h"

#include <cstdio>

#include "files/PuzzleText.h"
#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "platform/Rounding.h"

namespace tmb {

const char* const kRecordsFileName = "RecTembarilox.txt";
const char* const kCaptionPrefix = "Vantoroパズル　Tembarilox　　　";
const char* const kWrongMessage = "　　　ま　ち　が　っ　て　ま　す　　　";
const char* const kSolvedMessage = "　　お　め　で　と　う　　";
const char* const kRestartQuestion = "途中ですが，最初からやり直しますか ? ";

namespace {

// Stands in when no host is given, so host_ is never null and the methods below call it without a
// check. It is built on first use and shared by the games that have no host.
Host& QuietHost() {
  static Host quiet;
  return quiet;
}

constexpr std::size_t kNameWidth = 20;

// The name field of a records line padded to 20 bytes (a longer name stands whole).
std::string PaddedName(const std::string& name) {
  std::string padded = name;
  if (padded.size() < kNameWidth) padded.resize(kNameWidth, ' ');
  return padded;
}

// Blanks followed by at least one digit, filling the whole field.
bool IsTimeField(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i == field.size()) return false;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
  }
  return true;
}

// Throws ConvertError for a field that is not ten columns of blanks and digits, so a damaged line
// is not read as zero. Blanks can only lead, as IsTimeField rejects one after a digit; "
// 125" builds up as 1, 12, 125.
std::int32_t ReadTimeField(std::string_view field) {
  if (!IsTimeField(field) || field.size() != 10) throw ConvertError(std::string(field));
  std::int64_t value = 0;
  for (char ch : field) {
    if (ch != ' ') value = value * 10 + (ch - '0');
  }
  // Ten digits reach 9999999999, which fits the 64-bit sum but not the 32-bit result, so the limit
  // is tested before narrowing.
  if (value > 2147483647) throw ConvertError(std::string(field));
  return static_cast<std::int32_t>(value);
}

}  // namespace

// Minutes are not split into hours: 125 gives "   2分 5秒" and 7200 gives " 120分 0秒".
std::string ClockText(std::int64_t seconds) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%4lld分%2lld秒", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  return buffer;
}

std::string MoveCountText(std::uint16_t count) { return std::to_string(count) + "手"; }

Game::Game(Host* host) : board(host), host_(host ? host : &QuietHost()) {}

void Game::SetHost(Host* host) {
  host_ = host ? host : &QuietHost();
  board.SetHost(host);
}

// Returns true only when the mark changed, so callers can tie the history to the result. Setting
// the mark a cell already has counts as no change.
bool Game::ChangeMark(std::int16_t row, std::int16_t col, std::uint8_t newMark) {
  if (!board.IsWhiteInterior(row, col)) return false;
  const std::uint8_t oldMark = board.At(row, col).mark;
  if (oldMark == newMark || newMark > Dot) return false;
  if (newMark == Empty) {
    board.RemoveMark(row, col, oldMark);
  } else if (board.PlaceMark(row, col, newMark, oldMark)) {
    // PlaceMark answers true when it refuses the mark, the reverse of this method's own result.
    return false;
  }
  board.DrawCell(row, col);
  return true;
}

void Game::ApplyMove(std::int16_t row, std::int16_t col, std::uint8_t newMark) {
  // A full history refuses the move as a whole, so board and history stay in step.
  if (moveCount >= kMaxMoves) return;
  // Read before ChangeMark replaces it, since undo needs it. The 0 for other cells is never
  // stored, as ChangeMark refuses them.
  const std::uint8_t oldMark = board.IsWhiteInterior(row, col) ? board.At(row, col).mark : 0;
  if (!ChangeMark(row, col, newMark)) return;
  // Raised before the store so that entries start at 1. Slot 0 stays unused, which is why the
  // vector has kMaxMoves + 1 slots.
  ++moveCount;
  moves[moveCount] = MoveRecord{row, col, oldMark, newMark};
  host_->ShowMoveCount(MoveCountText(moveCount));
  host_->SetButtonEnabled(kButtonUndo, true);
  modified = true;
}

void Game::ButtonUndoClick() {
  if (moveCount > 0) {
    const MoveRecord& e = moves[moveCount];
    // An entry whose cell the editor has since changed can no longer be taken back
    // on the board; it leaves the history all the same, so Undo never sticks.
    const bool stale =
        !board.IsWhiteInterior(e.row, e.col) || board.At(e.row, e.col).mark != e.newMark;
    // The old mark goes back through the same rules but straight through ChangeMark, because
    // ApplyMove would record the undo as a new move.
    const bool changed = !stale && ChangeMark(e.row, e.col, e.oldMark);
    if (changed) modified = true;
    if (changed || stale) --moveCount;
    host_->ShowMoveCount(MoveCountText(moveCount));
    host_->SetButtonEnabled(kButtonUndo, moveCount > 0);
  }
  host_->SetKeyPreview(true);
}

void Game::CheckSolution() {
  const CheckResult result = board.Judge();
  if (result.verdict == Verdict::Incomplete) return;
  if (result.verdict == Verdict::Wrong) {
    // The flag is up only while the message is shown; the cell is drawn once with it and once more
    // after it is cleared.
    board.At(result.row, result.col).flagged = 1;
    board.DrawCell(result.row, result.col);
    host_->ShowMessage(kWrongMessage);
    board.At(result.row, result.col).flagged = 0;
    board.DrawCell(result.row, result.col);
    return;
  }
  SolvedOutcome();
}

void Game::ResetPlay() {
  board.ResetPlay();
  moveCount = 0;
  host_->ShowMoveCount(MoveCountText(0));
  // Shows elapsedBase as it stands, so a caller that wants the clock at zero clears it first, as
  // ButtonStartClick and LoadPuzzleText do.
  host_->ShowClock(ClockText(elapsedBase));
}

void Game::RedrawBoard() {
  board.RefreshBlackSettled();
  host_->RedrawBoard();
}

void Game::EnableButtons(std::uint16_t mask) {
  // Sets all the buttons, so one missing from the mask is switched off. For example, 32 has only
  // bit 5 set and leaves just Pause enabled.
  for (int i = 0; i < kButtonCount; ++i) host_->SetButtonEnabled(i, (mask >> i) & 1);
}

void Game::SetClue(std::int16_t row, std::int16_t col, std::uint8_t v) {
  if (v > 6) return;
  if (row < 1 || row > board.rows || col < 1 || col > board.cols) throw RangeError();
  Cell& cell = board.At(row, col);
  // A player's mark on the cell is taken off through the rules first, so that chains
  // and clue counts stay whole while a game is edited.
  if (cell.kind == kWhite && cell.mark != Empty) board.RemoveMark(row, col, cell.mark);

  // Takes a cell's share out of the board's totals with -1 before the change and adds it back with
  // 1 afterwards. Turning an unmet 3 into a 0 lowers unmetClueCount by one, raises freeBlackCount
  // by one and leaves blackCount as it was.
  auto countOut = [&](const Cell& c, int sign) {
    if (c.kind != kBlack) return;
    AddChecked(board.blackCount, sign);
    if (c.clue == 0 || c.clue == kNoClue) AddChecked(board.freeBlackCount, sign);
    if (c.clue >= 1 && c.clue <= 4 && c.remaining != 0) AddChecked(board.unmetClueCount, sign);
  };
  countOut(cell, -1);
  if (v <= 5) {
    // Triangles already beside the cell whose legs face it count against the clue.
    auto faces = [&](int dr, int dc, std::uint8_t a, std::uint8_t b) {
      // For a cell on the edge this reads row or column 0, or one past the last, so the board
      // needs a border around its playing cells.
      const std::uint8_t m = board.At(row + dr, col + dc).mark;
      return (m == a || m == b) ? 1 : 0;
    };
    const int facing = faces(-1, 0, FuchiRB, FuchiLB) + faces(1, 0, FuchiLT, FuchiRT) +
                       faces(0, -1, FuchiRB, FuchiRT) + faces(0, 1, FuchiLT, FuchiLB);
    cell.kind = kBlack;
    cell.clue = v;
    // A clue of 3 with two triangles facing it has 1 remaining. A clue of 1 with two stops at 0,
    // as the unsigned byte would otherwise wrap.
    cell.remaining = static_cast<std::uint8_t>(v > facing ? v - facing : 0);
    cell.mark = Wall;
  } else {
    cell.kind = kWhite;
    cell.clue = kNoClue;
    cell.mark = Empty;
  }
  countOut(cell, 1);
  board.DrawCell(row, col);
}

void Game::NewBoard(std::int16_t rows, std::int16_t cols) {
  // Both sizes are checked before either is stored.
  CheckRange(rows, 0, kMaxSize);
  CheckRange(cols, 0, kMaxSize);
  board.rows = rows;
  board.cols = cols;
  board.ResetBoard();
  board.blackCount = 0;
  board.freeBlackCount = 0;
  host_->FitBoard();
  host_->DrawGrid();
}

// ---------------------------------------------------------------------------
// Modes and clock

void Game::RadioGroupMenuClick(int index) {
  if (index == 0) {
    EnableButtons(kMaskEditing);
    mode = kEditing;
  } else if (index == 1) {
    EnableButtons(kMaskPlayPanel);
    mode = kIdle;
  } else {
    return;
  }
  host_->SetHintDisplay(true);
}

void Game::ButtonStartClick() {
  // A refusal returns before anything changes, so a game in progress and its clock go on.
  if (moveCount > 0 && !host_->Confirm(kRestartQuestion)) return;
  elapsedBase = 0;
  ResetPlay();
  RedrawBoard();
  mode = kPlaying;
  intervalStart = host_->Now();
  host_->StartTimer();
  EnableButtons(kMaskRunning);
  host_->SetHintDisplay(false);
}

void Game::ButtonPauseClick() {
  mode = kIdle;
  host_->StopTimer();
  // The time reached at the latest tick becomes the base that the next interval adds to.
  elapsedBase = elapsed;
  EnableButtons(kMaskPaused);
  host_->SetHintDisplay(true);
}

void Game::ButtonContinueClick() {
  mode = kPlaying;
  intervalStart = host_->Now();
  host_->StartTimer();
  EnableButtons(kMaskRunning);
  host_->SetKeyPreview(true);
  // Must follow EnableButtons, whose running mask leaves Undo off even when there are moves to
  // take back.
  host_->SetButtonEnabled(kButtonUndo, moveCount > 0);
  host_->SetHintDisplay(false);
}

void Game::TimerTimer() {
  const double now = host_->Now();
  // Now counts in days, so a difference of 0.001 is 86.4 seconds.
  const double seconds = (now - intervalStart) * 24 * 3600;
  if (seconds < 0) {
    // The system clock went back: keep the time shown and count on from the new now.
    elapsedBase = elapsed;
    intervalStart = now;
  } else {
    // Computed afresh from the start of the interval at each tick, so late or missed ticks add no
    // drift. With a base of 100 and 86.4 seconds gone, elapsed is 186.
    const std::int64_t value = static_cast<std::int64_t>(elapsedBase) + RoundHalfEven64(seconds);
    elapsed = RangeChecked<std::int32_t>(value);
  }
  host_->ShowClock(ClockText(elapsed));
}

// ---------------------------------------------------------------------------
// Records

void Game::LoadRecords() {
  recordsFile = kRecordsFileName;
  // Without a file the list keeps what it holds. Reading a new list does not update recordIndex,
  // so FindRecord has to run again before a time is stored.
  if (FileExists(recordsFile)) memoRecord.SetText(ReadWholeFile(recordsFile));
}

std::string Game::ShortName(const std::string& path) {
  // Character positions are held in one byte, as the records format expects short
  // names.
  auto position = [](const std::string& s, const char* chars) {
    const std::size_t p = s.find_first_of(chars);
    // The offset counts from 0, so a separator at 254 passes and one at 255 throws.
    if (p != std::string::npos && p + 1 > 255) throw RangeError();
    return p;
  };
  std::string s = path;
  // Folders come off one at a time from the front, so the limit applies to each folder name and
  // not to the whole path.
  for (std::size_t p; (p = position(s, "/\\")) != std::string::npos;) s.erase(0, p + 1);
  if (const std::size_t p = position(s, "_"); p != std::string::npos) s.erase(p, 99);
  if (const std::size_t p = position(s, "."); p != std::string::npos) s.erase(p, 99);
  return s;
}

void Game::SetPuzzleName(const std::string& path) {
  puzzleName = ShortName(path);
  // Set before FindRecord, which writes this value into the new line when the name has none. If
  // the lookup throws, recordValid stays false and no time is stored.
  bestTime = kNoTime;
  recordValid = false;
  FindRecord();
  ShowCaption();
}

void Game::FindRecord() {
  recordValid = false;
  const std::size_t count = memoRecord.Count();
  if (puzzleName.size() > kNameWidth) {
    // A long name stands whole in front of its time: the line begins with the name
    // and the ten columns after it hold the time.
    for (std::size_t j = 0; j < count; ++j) {
      const std::string& line = memoRecord.Line(j);
      if (line.size() >= puzzleName.size() + 10 &&
          line.compare(0, puzzleName.size(), puzzleName) == 0 &&
          IsTimeField(std::string_view(line).substr(puzzleName.size(), 10))) {
        bestTime = ReadTimeField(std::string_view(line).substr(puzzleName.size(), 10));
        recordIndex = RangeChecked<std::uint16_t>(j);
        recordValid = true;
        return;
      }
    }
  }
  std::size_t i = 0;
  while (i < count) {
    const std::string& line = memoRecord.Line(i);
    const std::string_view field = std::string_view(line).substr(0, kNameWidth);
    // Relies on the lines being in ascending byte order. The padded field of "abc" sorts after the
    // bare name "abc", so the scan stops on the name's own line, or where a new one belongs.
    if (!(field < std::string_view(puzzleName))) break;
    ++i;
  }
  if (i < count && puzzleName.size() <= kNameWidth &&
      std::string_view(memoRecord.Line(i)).substr(0, kNameWidth) == PaddedName(puzzleName)) {
    const std::string& line = memoRecord.Line(i);
    // A line with nothing after the name gives an empty field, which ReadTimeField rejects.
    const std::string_view field = line.size() > kNameWidth
                                       ? std::string_view(line).substr(kNameWidth, 10)
                                       : std::string_view();
    bestTime = ReadTimeField(field);
  } else {
    // Inserting at the stopping place keeps the list sorted for the next lookup.
    memoRecord.Insert(i, RecordLine(bestTime, ""));
  }
  recordIndex = RangeChecked<std::uint16_t>(i);
  recordValid = true;
}

std::string Game::RecordLine(std::int32_t seconds, const std::string& date) const {
  char time[32];
  std::snprintf(time, sizeof time, "%10d", seconds);
  std::string line = PaddedName(puzzleName) + time;
  // A puzzle not yet solved gets no date column: a short name's line is then 30 bytes, and 50 once
  // a time is stored with a date of up to 20 bytes.
  if (!date.empty() || seconds != kNoTime) {
    char when[64];
    std::snprintf(when, sizeof when, "%20s", date.c_str());
    line += when;
  }
  return line;
}

void Game::ShowCaption() {
  char time[64];
  std::snprintf(time, sizeof time, "%10d分%2d秒", bestTime / 60, bestTime % 60);
  host_->SetCaption(std::string(kCaptionPrefix) + puzzleName + time);
}

void Game::SolvedOutcome() {
  host_->StopTimer();
  host_->ShowMessage(kSolvedMessage);
  EnableButtons(kMaskSolved);
  mode = kIdle;
  host_->SetHintDisplay(true);
  // An equal time does not replace the old one. Without a valid recordIndex, SetLine below could
  // overwrite another puzzle's line.
  if (!recordValid || elapsed >= bestTime) return;
  bestTime = elapsed;
  memoRecord.SetLine(recordIndex, RecordLine(bestTime, host_->ShortDate()));
  if (recordsFile.empty()) recordsFile = kRecordsFileName;
  WriteFileReplacing(recordsFile, memoRecord.Text());
  // ShortName cuts at the first "_", so opening this answer file later leads back to the same
  // record.
  SavePuzzleText(puzzleName + "_Kotae.txt", true);
}

// ---------------------------------------------------------------------------
// Puzzle text

std::vector<std::string> Game::LoadPuzzleText(bool withMoves) {
  // Parsing comes before the board is touched, so a text that makes it throw leaves the current
  // game in place.
  ParsedPuzzle parsed = ParsePuzzleText(memoMondai, withMoves);

  board.blackCount = 0;
  board.freeBlackCount = 0;
  board.rows = parsed.rows;
  board.cols = parsed.cols;
  board.ResetBoard();
  host_->FitBoard();
  std::size_t k = 0;
  for (int r = 1; r <= parsed.rows; ++r) {
    for (int c = 1; c <= parsed.cols; ++c, ++k) {
      const char ch = parsed.grid[k];
      if (ch == '.') continue;
      Cell& cell = board.At(r, c);
      cell.kind = kBlack;
      cell.mark = Wall;
      // The grid holds digits for black cells, so '3' becomes clue 3.
      cell.clue = static_cast<std::uint8_t>(ch - '0');
      AddChecked(board.blackCount, 1);
      if (cell.clue == 0 || cell.clue == kNoClue) AddChecked(board.freeBlackCount, 1);
    }
  }
  elapsedBase = 0;
  ResetPlay();
  RedrawBoard();
  host_->ProcessMessages();

  std::vector<std::string> notes = std::move(parsed.warnings);
  if (parsed.hasMoves) {
    // Comes before the moves are replayed: this mask leaves Undo off, and each accepted move in
    // ApplyMove switches it on.
    EnableButtons(kMaskLoadedGame);
    elapsedBase = parsed.seconds;
    elapsed = parsed.seconds;
    for (const SavedMove& move : parsed.moves) {
      if (moveCount >= kMaxMoves) {
        notes.push_back(std::to_string(move.line) +
                        " 行目以降: 手順が一杯なので残りの手を飛ばしました");
        break;
      }
      // Replaying through ApplyMove rebuilds the history with its old marks. A move the rules
      // refuse is passed over.
      ApplyMove(move.row, move.col, move.mark);
    }
    host_->ShowClock(ClockText(elapsedBase));
  }
  // Replayed moves set the flag, so it is cleared last.
  modified = false;
  return notes;
}

std::string Game::PuzzleText(bool withMoves) const {
  return FormatPuzzleText(board, withMoves, History(), elapsed);
}

void Game::SavePuzzleText(const std::string& fileName, bool withMoves) {
  WriteFileReplacing(fileName, PuzzleText(withMoves));
  // Cleared after the write, so a write that throws leaves the game marked as modified.
  modified = false;
}

void Game::LoadSamplePuzzle() {
  puzzleName = "Tembarilox000";
  memoMondai.SetText(kSamplePuzzle);
  LoadPuzzleText(true);
  modified = false;
}

std::vector<std::string> Game::LoadText(std::string_view text, bool withMoves) {
  // Kept aside so that the catch block can put the old list back before passing the error on.
  LineList previous = std::move(memoMondai);
  memoMondai.SetText(text);
  try {
    return LoadPuzzleText(withMoves);
  } catch (...) {
    memoMondai = std::move(previous);
    throw;
  }
}

std::vector<std::string> Game::LoadFile(const std::string& path, bool withMoves) {
  // The file is read before LoadText starts, so a failed read leaves the puzzle list alone.
  return LoadText(ReadWholeFile(path), withMoves);
}

}  // namespace tmb
