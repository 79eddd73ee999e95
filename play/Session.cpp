#include "play/Session.h"

#include "files/PuzzleText.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "play/SamplePuzzle.h"

namespace tmb {

const char* const kWrongMessage = "　　　ま　ち　が　っ　て　ま　す　　　";
const char* const kSolvedMessage = "　　お　め　で　と　う　　";
const char* const kRestartQuestion = "途中ですが，最初からやり直しますか ? ";
const char* const kHelpedNote = "（ヒントや解答を使ったので，記録は残りません）";

namespace {

Host& QuietHost() {
  static Host quiet;
  return quiet;
}

}  // namespace

Session::Session(Host* host) : host_(host ? host : &QuietHost()), board_(host_) {}

void Session::SetHost(Host* host) {
  host_ = host ? host : &QuietHost();
  board_.SetObserver(host_);
}

// ---------------------------------------------------------------------------
// Playing

bool Session::ApplyMove(std::int16_t row, std::int16_t col, Mark newMark) {
  if (!history_.Apply(board_, row, col, newMark)) return false;
  Apply(Event::Move);
  modified_ = true;
  Changed();
  return true;
}

bool Session::PlayerMove(std::int16_t row, std::int16_t col, Mark newMark) {
  const bool made = ApplyMove(row, col, newMark);
  CheckSolution();
  return made;
}

void Session::Redo() {
  if (Allowed(Command::Redo) && history_.Redo(board_)) {
    modified_ = true;
    Apply(Event::Move);
    Changed();
    CheckSolution();
    return;
  }
  Changed();
}

Refusal Session::WhyNot(Command command) const {
  return tmb::WhyNot(situation_,
                     {clock_.Running(), history_.CanRedo(), working_, board_.rows() > 0}, command);
}

void Session::SetWorking(bool working) {
  working_ = working;
  Changed();
}

void Session::MarkHelped() {
  helped_ = true;
  Changed();
}

bool Session::ShowSolution(const std::vector<std::uint8_t>& solution) {
  const std::size_t count = static_cast<std::size_t>(board_.rows()) * board_.cols();
  if (solution.size() != count) return false;
  auto wanted = [&](int r, int c) {
    return ToMark(solution[static_cast<std::size_t>((r - 1) * board_.cols() + (c - 1))]);
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (std::int16_t r = 1; r <= board_.rows(); ++r) {
      for (std::int16_t c = 1; c <= board_.cols(); ++c) {
        if (board_.At(r, c).kind != kWhite) continue;
        const Mark mark = board_.At(r, c).mark, target = wanted(r, c);
        if (mark == target) continue;
        // First every mark that differs goes, then the triangles come.
        if (pass == 0 && mark != Mark::Empty) history_.Apply(board_, r, c, Mark::Empty);
        if (pass == 1 && IsTriangle(target)) history_.Apply(board_, r, c, target);
      }
    }
  }
  helped_ = true;
  modified_ = true;
  clock_.Stop();
  Apply(Event::Solved);
  Changed();
  return true;
}

void Session::Undo() {
  if (!history_.IsEmpty()) {
    if (history_.Undo(board_)) modified_ = true;
    Apply(Event::Undo);
  }
  Changed();
}

CheckResult Session::CheckSolution() {
  const CheckResult result = board_.Judge();
  lastCheck_ = result;
  if (result.verdict == Verdict::Wrong) {
    host_->ShowWrongCell(result.row, result.col, MessageId::Wrong);
  } else if (result.verdict == Verdict::Solved) {
    SolvedOutcome();
  }
  Changed();
  return result;
}

void Session::SolvedOutcome() {
  clock_.Stop();
  Changed();
  host_->ShowMessage(helped_ ? MessageId::SolvedHelped : MessageId::Solved);
  Apply(Event::Solved);
  Changed();
  // The game is over whatever happens to the files: a best time that can't be stored
  // is reported, naming the file, after the congratulation.
  if (helped_) return;
  records_.Store(clock_.Elapsed(), host_->ShortDate(),
                 FormatPuzzleText(board_.ToPuzzle(), true, history_.Entries(), clock_.Elapsed()));
}

// ---------------------------------------------------------------------------
// Modes and clock

void Session::ChoosePanel(int index) {
  if (index != 0 && index != 1) return;
  Apply(index == 0 ? Event::ChooseEditing : Event::ChoosePlaying);
  Changed();
}

void Session::Start() {
  if (!history_.IsEmpty() && !host_->Confirm(MessageId::RestartQuestion)) return;
  clock_.Start(host_->Now());
  helped_ = false;
  ResetPlay();
  RedrawBoard();
  Apply(Event::Start);
  Changed();
}

void Session::Pause() {
  clock_.Pause();
  Apply(Event::Pause);
  Changed();
}

void Session::Continue() {
  clock_.Continue(host_->Now());
  Apply(Event::Continue);
  Changed();
}

void Session::Tick() {
  clock_.Tick(host_->Now());
  Changed();
}

void Session::ResetPlay() {
  board_.ResetPlay();
  history_.Clear();
}

void Session::RedrawBoard() { host_->RedrawBoard(); }

// ---------------------------------------------------------------------------
// Editing

void Session::SetClue(std::int16_t row, std::int16_t col, std::uint8_t v) {
  board_.SetClue(row, col, v);
  modified_ = true;
  if (!history_.IsEmpty()) ReplayAfterEdit();
  Changed();
}

void Session::ReplayAfterEdit() {
  // A saved game is the puzzle and the moves, read back by playing the moves on the
  // puzzle: the board must be that replay, or the file written from it would open as
  // another board. A mark the edit took off, or one a changed clue now refuses, is
  // therefore no longer a move of the game.
  const std::size_t dropped = history_.Replay(board_);
  // Nothing is left to undo once every move went.
  if (history_.IsEmpty()) Apply(Event::Undo);
  RedrawBoard();
  if (dropped > 0) host_->ShowNote(Message(MessageId::MovesDropped, {std::uint64_t{dropped}}));
}

void Session::NewBoard(std::int16_t rows, std::int16_t cols) {
  board_.LoadPuzzle(Puzzle(rows, cols));
  // The moves were made on the old board; on the empty one they would be marks the
  // user never sees placed.
  const std::size_t dropped = history_.Count();
  history_.Clear();
  // As any puzzle put on the board: a paused game is over, nothing is left to undo.
  Apply(Event::NewPuzzle);
  if (dropped > 0) host_->ShowNote(Message(MessageId::MovesDropped, {std::uint64_t{dropped}}));
  host_->FitBoard();
  RedrawBoard();
  Changed();
}

void Session::NewPuzzle(const Puzzle& puzzle) {
  board_.LoadPuzzle(puzzle);
  history_.Clear();
  Apply(Event::NewPuzzle);
  helped_ = false;
  modified_ = true;
  host_->FitBoard();
  RedrawBoard();
  Changed();
}

// ---------------------------------------------------------------------------
// Records

void Session::LoadRecords() {
  reportedProblem_.clear();
  records_.Load();
}

void Session::SetPuzzleName(const std::string& path) {
  std::string name;
  try {
    name = Records::ShortName(path);
  } catch (const AppError& e) {
    // The board may already hold the puzzle of path: the old name's record is not its.
    records_.Deselect(Message(MessageId::RecordsUnusable, {e.message()}));
    throw;
  }
  records_.Select(name);
  captionName_ = records_.Name();
  captionBestTime_ = records_.BestTime();
  Changed();
  // Each problem is shown once after the records were read.
  const std::string problem = records_.Problem();
  if (!problem.empty() && problem != reportedProblem_) {
    reportedProblem_ = problem;
    host_->ShowMessage(*records_.ProblemMessage());
  }
}

void Session::ClearPuzzleName() {
  records_.SelectNone();
  captionName_.clear();
  captionBestTime_ = kNoTime;
  Changed();
}

// ---------------------------------------------------------------------------
// Puzzle text

std::vector<Message> Session::LoadText(std::string_view text, bool withMoves) {
  ParsedPuzzle parsed = ParsePuzzleText(text, withMoves);

  board_.LoadPuzzle(parsed.puzzle);
  history_.Clear();
  // A load ends whatever game was going on: the clock stops and shows the loaded
  // game's time.
  clock_.Set(parsed.hasMoves ? parsed.seconds : 0);
  host_->FitBoard();
  RedrawBoard();

  std::vector<Message> notes = std::move(parsed.warnings);
  helped_ = parsed.hasMoves && parsed.helped;
  if (parsed.hasMoves) {
    history_.Reserve(parsed.moves.size());
    for (const SavedMove& move : parsed.moves) {
      if (history_.Full()) {
        notes.push_back(Message(MessageId::FromLine, {move.line, Message(MessageId::MovesFull)}));
        break;
      }
      history_.Apply(board_, move.row, move.col, move.mark);
    }
  }
  Apply(parsed.hasMoves ? Event::LoadGame : Event::LoadPuzzle);
  modified_ = false;
  Changed();
  return notes;
}

std::vector<Message> Session::LoadFile(const std::string& path, bool withMoves) {
  return LoadText(ReadWholeFile(path), withMoves);
}

void Session::LoadSamplePuzzle() { LoadText(kSamplePuzzle, true); }

std::string Session::PuzzleText(bool withMoves) const {
  return FormatPuzzleText(board_.ToPuzzle(), withMoves, history_.Entries(), clock_.Elapsed(),
                          helped_);
}

void Session::MarkUnsaved() {
  modified_ = true;
  Changed();
}

void Session::MarkSaved() {
  modified_ = false;
  Changed();
}

void Session::Save(const std::string& fileName, bool withMoves) {
  WriteFileReplacing(fileName, PuzzleText(withMoves));
  modified_ = false;
  Changed();
}

}  // namespace tmb
