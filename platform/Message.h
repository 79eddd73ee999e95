#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

namespace tmb {

// Everything the core tells the user, as an identifier with its arguments: the
// catalogue (platform/MessageCatalogue.h) holds the words in each language, the
// window and the command-line tool put them together in theirs. The arguments are
// listed with each identifier, in the order of the placeholders %1, %2, ...
enum class MessageId {
  // Errors of computation.
  RangeCheck,
  Overflow,
  ZeroDivide,
  InvalidOperation,
  NotAnInteger,  // text as written
  // Files. The reasons first; SystemReason is the system's own words (errno).
  SystemReason,          // text
  IsFolder,              //
  NotRegularFile,        //
  ReadOnly,              //
  TooManyLinks,          //
  NoSuchFile,            // the common reasons of the system, in both languages
  PermissionDenied,      //
  NoSpace,               //
  ReadOnlyFileSystem,    //
  NoFileName,            //
  CannotOpen,            // path, reason
  CannotRead,            // path, reason
  CannotCreate,          // path, reason
  CannotWrite,           // path, reason
  CannotCreateInFolder,  // folder, reason
  FileTooLarge,          // path, its size, the limit (bytes)
  FileGrewTooLarge,      // path, the limit (bytes)
  // Puzzle and game text.
  AtLine,           // line, message
  FromLine,         // line, message: the line and those after it
  Utf16,            //
  BoardSize,        // the size as read ("0 × 300") or the line quoted
  BoardRowShort,    // characters needed, characters found
  BoardRowMissing,  //
  MovesNegative,    // the line quoted
  MovesTooMany,     // the limit
  SecondsNegative,  // the line quoted
  SecondsTooMany,   // the limit
  SkippedNotWhite,  //
  SkippedBadMark,   //
  MoreNotWhite,     // last line, count
  MoreBadMark,      // last line, count
  LinesNotRead,     // moves announced, lines not read
  MovesMissing,     // count
  MovesFull,        //
  // Best times.
  RecordsUnusable,   // message
  RecordsNotStored,  // message
  RecordsLine,       // file, line, message
  RecordsRepeated,   // file, the lines ("1, 2")
  NameHasLineBreak,  //
  NameEndsInBlank,   // the name as written
  // The game.
  Wrong,            //
  Solved,           //
  SolvedHelped,     //
  RestartQuestion,  //
  Clock,            // minutes, seconds (each padded as shown: "%4d", "%2d")
  MovesDropped,     // count: moves an edit of the puzzle took out of the game
  // Drawing and printing.
  CannotMakeImage,  //
  CannotMakePdf,    //
  CannotMakeSvg,    //
  NoApplication,    // text drawn before the application was set up
  // A recovery copy that can't be read.
  RecoveryCut,      //
  RecoveryNotCopy,  //
  RecoveryNoMode,   //
  // The solver's verdicts where a command needs exactly one solution.
  NoSolution,        //
  SeveralSolutions,  //
  NotSolvedInTime,   // seconds
  NoAnswerToDraw,    // the verdict, its word (none, multiple, unknown)
  // Why a command or a move can't be made now (the web page says these where the
  // window greys out its controls).
  NotNow,         //
  NothingToUndo,  //
  NothingToRedo,  //
  OnlyEditing,    //
  OnlyPlaying,    //
  SolverBusy,     //
  ClockRunning,   // a panel's command while the clock runs: Pause first
  NotWhiteCell,   // row, column
  NotAMark,       // the mark's code
  MoveRefused,    //
  // A share link that can't be read.
  LinkBad,        //
  LinkVersion,    // the version as written
  LinkDamaged,    //
  InternalError,  // what went wrong, in English: a fault of the program
};

// The last identifier, for walking them all.
inline constexpr MessageId kLastMessageId = MessageId::InternalError;

struct Message;

// One argument: a text shown as it is (a number, a file name, a text quoted from a
// file) or a message of its own (a reason).
struct Argument {
  // Implicit, so that arguments are listed as they are: {path, 12, Message(...)}.
  Argument(std::string words);  // NOLINT(google-explicit-constructor)
  Argument(const char* words);  // NOLINT(google-explicit-constructor)
  // Any integer type, so that a count (size_t, which is 32 bits wide on some targets)
  // is as welcome as an int.
  template <std::integral Number>
  Argument(Number number)  // NOLINT(google-explicit-constructor)
      : text(std::to_string(number)) {}
  Argument(Message message);  // NOLINT(google-explicit-constructor)

  std::string text;
  std::vector<Message> message;  // one message, or none for a text
};

struct Message {
  MessageId id = MessageId::RangeCheck;
  std::vector<Argument> args;

  Message() = default;
  Message(MessageId which, std::vector<Argument> with = {})  // NOLINT(google-explicit-constructor)
      : id(which), args(std::move(with)) {}
  bool operator==(const Message&) const = default;
};

inline bool operator==(const Argument& a, const Argument& b) {
  return a.text == b.text && a.message == b.message;
}

// Defined here, where Message is complete.
inline Argument::Argument(std::string words) : text(std::move(words)) {}
inline Argument::Argument(const char* words) : text(words) {}
inline Argument::Argument(Message m) { message.push_back(std::move(m)); }

}  // namespace tmb
