#include "solver/Hint.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "board/Cell.h"
#include "solver/Engine.h"
#include "solver/Reasoner.h"
#include "solver/Solver.h"

namespace tmb::solver {

namespace {

const char* const kStateNames[5] = {"nothing", "a left-top triangle", "a right-bottom triangle",
                                    "a left-bottom triangle", "a right-top triangle"};

std::string At(int r, int c) { return std::to_string(r) + " " + std::to_string(c); }

// Words for what a deduction looked at, on an engine over the whole board.
class Describer {
 public:
  explicit Describer(const Engine& e) : e_(e) {}

  // The grid point whose upper-left cell is v, by a corner of a cell of the board.
  std::string Point(int v) const {
    const int r = e_.RowOf(v), c = e_.ColOf(v);
    const int rows = e_.rows(), cols = e_.cols();
    if (r + 1 <= rows && c + 1 <= cols) return "the top-left corner of " + At(r + 1, c + 1);
    if (r + 1 <= rows && c >= 1) return "the top-right corner of " + At(r + 1, c);
    if (r >= 1 && c + 1 <= cols) return "the bottom-left corner of " + At(r, c + 1);
    return "the bottom-right corner of " + At(r, c);
  }

  std::string Clue(int b) const {
    return "clue " + std::to_string(std::countr_zero(unsigned(e_.counts(b)))) + " at " +
           At(e_.RowOf(b), e_.ColOf(b));
  }

  std::string Place(int index, bool clue) const { return clue ? Clue(index) : Point(index); }

  // What the deduction found, after the technique's name.
  std::string Detail(const Deduction& d) const {
    switch (d.technique) {
      case Technique::ClueCount:
        return Clue(d.first) + " has only these cells left";
      case Technique::GridPoint:
        return Point(d.first) + " leaves only this";
      case Technique::Pair:
        return Place(d.first, d.firstIsClue) + " and " + Place(d.second, d.secondIsClue) +
               " together leave only this";
      case Technique::SmallArea:
        return std::string(kStateNames[d.state]) + " at " +
               At(e_.RowOf(d.first), e_.ColOf(d.first)) + " would leave the cells round it no way";
      case Technique::WhatIf:
        return std::string(kStateNames[d.state]) + " at " +
               At(e_.RowOf(d.first), e_.ColOf(d.first)) +
               " leads to a contradiction within three cells";
    }
    return {};
  }

  // Where, in short, for a deduction that had to come first.
  std::string Where(const Deduction& d) const {
    if (d.technique == Technique::SmallArea || d.technique == Technique::WhatIf) {
      return At(e_.RowOf(d.first), e_.ColOf(d.first));
    }
    return Place(d.first, d.firstIsClue);
  }

 private:
  const Engine& e_;
};

// Whether something holds, does not, or the time ran out before it was known.
enum class Answer { No, Yes, Late };

// One search for a hint, in the order its steps are tried: the solutions are
// counted, then marks no solution shares are looked for, then missing triangles that
// the techniques settle, and last missing triangles that only a search finds.
class HintSearch {
 public:
  HintSearch(const Board& board, std::chrono::steady_clock::time_point deadline,
             const std::atomic<bool>* cancel)
      : board_(board),
        puzzle_(board.ToPuzzle()),
        deadline_(deadline),
        cancel_(cancel),
        engine_(puzzle_.rows, puzzle_.cols),
        offered_(puzzle_.cells.size(), 0) {}

  Hint Run() {
    if (std::optional<Hint> hint = CountSolutions()) return *hint;
    if (std::optional<Hint> hint = FirstWrongMark()) return *hint;
    if (std::optional<Hint> hint = FirstByTechniques()) return *hint;
    return FirstBySearch();
  }

 private:
  static Hint Made(HintKind kind, int r = 0, int c = 0, std::uint8_t mark = 0,
                   std::string reason = {}) {
    Hint hint;
    hint.kind = kind;
    hint.row = r;
    hint.col = c;
    hint.mark = mark;
    hint.reason = std::move(reason);
    return hint;
  }

  std::size_t Slot(int r, int c) const {
    return static_cast<std::size_t>((r - 1) * puzzle_.cols + (c - 1));
  }

