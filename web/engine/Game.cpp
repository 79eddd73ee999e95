/*
 * Runs one game for a caller that can neither be drawn on nor asked questions in the middle of a
 * call. An operation that changes the game starts with Begin, which empties the lists of changed
 * cells and events, then calls the session. What the session wants drawn, said or confirmed is
 * collected by DrawCell, ShowMessage, ShowWrongCell and Confirm instead of being shown. The answer
 * then carries those lists with the full state as JSON, so they describe just the latest
 * operation. The reading calls, such as State and BoardCells, skip Begin and leave the lists
 * alone.
 */
#include "web/engine/Game.h"

#include <array>
#include <chrono>
#include <ctime>

#include "files/PuzzleText.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "play/Records.h"
#include "solver/Hint.h"
#include "solver/Messages.h"
#include "solver/Solver.h"
#include "web/engine/Json.h"
#include "web/engine/Solving.h"

namespace tmb::web {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Indexed by the numeric value of the session's phase, so the order here must follow the enum's.
// The same holds for the mode, command and verdict names below.
constexpr std::array kPhaseNames = {"startUp", "gameLoaded", "editing", "playPanel",
                                    "running", "paused",     "solved"};
constexpr std::array kModeNames = {"idle", "editing", "playing"};
constexpr std::array kCommandNames = {
    "openPuzzle", "newPuzzle", "savePuzzle", "start",          "undo",
    "pause",      "continue",  "saveGame",   "openGame",       "checkPuzzle",
    "generate",   "redo",      "hint",       "showSolution",   "print",
    "export",     "placeMark", "setClue",    "takeSuggestion", "removeSpareClues"};
// This checks the number of names but not their order: two names swapped would still compile and
// would attach refusals to the wrong commands.
static_assert(kCommandNames.size() == kCommandCount, "every command has its name");
constexpr std::array kVerdictNames = {"incomplete", "wrong", "solved"};

// The at() throws for a verdict without a name, where a plain index would read past the array.
std::string VerdictName(Verdict verdict) {
  return Quote(kVerdictNames.at(static_cast<std::size_t>(verdict)));
}

}  // namespace

Game::Game() : session_(this) {}

// Has to run before the session is called, as it would otherwise wipe what that call reported. It
// also sets the prepared answer back to false, so a yes given to one Start can't carry over to a
// later operation.
void Game::Begin() {
  redraw_ = false;
  for (const auto& [r, c] : changed_) {
    changedMark_[static_cast<std::size_t>((r - 1) * session_.board().cols() + (c - 1))] = false;
  }
  changed_.clear();
  events_.clear();
  confirmAnswer_ = false;
}

// Notes the cell for the page instead of painting it. Positions outside the board, its border
// cells included, are dropped because the page has nothing to draw there.
void Game::DrawCell(std::int16_t row, std::int16_t col) {
  const int rows = session_.board().rows(), cols = session_.board().cols();
  if (row < 1 || row > rows || col < 1 || col > cols) return;
  const auto size = static_cast<std::size_t>(rows * cols);
  if (changedMark_.size() != size) {
    changedMark_.assign(size, false);
    for (const auto& [r, c] : changed_) {
      if (r <= rows && c <= cols)
        changedMark_[static_cast<std::size_t>((r - 1) * cols + (c - 1))] = true;
    }
  }
  // Cells are numbered row by row from 0: on a board 5 columns wide, cell (2, 3) has the index 1 ·
  // 5 + 2 = 7.
  const auto at = static_cast<std::size_t>((row - 1) * cols + (col - 1));
  // A cell drawn several times in one operation is listed once, at its first place; the page reads
  // its final content afterwards, so repeats would add nothing.
  if (changedMark_[at]) return;
  changedMark_[at] = true;
  changed_.emplace_back(row, col);
}

// Events keep the order in which they were raised, so the page can show messages and questions in
// sequence.
void Game::ShowMessage(const Message& message) {
  events_.push_back(Object({{"kind", Quote("message")}, {"message", MessageJson(message)}}));
}

void Game::ShowWrongCell(std::int16_t row, std::int16_t col, const Message& message) {
  events_.push_back(Object({{"kind", Quote("wrongCell")},
                            {"row", Number(row)},
                            {"col", Number(col)},
                            {"message", MessageJson(message)}}));
}

