#include "files/PuzzleText.h"

#include <limits>

#include "board/Board.h"
#include "board/Cell.h"
#include "platform/Errors.h"
#include "platform/LineReader.h"

namespace tmb {

const char* const kHelpedMark = "helped";

ScanResult ScanNumber(std::string_view text) {
  constexpr std::int64_t kCap = std::numeric_limits<std::int64_t>::max();
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t firstDigit = i;
  std::int64_t value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    const int digit = text[i] - '0';
    value = value > (kCap - digit) / 10 ? kCap : value * 10 + digit;
    ++i;
  }
  ScanResult result;
  result.value = value;
  const bool ranToEnd = i == text.size() && i > firstDigit;
  result.stop = ranToEnd ? 0 : i + 1;
  return result;
}

std::string_view DropFront(std::string_view text, std::size_t count) {
  return count >= text.size() ? std::string_view() : text.substr(count);
}

namespace {

// The length of the valid UTF-8 character at the start of text (not empty), or 0 when
// it does not start with one.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;  // the range of the byte after the lead
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string EscapedText(std::string_view text) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    std::size_t length = Utf8Length(text);
    if (length > 0) {
      out += text.substr(0, length);
    } else {
      const auto ch = static_cast<unsigned char>(text[0]);
      out += "\\x";
      out += kHex[ch >> 4];
      out += kHex[ch & 0xF];
      length = 1;
    }
    text.remove_prefix(length);
  }
  return out;
}

namespace {

bool IsClueDigit(char ch) { return ch >= '0' && ch <= '5'; }

// The number right-aligned in width columns, as "%*d" writes it.
std::string RightAligned(std::int64_t value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

std::string FirstBlank(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return std::string(text.substr(i));
}

// Whether the text holds digits after its leading blanks, that is a number ScanNumber
// reads from digits rather than the 0 of "no digits".
bool HasDigits(std::string_view text) {
  const std::string rest = FirstBlank(text);
  return !rest.empty() && rest[0] >= '0' && rest[0] <= '9';
}

// Whether the text begins, after blanks, with a minus sign and a digit.
bool IsNegative(std::string_view text) {
  const std::string rest = FirstBlank(text);
  return rest.size() >= 2 && rest[0] == '-' && rest[1] >= '0' && rest[1] <= '9';
}

// A line as written, quoted for a message: control characters shown as '?', bytes
// that are not UTF-8 as \xNN, and at most 40 bytes (cut before a character that
// would be split).
std::string Quoted(std::string_view line) {
  constexpr std::size_t kShown = 40;
  std::size_t size = line.size();
  if (size > kShown) {
    size = kShown;
    while (size > 0 && (static_cast<unsigned char>(line[size]) & 0xC0) == 0x80) --size;
  }
  std::string out;
  for (std::size_t i = 0; i < size; ++i) {
    const auto ch = static_cast<unsigned char>(line[i]);
    out += ch < 0x20 || ch == 0x7F ? '?' : line[i];
  }
  return "'" + EscapedText(out) + (size < line.size() ? "…'" : "'");
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(' ') == std::string::npos; }

}  // namespace

namespace {

// The text without a UTF-8 byte-order mark; raises LoadError for text in UTF-16.
std::string_view CheckedEncoding(std::string_view text) {
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  if (text.substr(0, 3) == kUtf8Mark) text.remove_prefix(3);
  if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF" ||
      (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0'))) {
    throw LoadError(1, MessageId::Utf16);
  }
  return text;
}

// The lines of a puzzle text with their numbers; a line past the last reads as empty.
class NumberedLines {
 public:
  explicit NumberedLines(std::string_view text) : reader_(text) {}
  bool Next(std::string_view& line) {
    ++number_;
    if (reader_.Next(line)) return true;
    line = {};
    return false;
  }
  // The number of the line last read, from 1.
  int Number() const { return number_; }