  // No hint without a solution or a count in time. With one solution every question
  // is answered by it; with several, the solutions met so far answer what they can,
  // and a search restricted at one cell the rest.
  std::optional<Hint> CountSolutions() {
    SolveOptions options;
    options.limit = 2;
    options.deadline = deadline_;
    options.cancel = cancel_;
    SolveResult base = Solve(puzzle_, options);
    if (base.count() == Count::Unknown) return Made(HintKind::Unknown);
    if (base.count() == Count::None) return Made(HintKind::NoSolution);
    unique_ = base.count() == Count::Unique;
    known_ = std::move(base.solutions);
    return std::nullopt;
  }

  bool AnyHas(std::size_t k, std::uint8_t mark) const {
    return std::any_of(known_.begin(), known_.end(),
                       [&](const Solution& s) { return s[k] == mark; });
  }

  bool AllHave(std::size_t k, std::uint8_t mark) const {
    return std::all_of(known_.begin(), known_.end(),
                       [&](const Solution& s) { return s[k] == mark; });
  }

  // Whether a solution holds one of the allowed marks in cell k; one found is kept.
  Answer FindWith(std::size_t k, Domain allowed) {
    SolveOptions ask;
    ask.limit = 1;
    ask.deadline = deadline_;
    ask.cancel = cancel_;
    ask.allowed.assign(puzzle_.cells.size(), kWhiteBits);
    ask.allowed[k] = allowed;
    SolveResult found = Solve(puzzle_, ask);
    if (found.count() == Count::Unknown) return Answer::Late;
    if (found.solutions.empty()) return Answer::No;
    known_.push_back(std::move(found.solutions[0]));
    return Answer::Yes;
  }

  // Whether every solution has triangle t in cell k.
  Answer EveryHas(std::size_t k, std::uint8_t t) {
    if (!AllHave(k, t)) return Answer::No;
    if (unique_) return Answer::Yes;
    switch (FindWith(k, static_cast<Domain>(kWhiteBits & ~(1 << t)))) {
      case Answer::No:
        return Answer::Yes;
      case Answer::Yes:
        return Answer::No;
      case Answer::Late:
        break;
    }
    return Answer::Late;
  }

  // The first mark, row by row, that no solution shares. A dot says the cell holds no
  // triangle.
  std::optional<Hint> FirstWrongMark() {
    for (int r = 1; r <= puzzle_.rows; ++r) {
      for (int c = 1; c <= puzzle_.cols; ++c) {
        const Cell& cell = board_.At(r, c);
        if (cell.kind != kWhite || cell.mark == Mark::Empty || !IsPlayerMark(cell.mark)) continue;
        const std::uint8_t want =
            cell.mark == Mark::Dot ? std::uint8_t{Empty} : MarkCode(cell.mark);
        const std::size_t k = Slot(r, c);
        if (AnyHas(k, want)) continue;
        const Answer found = unique_ ? Answer::No : FindWith(k, static_cast<Domain>(1 << want));
        if (found == Answer::Late) return Made(HintKind::Unknown);
        if (found == Answer::No) {
          return Made(HintKind::Wrong, r, c, 0,
                      cell.mark == Mark::Dot ? "every solution has a triangle here"
                                             : "no solution has this triangle here");
        }
      }
    }
    return std::nullopt;
  }

  // The board's clues and marks on the engine.
  void LoadBoard() {
    for (int r = 1; r <= puzzle_.rows; ++r) {
      for (int c = 1; c <= puzzle_.cols; ++c) {
        const std::uint8_t p = puzzle_.At(r, c);
        const std::uint8_t mark = MarkCode(board_.At(r, c).mark);
        if (p != kWhiteCell) {
          engine_.SetBlack(r, c, p);
        } else if (IsTriangle(mark)) {
          engine_.Restrict(r, c, static_cast<Domain>(1 << mark));
        } else if (mark == Dot) {
          engine_.Restrict(r, c, kEmptyBit);
        }
      }
    }
    engine_.QueueAll();
  }

  // The techniques, easiest first, from the board's clues and marks: after each of
  // their stages, the missing triangles it settled, row by row.
  std::optional<Hint> FirstByTechniques() {
    LoadBoard();
    lastBy_.assign(static_cast<std::size_t>((puzzle_.rows + 2) * (puzzle_.cols + 2)), -1);
    Reasoner::Observer observer;
    observer.onDeduction = [this](const Deduction& d) { Record(d); };
    observer.onStage = [this] { return !OfferSettled(); };
    Reasoner reasoner(engine_);
    reasoner.SetDeadline(deadline_, cancel_);
    const Progress progress = reasoner.Run(kTopLevel, observer);
    if (late_ || reasoner.late()) return Made(HintKind::Unknown);
    if (progress == Progress::Stopped) return found_;
    return std::nullopt;
  }

