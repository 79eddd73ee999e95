/*
 * Turns a solver verdict or a hint into a message identifier with its numbers and, for a wrong
 * mark or a move, its English reason. A hint for a puzzle without a solution goes through the
 * verdict overload, so both give the same message.
 */
#include "solver/Messages.h"

namespace tmb::solver {

Message MessageOf(const SolveVerdict& verdict, Purpose purpose) {
  const bool play = purpose == Purpose::Play;
  switch (verdict.count) {
    case Count::Unique:
      return {MessageId::Unique, {}, {}};
    case Count::Multiple:
      return {play ? MessageId::SeveralToPlay : MessageId::Several, {}, {}};
    case Count::None:
      if (play) return {MessageId::NoSolutionToPlay, {}, {}};
      // An unset clueSet and a set 0 mean different things, so the optional is tested before its
      // value: unset gives NoSolution, 0 gives NoSolutionLayout, 3 gives NoSolutionClues with {3}.
      if (!verdict.clueSet) return {MessageId::NoSolution, {}, {}};
      if (*verdict.clueSet == 0) return {MessageId::NoSolutionLayout, {}, {}};
      return {MessageId::NoSolutionClues, {*verdict.clueSet}, {}};
    case Count::Unknown:
      break;
  }
  return {MessageId::Undecided, {}, {}};
}

Message MessageOf(const Hint& hint) {
  const auto number = [](const std::optional<Technique>& t) {
    return t ? static_cast<int>(*t) : -1;
  };
  switch (hint.kind) {
    case HintKind::Wrong:
      return {MessageId::WrongMark, {hint.row, hint.col}, hint.reason};
    case HintKind::Move:
      return {MessageId::Move,
              {hint.row, hint.col, hint.mark, number(hint.technique), number(hint.hardest)},
              hint.reason};
    case HintKind::None:
      return {MessageId::NothingToHint, {}, {}};
    case HintKind::NoSolution:
      return MessageOf(SolveVerdict{Count::None, {}}, Purpose::Play);
    case HintKind::Unknown:
      break;
  }
  return {MessageId::Undecided, {}, {}};
}

}  // namespace tmb::solver