// Answers at once with what was set beforehand and records both the question and that answer. The
// page can thus see that a question was met with no, put it to the user, and call Start again with
// confirmed true.
bool Game::Confirm(const Message& question) {
  events_.push_back(Object({{"kind", Quote("confirm")},
                            {"message", MessageJson(question)},
                            {"answer", Bool(confirmAnswer_)}}));
  return confirmAnswer_;
}

double Game::Now() {
  // Days with a fraction, as the clock counts; only differences matter to it.
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // Seconds divided by the 86400 of a day: 43200 seconds count as 0.5.
  return std::chrono::duration<double>(since).count() / 86400.0;
}

// The date in the local time zone, as year/month/day with leading zeros. localtime_r fills the
// caller's own structure rather than a shared static one.
std::string Game::ShortDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y/%m/%d", &local);
  return text.data();
}

// Builds the whole state anew from the session and changes nothing. Under refusals every command
// has a member: null when it is allowed now, otherwise the message saying why not, so the page can
// disable a control and explain it from the same value.
std::string Game::State() const {
  std::string refusalObject = "{";
  for (int i = 0; i < kCommandCount; ++i) {
    // The cast relies on the commands being numbered from 0 to kCommandCount − 1 without gaps.
    const Refusal why = session_.WhyNot(static_cast<Command>(i));
    if (i > 0) refusalObject += ',';
    refusalObject +=
        Quote(kCommandNames.at(static_cast<std::size_t>(i))) + ":" +
        (why == Refusal::None ? std::string(Null()) : MessageJson(Message(ReasonOf(why))));
  }
  refusalObject += "}";
  const std::optional<Message>& problem = session_.records().ProblemMessage();
  // Sent as null below when the records are unusable or when the value is kNoTime, so that the
  // marker never reaches the page as a time.
  const std::int32_t best = session_.records().BestTime();
  return Object({
      {"rows", Number(session_.board().rows())},
      {"cols", Number(session_.board().cols())},
      {"phase", Quote(kPhaseNames.at(static_cast<std::size_t>(session_.phase())))},
      {"mode", Quote(kModeNames.at(static_cast<std::size_t>(session_.mode())))},
      {"moves", Number(static_cast<std::int64_t>(session_.history().Count()))},
      {"canUndo", Bool(session_.canUndo())},
      {"canRedo", Bool(session_.canRedo())},
      {"seconds", Number(session_.clock().Elapsed())},
      {"clockRunning", Bool(session_.clock().Running())},
      {"helped", Bool(session_.helped())},
      {"modified", Bool(session_.modified())},
      {"name", Quote(session_.puzzleName())},
      {"bestTime", session_.records().Usable() && best != kNoTime ? Number(best) : Null()},
      {"recordsProblem", problem ? MessageJson(*problem) : Null()},
      {"refusals", refusalObject},
  });
}

// Returns the members without the surrounding braces, so that callers can add their own: Load
// appends notes, Place appends made, refusal and verdict.
std::string Game::UpdateMembers() const {
  std::vector<std::string> cells;
  cells.reserve(changed_.size());
  for (const auto& [r, c] : changed_) cells.push_back("[" + Number(r) + "," + Number(c) + "]");
  // When the whole board is to be redrawn the single cells are left out, since the redraw covers
  // them.
  return "\"state\":" + State() + ",\"redraw\":" + Bool(redraw_) +
         ",\"changed\":" + (redraw_ ? "[]" : Array(cells)) + ",\"events\":" + Array(events_);
}

std::string Game::Load(const std::string& text, const std::string& name) {
  // Checked first, the text and the name: a text that can't be read, or a name that
  // can't be kept in the records, changes nothing.
  ParsePuzzleText(text, true);
  if (!name.empty()) Records::ShortName(name);
  // Comes after the checks, so a load refused by them also leaves the lists of the operation
  // before it as they were.
  Begin();
  session_.LoadRecords();
  // The notes are remarks on a text that was accepted; they go out beside the state and not as
  // events. With an empty name the session keeps the name it has after loading.
  const std::vector<Message> notes = session_.LoadText(text, true);
  if (!name.empty()) session_.SetPuzzleName(name);
  std::vector<std::string> noteJson;
  noteJson.reserve(notes.size());
  for (const Message& note : notes) noteJson.push_back(MessageJson(note));
  return "{" + UpdateMembers() + ",\"notes\":" + Array(noteJson) + "}";
}