 private:
  LineReader reader_;
  int number_ = 0;
};

Puzzle ReadHeader(NumberedLines& lines) {
  std::string_view header;
  lines.Next(header);
  const std::int64_t rows = ScanNumber(header).value;
  const std::int64_t cols = ScanNumber(DropFront(header, 5)).value;
  if (rows < 1 || rows > kMaxSize || cols < 1 || cols > kMaxSize) {
    // Sizes are shown as read when they are numbers; anything else as it was written.
    const bool numbers =
        HasDigits(header) && HasDigits(DropFront(header, 5)) && rows <= 99999 && cols <= 99999;
    const std::string what =
        numbers ? std::to_string(rows) + " × " + std::to_string(cols) : Quoted(header);
    throw LoadError(1, Message(MessageId::BoardSize, {what}));
  }
  return Puzzle(static_cast<int>(rows), static_cast<int>(cols));
}

void ReadGrid(NumberedLines& lines, Puzzle& puzzle) {
  const auto cols = static_cast<std::size_t>(puzzle.cols);
  for (int r = 1; r <= puzzle.rows; ++r) {
    std::string_view line;
    const bool present = lines.Next(line);
    if (line.size() < cols) {
      throw LoadError(lines.Number(), present
                                          ? Message(MessageId::BoardRowShort, {cols, line.size()})
                                          : Message(MessageId::BoardRowMissing));
    }
    for (std::size_t c = 0; c < cols; ++c) {
      if (IsClueDigit(line[c])) {
        puzzle.At(r, static_cast<int>(c) + 1) = static_cast<std::uint8_t>(line[c] - '0');
      }
    }
  }
}

// Reads the moves header (count, seconds, the helped word) into parsed and returns the
// count.
std::uint64_t ReadMovesHeader(std::string_view head, int line, ParsedPuzzle& parsed) {
  const ScanResult count = ScanNumber(head);
  const std::string_view afterCount = DropFront(head, count.stop);
  if (IsNegative(head)) throw LoadError(line, Message(MessageId::MovesNegative, {Quoted(head)}));
  if (count.value > kMaxSavedMoves) {
    throw LoadError(line, Message(MessageId::MovesTooMany, {std::to_string(kMaxSavedMoves)}));
  }
  if (IsNegative(afterCount)) {
    throw LoadError(line, Message(MessageId::SecondsNegative, {Quoted(head)}));
  }
  const ScanResult seconds = ScanNumber(afterCount);
  if (seconds.value > kMaxSavedSeconds) {
    throw LoadError(line, Message(MessageId::SecondsTooMany, {std::to_string(kMaxSavedSeconds)}));
  }
  parsed.seconds = static_cast<std::int32_t>(seconds.value);
  const std::string_view rest = DropFront(afterCount, seconds.stop);
  parsed.helped = rest.substr(0, rest.find_first_of(" \t")) == kHelpedMark;
  return static_cast<std::uint64_t>(count.value);
}

// Notes about skipped moves: one by one up to a limit, the rest counted in one note
// per kind, so that a file full of bad lines gives a message that can still be read.
class SkipNotes {
 public:
  enum Kind { kNotWhite, kBadMark, kKinds };
  explicit SkipNotes(std::vector<Message>& notes) : notes_(notes) {}
  void Skip(int line, Kind kind) {
    static const MessageId kWhat[kKinds] = {MessageId::SkippedNotWhite, MessageId::SkippedBadMark};
    if (notes_.size() < kMaxNotes) {
      notes_.push_back(Message(MessageId::AtLine, {line, Message(kWhat[kind])}));
    } else {
      ++unnoted_[kind];
      lastUnnoted_[kind] = line;
    }
  }
  void Finish() {
    static const MessageId kWhat[kKinds] = {MessageId::MoreNotWhite, MessageId::MoreBadMark};
    for (int kind = 0; kind < kKinds; ++kind) {
      if (unnoted_[kind] == 0) continue;
      notes_.push_back(Message(kWhat[kind], {lastUnnoted_[kind], unnoted_[kind]}));
    }
  }

