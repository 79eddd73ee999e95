#include "play/Situation.h"

#include <array>
#include <optional>

namespace tmb {

using enum Command;

namespace {

// What an event does to the Undo offer.
enum class UndoOffer : std::uint8_t { Keep, Off, On, IfMoves };

// One line of the transition table: the phase and mode the event leads to (none:
// they stay as they are) and what it does to the Undo offer.
struct Step {
  Event event;
  std::optional<Phase> phase;
  std::optional<Mode> mode;
  UndoOffer undo;
};

// The transition table, one line per event in the order of Event.
constexpr std::array<Step, 11> kSteps = {{
    {Event::ChooseEditing, Phase::Editing, kEditing, UndoOffer::Off},
    {Event::ChoosePlaying, Phase::PlayPanel, kIdle, UndoOffer::Off},
    {Event::Start, Phase::Running, kPlaying, UndoOffer::Off},
    {Event::Pause, Phase::Paused, kIdle, UndoOffer::Off},
    {Event::Continue, Phase::Running, kPlaying, UndoOffer::IfMoves},
    {Event::Move, std::nullopt, std::nullopt, UndoOffer::On},
    {Event::Undo, std::nullopt, std::nullopt, UndoOffer::IfMoves},
    {Event::LoadGame, Phase::GameLoaded, std::nullopt, UndoOffer::IfMoves},
    {Event::LoadPuzzle, std::nullopt, std::nullopt, UndoOffer::Off},
    {Event::NewPuzzle, std::nullopt, std::nullopt, UndoOffer::Off},
    {Event::Solved, Phase::Solved, kIdle, UndoOffer::Off},
}};

constexpr std::uint32_t Bit(Command c) { return 1u << static_cast<unsigned>(c); }

template <typename... Commands>
constexpr std::uint32_t Set(Commands... commands) {
  return (Bit(commands) | ...);
}

// The panels' commands (Undo aside, which follows the offer) each phase allows.
constexpr std::array<std::uint32_t, 7> kPanelCommands = {
    /* StartUp    */ Set(OpenPuzzle, NewPuzzle, Start, OpenGame),
    /* GameLoaded */ Set(OpenPuzzle, NewPuzzle, Start, Continue, OpenGame),
    /* Editing    */ Set(OpenPuzzle, NewPuzzle, SavePuzzle),
    /* PlayPanel  */ Set(Start, SaveGame, OpenGame),
    /* Running    */ Set(Pause),
    /* Paused     */ Set(OpenPuzzle, NewPuzzle, Start, Continue, SaveGame, OpenGame),
    /* Solved     */ Set(OpenPuzzle, NewPuzzle, Start, SaveGame, OpenGame),
};

constexpr bool TableInEventOrder() {
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    if (static_cast<std::size_t>(kSteps[i].event) != i) return false;
  }
  return true;
}
static_assert(TableInEventOrder());

}  // namespace

Situation Next(const Situation& now, Event event, bool movesLeft) {
  const Step& step = kSteps.at(static_cast<std::size_t>(event));
  Situation next = now;
  next.phase = step.phase.value_or(now.phase);
  next.mode = step.mode.value_or(now.mode);
  // A puzzle put on the board without moves ends the paused game: Continue would run
  // the clock of a game that is no longer there. Start begins the new one.
  if ((event == Event::LoadPuzzle || event == Event::NewPuzzle) && now.phase == Phase::Paused) {
    next.phase = Phase::PlayPanel;
  }
  switch (step.undo) {
    case UndoOffer::Keep:
      break;
    case UndoOffer::Off:
      next.canUndo = false;
      break;
    case UndoOffer::On:
      next.canUndo = true;
      break;
    case UndoOffer::IfMoves:
      next.canUndo = movesLeft;
      break;
  }
  return next;
}

Refusal WhyNot(const Situation& now, const Circumstances& around, Command command) {
  const bool playing = now.mode == kPlaying;
  switch (command) {
    case Undo:
      return now.canUndo ? Refusal::None : Refusal::NothingToUndo;
    case Redo:
      if (!playing) return Refusal::NotPlaying;
      return around.canRedo ? Refusal::None : Refusal::NothingToRedo;
    case CheckPuzzle:
    case Generate:
    case TakeSuggestion:
    case RemoveSpareClues:
      if (now.phase != Phase::Editing) return Refusal::NotEditing;
      return around.working ? Refusal::Busy : Refusal::None;
    case Hint:
    case ShowSolution:
      if (!playing || !around.clockRunning) return Refusal::NotPlaying;
      return around.working ? Refusal::Busy : Refusal::None;
    case Print:
    case Export:
      // The board as it stands, in any phase; a game in progress too.
      if (!around.boardLoaded) return Refusal::NotInThisPhase;
      return around.working ? Refusal::Busy : Refusal::None;
    case PlaceMark:
      return playing ? Refusal::None : Refusal::NotPlaying;
    case SetClue:
      return now.mode == kEditing ? Refusal::None : Refusal::NotEditing;
    default:
      if (kPanelCommands.at(static_cast<std::size_t>(now.phase)) & Bit(command)) {
        return Refusal::None;
      }
      return now.phase == Phase::Running ? Refusal::ClockRunning : Refusal::NotInThisPhase;
  }
}

MessageId ReasonOf(Refusal refusal) {
  switch (refusal) {
    case Refusal::NotPlaying:
      return MessageId::OnlyPlaying;
    case Refusal::NotEditing:
      return MessageId::OnlyEditing;
    case Refusal::NothingToUndo:
      return MessageId::NothingToUndo;
    case Refusal::NothingToRedo:
      return MessageId::NothingToRedo;
    case Refusal::Busy:
      return MessageId::SolverBusy;
    case Refusal::ClockRunning:
      return MessageId::ClockRunning;
    case Refusal::None:
    case Refusal::NotInThisPhase:
      break;
  }
  return MessageId::NotNow;
}

}  // namespace tmb