std::string Game::LoadSample() {
  Begin();
  session_.LoadRecords();
  session_.LoadSamplePuzzle();
  return Update();
}

std::string Game::Start(bool confirmed) {
  Begin();
  // Set after Begin, which resets it to false, and before the session gets the chance to ask.
  confirmAnswer_ = confirmed;
  session_.Start();
  return Update();
}

std::string Game::Pause() {
  Begin();
  session_.Pause();
  return Update();
}

std::string Game::Resume() {
  Begin();
  session_.Continue();
  return Update();
}

std::string Game::Tick() {
  Begin();
  session_.Tick();
  return Update();
}

// Tries to put a mark and says why if it can't. A refusal is part of a normal answer, not an
// exception, so the page still gets the state with it. The tests run from the mark to the cell to
// the state of the game, and the first that fails supplies the message.
std::string Game::Place(int row, int col, int mark) {
  Begin();
  std::optional<Message> refusal;
  bool made = false;
  const Refusal why = session_.WhyNot(Command::PlaceMark);
  // Tested on the full int, before the cast to 8 bits further down, where 256 would turn into 0
  // and pass as a different mark.
  if (mark < 0 || mark > MarkCode(Mark::Dot)) {
    refusal = Message(MessageId::NotAMark, {mark});
  } else if (!session_.board().IsWhiteInterior(row, col)) {
    refusal = Message(MessageId::NotWhiteCell, {row, col});
  } else if (why != Refusal::None) {
    refusal = Message(ReasonOf(why));
  } else {
    // Read before the move, which may overwrite it; the comparison below needs the old mark.
    const Mark before = session_.board().At(row, col).mark;
    made = session_.PlayerMove(static_cast<std::int16_t>(row), static_cast<std::int16_t>(col),
                               ToMark(static_cast<std::uint8_t>(mark)));
    // A move that was not made is no refusal when the cell already holds the mark asked for: made
    // is then false and refusal null. Otherwise a full move list is named as the reason, and
    // anything else gets the general message.
    if (!made && MarkCode(before) != mark) {
      refusal = Message(session_.history().Full() ? MessageId::MovesFull : MessageId::MoveRefused);
    }
  }
  return "{" + UpdateMembers() + ",\"made\":" + Bool(made) +
         ",\"refusal\":" + (refusal ? MessageJson(*refusal) : Null()) +
         ",\"verdict\":" + VerdictName(session_.lastCheck().verdict) + "}";
}

std::string Game::Undo() {
  Begin();
  session_.Undo();
  return Update();
}

std::string Game::Redo() {
  Begin();
  session_.Redo();
  return Update();
}

// Unlike Place, which reports the session's last check, this runs a new one and also returns the
// position that came with its result.
std::string Game::Check() {
  Begin();
  const CheckResult result = session_.CheckSolution();
  return "{" + UpdateMembers() + ",\"verdict\":" + VerdictName(result.verdict) +
         ",\"row\":" + Number(result.row) + ",\"col\":" + Number(result.col) + "}";
}

std::string Game::GiveHint(int timeoutMs) {
  Begin();
  // The deadline is taken from the steady clock, so setting the system time during the search
  // neither shortens nor extends it.
  const solver::Hint hint =
      solver::FindHint(session_.board(), SteadyClock::now() + std::chrono::milliseconds(timeoutMs));
  // As the window: no hint for a puzzle with several solutions; a wrong mark or a
  // move given counts as help.
  const solver::Message message =
      hint.several ? solver::MessageOf(solver::SolveVerdict{solver::Count::Multiple, {}},
                                       solver::Purpose::Play)
                   : solver::MessageOf(hint);
  // Marked before the answer is built, so that helped is already up to date in the state sent with
  // this hint.
  if (message.id == solver::MessageId::WrongMark || message.id == solver::MessageId::Move) {
    session_.MarkHelped();
  }
  return "{" + UpdateMembers() + "," + HintMembers(hint) +
         ",\"message\":" + SolverMessageJson(message) + "}";
}

