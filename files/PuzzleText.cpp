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

// A line as written, quoted for a message: control characters shown as '?', and at
// most 40 bytes (cut before a character that would be split).
std::string Quoted(std::string_view line) {
  constexpr std::size_t kShown = 40;
  std::size_t size = line.size();
  if (size > kShown) {
    size = kShown;
    while (size > 0 && (static_cast<unsigned char>(line[size]) & 0xC0) == 0x80) --size;
  }
  std::string out = "'";
  for (std::size_t i = 0; i < size; ++i) {
    const auto ch = static_cast<unsigned char>(line[i]);
    out += ch < 0x20 || ch == 0x7F ? '?' : line[i];
  }
  out += size < line.size() ? "…'" : "'";
  return out;
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(' ') == std::string::npos; }

// Skipped moves are noted one by one up to this many; the rest are counted in one note,
// so that a file full of bad lines gives a message that can still be read.
constexpr std::size_t kMaxMoveNotes = 20;

}  // namespace

ParsedPuzzle ParsePuzzleText(std::string_view text, bool withMoves) {
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  if (text.substr(0, 3) == kUtf8Mark) text.remove_prefix(3);
  if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF" ||
      (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0'))) {
    throw LoadError(1, "UTF-16 で書かれたファイルには対応していません");
  }

  ParsedPuzzle parsed;
  LineReader reader(text);
  int lineNo = 0;  // the number of the line last read, from 1
  auto next = [&](std::string_view& line) {
    ++lineNo;
    if (reader.Next(line)) return true;
    line = {};
    return false;
  };

  std::string_view header;
  next(header);
  const std::int64_t rows = ScanNumber(header).value;
  const std::int64_t cols = ScanNumber(DropFront(header, 5)).value;
  if (rows < 1 || rows > kMaxSize || cols < 1 || cols > kMaxSize) {
    // Sizes are shown as read when they are numbers; anything else as it was written.
    const bool numbers =
        HasDigits(header) && HasDigits(DropFront(header, 5)) && rows <= 99999 && cols <= 99999;
    const std::string what =
        numbers ? std::to_string(rows) + " × " + std::to_string(cols) : Quoted(header);
    throw LoadError(1, "盤の大きさが 1〜252 の範囲にありません (" + what + ")");
  }
  parsed.puzzle = Puzzle(static_cast<int>(rows), static_cast<int>(cols));
  for (int r = 1; r <= rows; ++r) {
    std::string_view line;
    const bool present = next(line);
    if (line.size() < static_cast<std::size_t>(cols)) {
      throw LoadError(lineNo, present ? "盤の行が短すぎます (" + std::to_string(cols) +
                                            " 文字必要なところ " + std::to_string(line.size()) +
                                            " 文字)"
                                      : std::string("盤の行がありません"));
    }
    for (int c = 1; c <= cols; ++c) {
      const char ch = line[static_cast<std::size_t>(c - 1)];
      if (IsClueDigit(ch)) parsed.puzzle.At(r, c) = static_cast<std::uint8_t>(ch - '0');
    }
  }

  std::string_view head;
  if (!withMoves || !next(head)) return parsed;
  parsed.hasMoves = true;
  const int headLine = lineNo;
  const ScanResult count = ScanNumber(head);
  const std::string_view secondsText = DropFront(head, count.stop);
  if (IsNegative(head)) throw LoadError(headLine, "手の数が負の数です (" + Quoted(head) + ")");
  if (IsNegative(secondsText)) {
    throw LoadError(headLine, "時間の秒数が負の数です (" + Quoted(head) + ")");
  }
  const std::int64_t seconds = ScanNumber(secondsText).value;
  if (seconds > kMaxSavedSeconds) {
    throw LoadError(headLine,
                    "時間の秒数が大きすぎます (" + std::to_string(kMaxSavedSeconds) + " 秒まで)");
  }
  parsed.seconds = static_cast<std::int32_t>(seconds);
  {
    const std::string_view afterCount = DropFront(head, count.stop);
    const std::string_view rest = DropFront(afterCount, ScanNumber(afterCount).stop);
    parsed.helped = rest.substr(0, rest.find_first_of(" \t")) == kHelpedMark;
  }

  const auto wanted = static_cast<std::uint64_t>(count.value);
  std::uint64_t read = 0;
  std::uint64_t unnoted = 0;
  int lastUnnoted = 0;
  for (std::string_view line; read < wanted && next(line); ++read) {
    const ScanResult row = ScanNumber(line);
    line = DropFront(line, row.stop);
    const ScanResult col = ScanNumber(line);
    line = DropFront(line, col.stop);
    const ScanResult mark = ScanNumber(line);
    const bool white =
        row.value >= 1 && row.value <= rows && col.value >= 1 && col.value <= cols &&
        parsed.puzzle.IsWhite(static_cast<int>(row.value), static_cast<int>(col.value));
    if (!white) {
      if (parsed.warnings.size() < kMaxMoveNotes) {
        parsed.warnings.push_back(std::to_string(lineNo) +
                                  " 行目: 白いマスを指していない手を飛ばしました");
      } else {
        ++unnoted;
        lastUnnoted = lineNo;
      }
      continue;
    }
    parsed.moves.push_back(SavedMove{lineNo, static_cast<std::int16_t>(row.value),
                                     static_cast<std::int16_t>(col.value),
                                     ToMark(static_cast<std::uint8_t>(mark.value & 0xFF))});
  }
  if (unnoted > 0) {
    parsed.warnings.push_back(std::to_string(lastUnnoted) +
                              " 行目まで: ほかにも白いマスを指していない手を " +
                              std::to_string(unnoted) + " 手飛ばしました");
  }
  if (read < wanted) {
    const std::uint64_t missing = wanted - read;
    parsed.warnings.push_back(std::to_string(lineNo) + " 行目以降: 手の数に足りない " +
                              std::to_string(missing > 999999999 ? 999999999 : missing) +
                              " 手を飛ばしました");
    return parsed;
  }
  // Lines after the announced moves would be lost at the next save: say so. Empty
  // lines hold nothing to lose.
  int firstExtra = 0;
  std::uint64_t extra = 0;
  for (std::string_view line; next(line);) {
    if (IsBlankLine(line)) continue;
    if (extra++ == 0) firstExtra = lineNo;
  }
  if (extra > 0) {
    parsed.warnings.push_back(std::to_string(firstExtra) + " 行目以降: 手の数 " +
                              std::to_string(wanted) + " を超える " + std::to_string(extra) +
                              " 行を読みませんでした");
  }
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
