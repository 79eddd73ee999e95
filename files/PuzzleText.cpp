#include "files/PuzzleText.h"

#include <cstdio>
#include <limits>

#include "board/Board.h"
#include "board/Cell.h"
#include "platform/Errors.h"

namespace tmb {

const char* const kHelpedMark = "helped";

const char* const kSamplePuzzle =
    "  17  17\r\n"
    "...1.....0......2\r\n"
    "2.....5..3.......\r\n"
    ".............3...\r\n"
    ".......5.........\r\n"
    "....022...1......\r\n"
    "...........3....3\r\n"
    "2...........3....\r\n"
    "5...53...........\r\n"
    "15.......5.......\r\n"
    ".............2..5\r\n"
    "............3..55\r\n"
    "5...35.....3.....\r\n"
    "......0...4......\r\n"
    "..2......5.......\r\n"
    "................3\r\n"
    "....3............\r\n"
    "....12....02.....\r\n"
    "\r\n";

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

std::string Format(const char* pattern, long a, long b) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, pattern, a, b);
  return buffer;
}

}  // namespace

ParsedPuzzle ParsePuzzleText(const LineList& lines, bool withMoves) {
  ParsedPuzzle parsed;
  const std::string& header = lines.Line(0);
  const std::int64_t rows = ScanNumber(header).value;
  const std::int64_t cols = ScanNumber(DropFront(header, 5)).value;
  if (rows < 1 || rows > kMaxSize || cols < 1 || cols > kMaxSize) {
    throw LoadError(1, "盤の大きさが 1〜252 の範囲にありません (" +
                           (rows > 99999 ? std::string("…") : std::to_string(rows)) + " × " +
                           (cols > 99999 ? std::string("…") : std::to_string(cols)) + ")");
  }
  parsed.puzzle = Puzzle(static_cast<int>(rows), static_cast<int>(cols));
  for (std::size_t r = 1; r <= static_cast<std::size_t>(rows); ++r) {
    const std::string& line = lines.Line(r);
    if (line.size() < static_cast<std::size_t>(cols)) {
      throw LoadError(static_cast<int>(r + 1), r < lines.Count()
                                                   ? "盤の行が短すぎます (" + std::to_string(cols) +
                                                         " 文字必要なところ " +
                                                         std::to_string(line.size()) + " 文字)"
                                                   : "盤の行がありません");
    }
    for (std::size_t c = 0; c < static_cast<std::size_t>(cols); ++c) {
      if (IsClueDigit(line[c])) {
        parsed.puzzle.At(static_cast<int>(r), static_cast<int>(c + 1)) =
            static_cast<std::uint8_t>(line[c] - '0');
      }
    }
  }

  const std::size_t movesHeader = static_cast<std::size_t>(rows) + 1;
  if (!withMoves || lines.Count() <= movesHeader) return parsed;
  parsed.hasMoves = true;
  const std::string& head = lines.Line(movesHeader);
  const ScanResult count = ScanNumber(head);
  const std::int64_t seconds = ScanNumber(DropFront(head, count.stop)).value;
  if (seconds > std::numeric_limits<std::int32_t>::max()) {
    throw LoadError(static_cast<int>(movesHeader + 1), "時間の秒数が大きすぎます");
  }
  parsed.seconds = static_cast<std::int32_t>(seconds);
  {
    const std::string_view afterCount = DropFront(head, count.stop);
    const std::string_view rest = DropFront(afterCount, ScanNumber(afterCount).stop);
    parsed.helped = rest.substr(0, rest.find_first_of(" \t")) == kHelpedMark;
  }

  const std::size_t available = lines.Count() - movesHeader - 1;
  const std::size_t wanted = static_cast<std::size_t>(count.value);
  const std::size_t present = wanted < available ? wanted : available;
  for (std::size_t i = 1; i <= present; ++i) {
    const std::size_t index = movesHeader + i;
    const int lineNo = static_cast<int>(index + 1);
    std::string_view text = lines.Line(index);
    const ScanResult row = ScanNumber(text);
    text = DropFront(text, row.stop);
    const ScanResult col = ScanNumber(text);
    text = DropFront(text, col.stop);
    const ScanResult mark = ScanNumber(text);
    const bool white =
        row.value >= 1 && row.value <= rows && col.value >= 1 && col.value <= cols &&
        parsed.puzzle.IsWhite(static_cast<int>(row.value), static_cast<int>(col.value));
    if (!white) {
      parsed.warnings.push_back(std::to_string(lineNo) +
                                " 行目: 白いマスを指していない手を飛ばしました");
      continue;
    }
    parsed.moves.push_back(SavedMove{lineNo, static_cast<std::int16_t>(row.value),
                                     static_cast<std::int16_t>(col.value),
                                     static_cast<std::uint8_t>(mark.value & 0xFF)});
  }
  if (wanted > available) {
    const std::size_t first = movesHeader + available + 2;
    parsed.warnings.push_back(
        Format("%ld 行目以降: 手の数に足りない %ld 手を飛ばしました", static_cast<long>(first),
               static_cast<long>(wanted - available > 999999999 ? 999999999 : wanted - available)));
  }
  return parsed;
}

std::string FormatPuzzleText(const Puzzle& puzzle, bool withMoves,
                             std::span<const MoveRecord> moves, std::int32_t seconds, bool helped) {
  std::string out = Format("%4ld%4ld\r\n", puzzle.rows, puzzle.cols);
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
    out += Format("%4ld %ld", static_cast<long>(moves.size()), static_cast<long>(seconds));
    if (helped) out += std::string(" ") + kHelpedMark;
    out += "\r\n";
    char buffer[48];
    for (const MoveRecord& move : moves) {
      std::snprintf(buffer, sizeof buffer, "%4d%4d%4d\r\n", move.row, move.col, move.newMark);
      out += buffer;
    }
  }
  return out;
}

}  // namespace tmb