std::string Game::ShowSolution(int timeoutMs) {
  Begin();
  solver::SolveOptions options;
  // Two solutions are enough to tell a unique puzzle from an ambiguous one; looking for more would
  // cost time without changing the answer.
  options.limit = 2;
  options.deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  const solver::SolveResult result = solver::Solve(session_.board().ToPuzzle(), options);
  const solver::Count count = result.count();
  bool shown = false;
  // Only a unique result reaches front(), which would be undefined on an empty list. The session
  // has the last word, so shown can be false even for a unique solution; the message goes by the
  // count alone.
  if (count == solver::Count::Unique) shown = session_.ShowSolution(result.solutions.front());
  return "{" + UpdateMembers() + ",\"shown\":" + Bool(shown) + ",\"message\":" +
         SolverMessageJson(solver::MessageOf({count, {}}, solver::Purpose::Play)) + "}";
}

std::string Game::ChoosePanel(int index) {
  Begin();
  session_.ChoosePanel(index);
  return Update();
}

std::string Game::SetClue(int row, int col, int value) {
  Begin();
  // The ranges are tested on the full ints because the casts below would hide a bad value: row
  // 65537 would become 1 as a 16-bit number. A call out of range throws before the session's clue
  // is touched.
  if (row < 1 || row > session_.board().rows() || col < 1 || col > session_.board().cols() ||
      value < 0 || value > 6) {
    throw RangeError();
  }
  session_.SetClue(static_cast<std::int16_t>(row), static_cast<std::int16_t>(col),
                   static_cast<std::uint8_t>(value));
  return Update();
}

std::string Game::NewBoard(int rows, int cols) {
  // Tested before Begin and before the casts to 16 bits, so a refused size leaves both the board
  // and the last operation's lists alone.
  if (rows < 1 || rows > kMaxSize || cols < 1 || cols > kMaxSize) {
    throw AppError(
        Message(MessageId::BoardSize, {std::to_string(rows) + " × " + std::to_string(cols)}));
  }
  Begin();
  session_.NewBoard(static_cast<std::int16_t>(rows), static_cast<std::int16_t>(cols));
  return Update();
}

std::string Game::MarkSaved() {
  Begin();
  session_.MarkSaved();
  return Update();
}

std::string Game::MarkUnsaved() {
  Begin();
  session_.MarkUnsaved();
  return Update();
}

std::string Game::SetRecordsText(const std::string& text, bool present) {
  Begin();
  // No records is an empty records file: the same list, and written the way every
  // records file is (a file removed from the in-memory file system after being
  // replaced in place can come back).
  WriteFileReplacing(session_.records().FileName(), present ? text : std::string());
  // Read back from the file just written, so the best time and any records problem in the answer
  // already follow the new text.
  session_.LoadRecords();
  return Update();
}

// A missing file and an empty one both give null, which matches SetRecordsText, where no records
// are stored as an empty file.
std::string Game::RecordsText() const {
  const std::optional<std::string> text = ReadFileIfPresent(session_.records().FileName());
  return text && !text->empty() ? Quote(*text) : Null();
}

// Four parallel lists, row by row and without the border cells: cell (r, c) is at (r − 1) · cols +
// c − 1, so (2, 3) on a board 10 columns wide is at 12 in each.
std::string Game::BoardCells() const {
  const Board& board = session_.board();
  std::string kind = "[", mark = "[", clue = "[", settled = "[";
  for (int r = 1; r <= board.rows(); ++r) {
    for (int c = 1; c <= board.cols(); ++c) {
      const Cell& cell = board.At(r, c);
      // Empty just for the first cell, so the lists get no leading comma.
      const char* comma = (r == 1 && c == 1) ? "" : ",";
      kind += comma + std::to_string(cell.kind);
      mark += comma + std::to_string(MarkCode(cell.mark));
      clue += comma + std::to_string(cell.clue);
      settled += comma + std::to_string(cell.settled != 0 ? 1 : 0);
    }
  }
  return Object({{"rows", Number(board.rows())},
                 {"cols", Number(board.cols())},
                 {"kind", kind + "]"},
                 {"mark", mark + "]"},
                 {"clue", clue + "]"},
                 {"settled", settled + "]"}});
}

std::string Game::CellAt(int row, int col) const {
  const Board& board = session_.board();
  // Border positions such as row 0 are refused too, in keeping with BoardCells, which leaves them
  // out.
  if (row < 1 || row > board.rows() || col < 1 || col > board.cols()) throw RangeError();
  const Cell& cell = board.At(row, col);
  return Object({{"kind", Number(cell.kind)},
                 {"mark", Number(MarkCode(cell.mark))},
                 {"clue", Number(cell.clue)},
                 {"settled", Bool(cell.settled != 0)}});
}

}  // namespace tmb::web
