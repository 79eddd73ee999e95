/*
 * Turns a puzzle or a generator recipe into link text and back. A puzzle is packed into bytes
 * behind its size and packing kind, gets a CRC at the end and is then spelled in letters; reading
 * undoes those steps in reverse and compares the check before the size or cells are used. A recipe
 * stays readable text, held to the same rules on writing and on reading. The prefix decides which
 * reader runs, and the writers and readers here have to change together, since links already given
 * out depend on the exact layout.
 */
#include "files/ShareLink.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "board/Board.h"
#include "platform/Errors.h"

namespace tmb {

namespace {

// The link's version of each form; a reader knows its own and those before it.
constexpr std::string_view kPuzzlePrefix = "p1.";
constexpr std::string_view kRecipePrefix = "g1.";

// Longer than any puzzle's link (252 × 252 cells at three bits each, in letters): a
// longer text is refused before a byte of it is decoded.
constexpr std::size_t kLongestLink = 40000;

// How the cells are packed.
constexpr std::uint8_t kRuns = 0;    // a byte per black cell: white cells before it, clue
constexpr std::uint8_t kPacked = 1;  // three bits per cell
// A run byte holds up to this many white cells before a black one...
constexpr int kRunGap = 42;
// ...and this byte stands for that many white cells with no black cell after them.
constexpr std::uint8_t kWhiteRun = kRunGap * 6;
// The packed code of a white cell (clues are 0..5).
constexpr std::uint8_t kPackedWhite = 6;

// A letter's position is its six-bit value, so reordering the string would change the meaning of
// every puzzle link.
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// These words stand in the links as they are; renaming one makes older recipe links unreadable.
// None may contain a dot, which separates the fields.
constexpr std::array<std::string_view, 4> kDifficultyWords = {"any", "easy", "medium", "hard"};
constexpr std::array<std::string_view, 4> kSymmetryWords = {"none", "rot2", "rot4", "mirror"};

// Marked noreturn so that a check can end in a plain call, even in a function that returns a
// value.
[[noreturn]] void Bad() { throw AppError(MessageId::LinkBad); }
[[noreturn]] void Damaged() { throw AppError(MessageId::LinkDamaged); }

// Bit-by-bit CRC-32 over the first count bytes, which lets the reader leave out the stored check
// at the end. Subtracting the low bit from zero gives all ones or all zeros, so the constant is
// mixed in only when that bit was set.
std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes, std::size_t count) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < count; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Six bits make a letter, so three bytes become four letters, with no padding sign at the end. The
// single byte 0xFF gives 63, "_", then its last two bits filled up with zeros, 48, "w".
std::string ToLetters(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() * 4 + 2) / 3);
  std::uint32_t bits = 0;
  int held = 0;
  for (const std::uint8_t b : bytes) {
    bits = (bits << 8) | b;
    held += 8;
    while (held >= 6) {
      held -= 6;
      out += kLetters[(bits >> held) & 63u];
    }
  }
  if (held > 0) out += kLetters[(bits << (6 - held)) & 63u];
  return out;
}

// Refusing set padding bits keeps one spelling per byte sequence: "_w" reads as 0xFF, while "_x"
// would drop a set bit and is refused.
std::vector<std::uint8_t> FromLetters(std::string_view letters) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(letters.size() * 3 / 4);
  std::uint32_t bits = 0;
  int held = 0;
  for (const char ch : letters) {
    const std::size_t value = kLetters.find(ch);
    if (value == std::string_view::npos) Damaged();
    bits = ((bits << 6) | static_cast<std::uint32_t>(value)) & 0xFFFFu;
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<std::uint8_t>(bits >> held));
    }
  }
  // The letter that ends the text carries only padding beyond the last byte, zeros,
  // and never a whole letter of it.
  if (held >= 6 || (bits & ((1u << held) - 1u)) != 0) Damaged();
  return bytes;
}

// Three white cells and then clue 2 become 3 * 6 + 2 = 20. At 42 white cells the gap starts again,
// so a black cell's byte is at most 41 * 6 + 5 = 251 and can't be mistaken for kWhiteRun. White
// cells left over at the end are not written; the reader infers them from the size.
std::vector<std::uint8_t> Runs(const Puzzle& puzzle) {
  std::vector<std::uint8_t> out;
  int gap = 0;
  for (const std::uint8_t cell : puzzle.cells) {
    if (cell == kWhiteCell) {
      if (++gap == kRunGap) {
        out.push_back(kWhiteRun);
        gap = 0;
      }
      continue;
    }
    out.push_back(static_cast<std::uint8_t>(gap * 6 + cell));
    gap = 0;
  }
  return out;
}

std::vector<std::uint8_t> Packed(const Puzzle& puzzle) {
  std::vector<std::uint8_t> out;
  std::uint32_t bits = 0;
  int held = 0;
  for (const std::uint8_t cell : puzzle.cells) {
    bits = (bits << 3) | (cell == kWhiteCell ? kPackedWhite : cell);
    held += 3;
    if (held >= 8) {
      held -= 8;
      out.push_back(static_cast<std::uint8_t>(bits >> held));
    }
  }
  // The last bits move to the top of their byte, and the zeros below them are what ReadPacked
  // checks for.
  if (held > 0) out.push_back(static_cast<std::uint8_t>(bits << (8 - held)));
  return out;
}