  // Keeps the deduction, which deduction last changed each cell, and the hardest so
  // far: the latest of the highest level.
  void Record(const Deduction& d) {
    const int index = static_cast<int>(deductions_.size());
    deductions_.push_back(d);
    for (std::size_t i = d.from; i < d.to; ++i) {
      lastBy_[static_cast<std::size_t>(engine_.trail()[i].first)] = index;
    }
    const int level = InfoOf(d.technique).level;
    if (hardest_ < 0 || level >= LevelOf(deductions_[static_cast<std::size_t>(hardest_)])) {
      hardest_ = index;
    }
  }

  static int LevelOf(const Deduction& d) { return InfoOf(d.technique).level; }

  // After a stage: the first missing triangle, row by row, that the techniques
  // settled and every solution has. True when the search ends here, with found_ set
  // or out of time.
  bool OfferSettled() {
    for (int r = 1; r <= puzzle_.rows; ++r) {
      for (int c = 1; c <= puzzle_.cols; ++c) {
        const Domain d = engine_.domain(engine_.Index(r, c));
        const std::size_t k = Slot(r, c);
        if (!(d & kTriangleBits) || (d & (d - 1)) || offered_[k]) continue;
        const auto t = static_cast<std::uint8_t>(std::countr_zero(unsigned(d)));
        if (MarkCode(board_.At(r, c).mark) == t) continue;
        offered_[k] = 1;
        const Answer every = EveryHas(k, t);
        if (every == Answer::Late) {
          late_ = true;
          return true;
        }
        if (every == Answer::No) continue;
        found_ = Settled(r, c, t);
        return true;
      }
    }
    return false;
  }

  // The hint for triangle t at (r, c), settled by the deduction that last changed the
  // cell: named with what it looked at, and after the hardest one used on the way
  // when that was harder.
  Hint Settled(int r, int c, std::uint8_t t) const {
    const Deduction& why = deductions_[static_cast<std::size_t>(
        lastBy_[static_cast<std::size_t>(engine_.Index(r, c))])];
    const Deduction& hardest = deductions_[static_cast<std::size_t>(hardest_)];
    const Describer describe(engine_);
    std::string reason = std::string(InfoOf(why.technique).name) + ": " + describe.Detail(why);
    const bool harder = LevelOf(hardest) > LevelOf(why);
    if (harder) {
      reason += ", after " + std::string(InfoOf(hardest.technique).name) + " at " +
                describe.Where(hardest);
    }
    Hint hint = Made(HintKind::Move, r, c, t, std::move(reason));
    hint.technique = why.technique;
    hint.hardest = harder ? hardest.technique : why.technique;
    return hint;
  }

  // What the techniques do not reach: the first missing triangle, row by row, that
  // every solution has.
  Hint FirstBySearch() {
    for (int r = 1; r <= puzzle_.rows; ++r) {
      for (int c = 1; c <= puzzle_.cols; ++c) {
        const std::size_t k = Slot(r, c);
        const std::uint8_t t = known_[0][k];
        if (!IsTriangle(t) || MarkCode(board_.At(r, c).mark) == t || offered_[k]) continue;
        const Answer every = EveryHas(k, t);
        if (every == Answer::Late) return Made(HintKind::Unknown);
        if (every == Answer::Yes) {
          return Made(HintKind::Move, r, c, t,
                      "needs search: every solution has it, but no technique reaches it yet");
        }
      }
    }
    return Made(HintKind::None);
  }

  const Board& board_;
  const Puzzle puzzle_;
  const std::chrono::steady_clock::time_point deadline_;
  const std::atomic<bool>* const cancel_;
  bool unique_ = false;
  std::vector<Solution> known_;  // solutions met so far: at least one after the count
  Engine engine_;
  std::vector<Deduction> deductions_;
  std::vector<int> lastBy_;            // per engine cell, the deduction that last changed it
  int hardest_ = -1;                   // the latest deduction of the highest level so far
  std::vector<std::uint8_t> offered_;  // per cell, a triangle already looked at
  std::optional<Hint> found_;
  bool late_ = false;
};

}  // namespace

Hint FindHint(const Board& board, std::chrono::steady_clock::time_point deadline,
              const std::atomic<bool>* cancel) {
  return HintSearch(board, deadline, cancel).Run();
}

}  // namespace tmb::solver