 private:
  static constexpr std::size_t kMaxNotes = 20;
  std::vector<Message>& notes_;
  std::uint64_t unnoted_[kKinds] = {};
  int lastUnnoted_[kKinds] = {};
};

// Reads up to wanted move lines; returns how many lines there were.
std::uint64_t ReadMoves(NumberedLines& lines, std::uint64_t wanted, ParsedPuzzle& parsed) {
  SkipNotes skips(parsed.warnings);
  std::uint64_t read = 0;
  for (std::string_view line; read < wanted && lines.Next(line); ++read) {
    const ScanResult row = ScanNumber(line);
    line = DropFront(line, row.stop);
    const ScanResult col = ScanNumber(line);
    const ScanResult mark = ScanNumber(DropFront(line, col.stop));
    const Puzzle& puzzle = parsed.puzzle;
    if (row.value < 1 || row.value > puzzle.rows || col.value < 1 || col.value > puzzle.cols ||
        !puzzle.IsWhite(static_cast<int>(row.value), static_cast<int>(col.value))) {
      skips.Skip(lines.Number(), SkipNotes::kNotWhite);
    } else if (mark.value > kMaxMarkValue) {
      skips.Skip(lines.Number(), SkipNotes::kBadMark);
    } else {
      parsed.moves.push_back(SavedMove{lines.Number(), static_cast<std::int16_t>(row.value),
                                       static_cast<std::int16_t>(col.value),
                                       ToMark(static_cast<std::uint8_t>(mark.value))});
    }
  }
  skips.Finish();
  return read;
}

// Lines after the announced moves would be lost at the next save: say so. Empty lines
// hold nothing to lose.
void NoteLinesAfterMoves(NumberedLines& lines, std::uint64_t wanted, ParsedPuzzle& parsed) {
  int firstExtra = 0;
  std::uint64_t extra = 0;
  for (std::string_view line; lines.Next(line);) {
    if (IsBlankLine(line)) continue;
    if (extra++ == 0) firstExtra = lines.Number();
  }
  if (extra > 0) {
    parsed.warnings.push_back(Message(
        MessageId::FromLine, {firstExtra, Message(MessageId::LinesNotRead, {wanted, extra})}));
  }
}

}  // namespace

ParsedPuzzle ParsePuzzleText(std::string_view text, bool withMoves) {
  NumberedLines lines(CheckedEncoding(text));
  ParsedPuzzle parsed;
  parsed.puzzle = ReadHeader(lines);
  ReadGrid(lines, parsed.puzzle);
  std::string_view head;
  if (!withMoves || !lines.Next(head)) return parsed;
  parsed.hasMoves = true;
  const std::uint64_t wanted = ReadMovesHeader(head, lines.Number(), parsed);
  const std::uint64_t read = ReadMoves(lines, wanted, parsed);
  if (read < wanted) {
    parsed.warnings.push_back(Message(
        MessageId::FromLine, {lines.Number(), Message(MessageId::MovesMissing, {wanted - read})}));
    return parsed;
  }
  NoteLinesAfterMoves(lines, wanted, parsed);
  return parsed;
}

std::string FormatPuzzleText(const Puzzle& puzzle, bool withMoves,
                             std::span<const MoveRecord> moves, std::int32_t seconds, bool helped) {
  std::string out = RightAligned(puzzle.rows, 4) + RightAligned(puzzle.cols, 4) + "\r\n";
  out.reserve(out.size() + static_cast<std::size_t>(puzzle.rows) * (puzzle.cols + 2) +
              (withMoves ? moves.size() * 14 + 16 : 0));
  for (int r = 1; r <= puzzle.rows; ++r) {
    for (int c = 1; c <= puzzle.cols; ++c) {
      const std::uint8_t cell = puzzle.At(r, c);
      out += cell == kWhiteCell ? '.' : static_cast<char>('0' + (cell < kNoClue ? cell : kNoClue));
    }
    out += "\r\n";
  }
  if (withMoves) {
    out += RightAligned(static_cast<std::int64_t>(moves.size()), 4) + " " + std::to_string(seconds);
    if (helped) out += std::string(" ") + kHelpedMark;
    out += "\r\n";
    for (const MoveRecord& move : moves) {
      out += RightAligned(move.row, 4);
      out += RightAligned(move.col, 4);
      out += RightAligned(MarkCode(move.newMark), 4);
      out += "\r\n";
    }
  }
  return out;
}

}  // namespace tmb