// Only black cells are written, so the puzzle must come in all white. A run of white cells may end
// exactly at the grid's end but not beyond it, and a black cell must lie inside.
void ReadRuns(const std::uint8_t* data, std::size_t size, Puzzle& puzzle) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    if (b > kWhiteRun) Damaged();
    at += b == kWhiteRun ? kRunGap : b / 6;
    if (b == kWhiteRun) continue;
    if (at >= puzzle.cells.size()) Damaged();
    puzzle.cells[at++] = static_cast<std::uint8_t>(b % 6);
  }
  if (at > puzzle.cells.size()) Damaged();
}

void ReadPacked(const std::uint8_t* data, std::size_t size, Puzzle& puzzle) {
  // The exact length is settled first because the reads below rely on it to stay inside data.
  if (size != (puzzle.cells.size() * 3 + 7) / 8) Damaged();
  for (std::size_t i = 0; i < puzzle.cells.size(); ++i) {
    const std::size_t bit = i * 3;
    // A code may straddle two bytes, so it is cut from a 16-bit window. Cell 2 starts at bit 6:
    // the shift by 7 takes the last two bits of byte 0 and the first of byte 1. When there is no
    // next byte, the code lies wholly in the last one.
    const std::uint32_t two = (static_cast<std::uint32_t>(data[bit / 8]) << 8) |
                              (bit / 8 + 1 < size ? data[bit / 8 + 1] : 0u);
    const std::uint8_t code = static_cast<std::uint8_t>((two >> (13 - bit % 8)) & 7u);
    if (code > kPackedWhite) Damaged();
    puzzle.cells[i] = code == kPackedWhite ? kWhiteCell : code;
  }
  const std::size_t used = puzzle.cells.size() * 3 % 8;
  if (used != 0 && (data[size - 1] & ((1u << (8 - used)) - 1u)) != 0) Damaged();
}

Puzzle ReadPuzzleLink(std::string_view letters) {
  const std::vector<std::uint8_t> bytes = FromLetters(letters);
  // Size, packing and the check at least.
  if (bytes.size() < 7) Damaged();
  const std::size_t body = bytes.size() - 4;
  const std::uint32_t check = (std::uint32_t{bytes[body]} << 24) |
                              (std::uint32_t{bytes[body + 1]} << 16) |
                              (std::uint32_t{bytes[body + 2]} << 8) | bytes[body + 3];
  if (check != Crc32(bytes, body)) Damaged();
  // Sizes are stored less one, so 1 to 252 fits a byte; larger stored values are refused before a
  // board is made.
  const int rows = bytes[0] + 1, cols = bytes[1] + 1;
  if (rows > kMaxSize || cols > kMaxSize) Damaged();
  Puzzle puzzle(rows, cols);
  const std::uint8_t* data = bytes.data() + 3;
  if (bytes[2] == kRuns) {
    ReadRuns(data, body - 3, puzzle);
  } else if (bytes[2] == kPacked) {
    ReadPacked(data, body - 3, puzzle);
  } else {
    Damaged();
  }
  return puzzle;
}

template <std::size_t N>
bool IsWord(const std::array<std::string_view, N>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

void CheckRecipe(const Recipe& r) {
  if (r.rows < 1 || r.rows > kMaxSize || r.cols < 1 || r.cols > kMaxSize ||
      !IsWord(kDifficultyWords, r.difficulty) || !IsWord(kSymmetryWords, r.symmetry) ||
      (r.symmetry == "rot4" && r.rows != r.cols)) {
    Bad();
  }
}

// A whole number without sign or leading zeros, within its type.
template <class Number>
Number WholeNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over after the digits, as in "10a", and values too large for the type are refused
  // too.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      (text.size() > 1 && text[0] == '0')) {
    Bad();
  }
  return value;
}

