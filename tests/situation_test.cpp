// The session's state machine: every transition, and which commands each situation
// allows.
#include "play/Situation.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace tmb {

// For the messages of failed checks.
void PrintTo(const Situation& s, std::ostream* os) {
  *os << "{phase " << static_cast<int>(s.phase) << ", mode " << static_cast<int>(s.mode)
      << ", undo " << s.canUndo << "}";
}

namespace {

using enum Command;

// Every event from a situation where what it keeps shows: a phase, a mode and an Undo
// offer it does not set itself.
TEST(Situation, EveryTransition) {
  const Situation paused{Phase::Paused, kIdle, true};
  const Situation running{Phase::Running, kPlaying, true};
  const Situation editing{Phase::Editing, kEditing, false};
  const struct {
    const char* name;
    Situation from;
    Event event;
    bool movesLeft;
    Situation to;
  } cases[] = {
      {"ChooseEditing", running, Event::ChooseEditing, true, {Phase::Editing, kEditing, false}},
      {"ChoosePlaying", editing, Event::ChoosePlaying, true, {Phase::PlayPanel, kIdle, false}},
      {"Start", paused, Event::Start, true, {Phase::Running, kPlaying, false}},
      {"Pause", running, Event::Pause, true, {Phase::Paused, kIdle, false}},
      {"ContinueWithMoves", paused, Event::Continue, true, {Phase::Running, kPlaying, true}},
      {"ContinueWithout", paused, Event::Continue, false, {Phase::Running, kPlaying, false}},
      {"MoveKeepsPhaseAndMode", editing, Event::Move, true, {Phase::Editing, kEditing, true}},
      {"UndoWithMovesLeft", running, Event::Undo, true, {Phase::Running, kPlaying, true}},
      {"UndoOfTheLastMove", running, Event::Undo, false, {Phase::Running, kPlaying, false}},
      {"LoadGameWithMoves", editing, Event::LoadGame, true, {Phase::GameLoaded, kEditing, true}},
      {"LoadGameWithout", paused, Event::LoadGame, false, {Phase::GameLoaded, kIdle, false}},
      {"LoadPuzzle", running, Event::LoadPuzzle, false, {Phase::Running, kPlaying, false}},
      {"LoadPuzzleEndsAPausedGame",
       paused,
       Event::LoadPuzzle,
       false,
       {Phase::PlayPanel, kIdle, false}},
      {"NewPuzzleEndsAPausedGame",
       paused,
       Event::NewPuzzle,
       false,
       {Phase::PlayPanel, kIdle, false}},
      {"NewPuzzleWhileEditing",
       editing,
       Event::NewPuzzle,
       false,
       {Phase::Editing, kEditing, false}},
      {"Solved", running, Event::Solved, true, {Phase::Solved, kIdle, false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Next(c.from, c.event, c.movesLeft), c.to) << c.name;
  }
}

// The panels' buttons each phase enables, with and without Undo on offer, as bits in
// the order of Command (OpenPuzzle = bit 0 ... OpenGame = bit 8).
TEST(Situation, PanelButtonsFollowThePhase) {
  const struct {
    Phase phase;
    std::uint16_t mask;
  } cases[] = {{Phase::StartUp, 267},   {Phase::GameLoaded, 331}, {Phase::Editing, 7},
               {Phase::PlayPanel, 392}, {Phase::Running, 32},     {Phase::Paused, 459},
               {Phase::Solved, 395}};
  for (const auto& c : cases) {
    for (const bool canUndo : {false, true}) {
      for (const Mode mode : {kIdle, kEditing, kPlaying}) {
        std::uint16_t mask = 0;
        for (int i = 0; i <= static_cast<int>(OpenGame); ++i) {
          if (WhyNot({c.phase, mode, canUndo}, {}, static_cast<Command>(i)) == Refusal::None) {
            mask |= 1u << i;
          }
        }
        EXPECT_EQ(mask, canUndo ? c.mask | 16 : c.mask) << static_cast<int>(c.phase);
      }
    }
  }
}

// The solver's commands and the board's: why each is refused, in the order asked.
TEST(Situation, SolverAndBoardCommands) {
  const Situation editing{Phase::Editing, kEditing, false};
  const Situation running{Phase::Running, kPlaying, false};
  const Situation paused{Phase::Paused, kIdle, false};
  const Circumstances clock{true, false, false}, clockAndRedo{true, true, false};
  const Circumstances stopped{}, busy{true, true, true};
  // A board on the window, as after the start; busy with the solver too.
  const Circumstances loaded{false, false, false, true}, runningLoaded{true, false, false, true};
  const Circumstances loadedBusy{false, false, true, true};
  const struct {
    Situation now;
    Circumstances around;
    Command command;
    Refusal why;
  } cases[] = {
      {editing, stopped, CheckPuzzle, Refusal::None},
      {editing, busy, Generate, Refusal::Busy},
      {running, clock, CheckPuzzle, Refusal::NotEditing},
      {paused, stopped, Generate, Refusal::NotEditing},
      {running, clock, Hint, Refusal::None},
      {running, busy, ShowSolution, Refusal::Busy},
      {running, stopped, Hint, Refusal::NotPlaying},  // a load stopped the clock
      {paused, clock, ShowSolution, Refusal::NotPlaying},
      {editing, busy, Hint, Refusal::NotPlaying},  // not playing before busy
      {running, clockAndRedo, Redo, Refusal::None},
      {running, busy, Redo, Refusal::None},  // redo needs no solver
      {running, clock, Redo, Refusal::NothingToRedo},
      {paused, clockAndRedo, Redo, Refusal::NotPlaying},
      {running, stopped, Undo, Refusal::NothingToUndo},
      {running, stopped, PlaceMark, Refusal::None},
      {paused, clock, PlaceMark, Refusal::NotPlaying},
      {editing, stopped, SetClue, Refusal::None},
      {running, clock, SetClue, Refusal::NotEditing},
      {running, clock, Start, Refusal::ClockRunning},
      {running, clock, OpenGame, Refusal::ClockRunning},
      {running, clock, SaveGame, Refusal::ClockRunning},
      {paused, stopped, Pause, Refusal::NotInThisPhase},
      // Print and Export take the board in any phase, a game in progress too.
      {editing, loaded, Print, Refusal::None},
      {running, runningLoaded, Export, Refusal::None},
      {paused, loaded, Print, Refusal::None},
      {Situation{}, loaded, Export, Refusal::None},
      {editing, loadedBusy, Export, Refusal::Busy},
      {running, Circumstances{true, false, true, true}, Print, Refusal::Busy},
      {Situation{}, stopped, Print, Refusal::NotInThisPhase},  // no board yet
      // The author's commands: editing only, not while the solver works.
      {editing, stopped, TakeSuggestion, Refusal::None},
      {editing, busy, RemoveSpareClues, Refusal::Busy},
      {paused, stopped, TakeSuggestion, Refusal::NotEditing},
      {running, clock, RemoveSpareClues, Refusal::NotEditing},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WhyNot(c.now, c.around, c.command), c.why)
        << ::testing::PrintToString(c.now) << " command " << static_cast<int>(c.command);
  }
}

// The session answers from its own state: the clock, the history and the solver's work.
TEST(Situation, SessionAnswersFromItsState) {
  test::Watched w;
  Session& game = w.session;
  game.LoadSamplePuzzle();
  EXPECT_EQ(game.WhyNot(Hint), Refusal::NotPlaying);
  game.Start();
  EXPECT_TRUE(game.Allowed(Hint));
  game.SetWorking(true);
  EXPECT_EQ(game.WhyNot(Hint), Refusal::Busy);
  game.SetWorking(false);
  ASSERT_TRUE(game.ApplyMove(2, 4, Mark::FuchiLT));
  EXPECT_TRUE(game.Allowed(Undo));
  EXPECT_FALSE(game.Allowed(Redo));
  game.Undo();
  EXPECT_EQ(game.WhyNot(Undo), Refusal::NothingToUndo);
  EXPECT_TRUE(game.Allowed(Redo));
  game.Redo();
  EXPECT_EQ(game.history().Count(), 1);
  game.Pause();
  EXPECT_EQ(game.WhyNot(Redo), Refusal::NotPlaying);
}

}  // namespace
}  // namespace tmb