Recipe ReadRecipeLink(std::string_view fields) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dot = fields.find('.', start);
    // For the last field dot is npos, and the huge count makes substr take the rest. Empty fields
    // are kept, so they count towards the four.
    parts.push_back(fields.substr(start, dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() != 4) Bad();
  // Only the first "x" splits the size; a second one stays in the columns and fails as a number.
  const std::size_t x = parts[0].find('x');
  if (x == std::string_view::npos) Bad();
  Recipe recipe;
  recipe.rows = WholeNumber<int>(parts[0].substr(0, x));
  recipe.cols = WholeNumber<int>(parts[0].substr(x + 1));
  recipe.difficulty = std::string(parts[1]);
  recipe.symmetry = std::string(parts[2]);
  recipe.seed = WholeNumber<std::uint64_t>(parts[3]);
  CheckRecipe(recipe);
  return recipe;
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// The fragment of a link: after the '#' of an address, blanks round it taken away.
std::string_view Fragment(std::string_view link) {
  while (!link.empty() && IsBlank(link.front())) link.remove_prefix(1);
  while (!link.empty() && IsBlank(link.back())) link.remove_suffix(1);
  const std::size_t hash = link.find('#');
  return hash == std::string_view::npos ? link : link.substr(hash + 1);
}

// "p" or "g" with a version number and a dot: the version, or nothing.
std::optional<std::string_view> VersionOf(std::string_view fragment, char form) {
  if (fragment.size() < 3 || fragment[0] != form) return std::nullopt;
  const std::size_t dot = fragment.find('.');
  // Takes one to nine digits: "p12.abc" gives "12", "p.abc" nothing. The result is a view into the
  // caller's text.
  if (dot == std::string_view::npos || dot == 1 || dot > 10) return std::nullopt;
  const std::string_view version = fragment.substr(1, dot - 1);
  if (!std::all_of(version.begin(), version.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    return std::nullopt;
  return version;
}

void CheckPuzzle(const Puzzle& puzzle) {
  // The size limits come first, so the product of rows and columns can't overflow. The packers
  // rely on these checks for cell codes that fit.
  if (puzzle.rows < 1 || puzzle.rows > kMaxSize || puzzle.cols < 1 || puzzle.cols > kMaxSize ||
      puzzle.cells.size() != static_cast<std::size_t>(puzzle.rows * puzzle.cols) ||
      std::any_of(puzzle.cells.begin(), puzzle.cells.end(),
                  [](std::uint8_t cell) { return cell > kNoClue && cell != kWhiteCell; })) {
    throw RangeError();
  }
}

// The bytes of a puzzle's link, its check last.
std::vector<std::uint8_t> LinkBytes(const Puzzle& puzzle) {
  CheckPuzzle(puzzle);
  std::vector<std::uint8_t> runs = Runs(puzzle), packed = Packed(puzzle);
  // A tie goes to runs. An all-white 10 × 10 puzzle takes 2 bytes as runs against 38 packed. The
  // choice must stay fixed, because the check, and with it LinkedPuzzleName, covers the packing.
  const bool useRuns = runs.size() <= packed.size();
  const std::vector<std::uint8_t>& cells = useRuns ? runs : packed;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(cells.size() + 7);
  bytes.push_back(static_cast<std::uint8_t>(puzzle.rows - 1));
  bytes.push_back(static_cast<std::uint8_t>(puzzle.cols - 1));
  bytes.push_back(useRuns ? kRuns : kPacked);
  bytes.insert(bytes.end(), cells.begin(), cells.end());
  const std::uint32_t check = Crc32(bytes, bytes.size());
  // Highest byte first, as ReadPuzzleLink puts it together.
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<std::uint8_t>(check >> shift));
  }
  return bytes;
}

}  // namespace

std::string PuzzleLink(const Puzzle& puzzle) {
  return std::string(kPuzzlePrefix) + ToLetters(LinkBytes(puzzle));
}

std::string LinkedPuzzleName(const Puzzle& puzzle) {
  const std::vector<std::uint8_t> bytes = LinkBytes(puzzle);
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string name = "TembariloxL";
  for (std::size_t i = bytes.size() - 4; i < bytes.size(); ++i) {
    name += kHex[bytes[i] >> 4];
    name += kHex[bytes[i] & 15];
  }
  return name;
}

std::string RecipeLink(const Recipe& recipe) {
  CheckRecipe(recipe);
  return std::string(kRecipePrefix) + std::to_string(recipe.rows) + "x" +
         std::to_string(recipe.cols) + "." + recipe.difficulty + "." + recipe.symmetry + "." +
         std::to_string(recipe.seed);
}

LinkContent ReadLink(std::string_view link) {
  // An address before the '#' and surrounding blanks count too. The largest packed puzzle is 23821
  // bytes, or 31762 letters, which leaves about eight thousand characters for them.
  if (link.size() > kLongestLink) Bad();
  const std::string_view fragment = Fragment(link);
  if (fragment.starts_with(kPuzzlePrefix))
    return ReadPuzzleLink(fragment.substr(kPuzzlePrefix.size()));
  if (fragment.starts_with(kRecipePrefix))
    return ReadRecipeLink(fragment.substr(kRecipePrefix.size()));
  // Must follow the known prefixes, or "p1." itself would be reported as an unknown version.
  for (const char form : {'p', 'g'}) {
    if (const auto version = VersionOf(fragment, form)) {
      throw AppError(Message(MessageId::LinkVersion, {std::string(*version)}));
    }
  }
  Bad();
}

// Judges the shape alone, so a link that is damaged or of another version still counts as one and
// can get ReadLink's message. In an address the '#' must come after the "://", with something
// before it.
bool IsLink(std::string_view argument) {
  if (argument.starts_with("#")) return true;
  if (VersionOf(argument, 'p') || VersionOf(argument, 'g')) return true;
  const std::size_t scheme = argument.find("://");
  return scheme != std::string_view::npos && scheme > 0 &&
         argument.find('#', scheme) != std::string_view::npos;
}

}  // namespace tmb
