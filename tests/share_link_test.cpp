// Share links: a puzzle packed into an address's fragment and read back, a generated
// puzzle's recipe, and what a broken or hostile link gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "files/PuzzleText.h"
#include "files/ShareLink.h"
#include "platform/Errors.h"
#include "solver/Recipe.h"

namespace tmb {
namespace {

Puzzle PuzzleFrom(std::initializer_list<const char*> rows) {
  return ParsePuzzleText(test::PuzzleOf(rows), false).puzzle;
}

MessageId RefusalOf(std::string_view link) {
  try {
    ReadLink(link);
  } catch (const AppError& e) {
    return e.message().id;
  }
  ADD_FAILURE() << "read: " << link;
  return MessageId::InternalError;
}

// Sparse boards go as runs of white cells, dense ones three bits a cell; either way
// the puzzle read back is the one written, in every form a link is handed over.
TEST(ShareLink, PuzzlesComeBackAsTheyWere) {
  Puzzle full(45, 50);
  for (std::size_t i = 0; i < full.cells.size(); ++i)
    full.cells[i] = static_cast<std::uint8_t>(i % 7 == 6 ? kWhiteCell : i % 7);
  Puzzle wide(1, 252);
  wide.At(1, 252) = 3;  // after a long run of white cells
  const Puzzle puzzles[] = {
      PuzzleFrom({"5..5", "....", "....", "5..5"}),
      PuzzleFrom({"0"}),
      PuzzleFrom({"."}),
      PuzzleFrom({"01234", "5....", "..2.."}),
      Puzzle(252, 252),
      wide,
      full,
  };
  for (const Puzzle& puzzle : puzzles) {
    const std::string link = PuzzleLink(puzzle);
    ASSERT_TRUE(link.starts_with("p1.")) << link;
    EXPECT_EQ(link.find_first_not_of(
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.", 0),
              std::string::npos);
    for (const std::string& form :
         {link, "#" + link, "https://example.org/play/?x=1#" + link, "  " + link + "\r\n"}) {
      const LinkContent read = ReadLink(form);
      ASSERT_TRUE(std::holds_alternative<Puzzle>(read)) << form;
      EXPECT_EQ(FormatPuzzleText(std::get<Puzzle>(read)), FormatPuzzleText(puzzle));
    }
  }
  // The densest board still fits an address: three bits a cell, not a byte.
  EXPECT_LT(PuzzleLink(full).size(), 45u * 50u * 3u / 6u + 20u);
}

TEST(ShareLink, RecipesComeBackAsTheyWere) {
  const Recipe recipes[] = {
      {17, 17, "hard", "rot4", 42},
      {31, 45, "any", "mirror", 18446744073709551615u},
      {1, 252, "easy", "none", 0},
  };
  for (const Recipe& recipe : recipes) {
    const std::string link = RecipeLink(recipe);
    EXPECT_EQ(std::get<Recipe>(ReadLink(link)), recipe) << link;
  }
  EXPECT_EQ(RecipeLink(recipes[0]), "g1.17x17.hard.rot4.42");
  // The recipe makes the puzzle the generator makes for those options.
  solver::GenerateOptions options;
  options.rows = options.cols = 10;
  options.seed = 5;
  options.difficulty = solver::Difficulty::Easy;
  EXPECT_EQ(FormatPuzzleText(solver::PuzzleOfLink(RecipeLink(solver::RecipeOf(options)))),
            FormatPuzzleText(solver::Generate(options).puzzle));
}

// Whatever a link holds, it is refused with a reason or read whole: never a crash, a
// huge allocation or a puzzle that is not the one written.
TEST(ShareLink, BrokenAndHostileLinksAreRefused) {
  const std::string good = PuzzleLink(PuzzleFrom({"01234", "5....", "..2.."}));
  std::string changed = good;
  changed[5] = changed[5] == 'A' ? 'B' : 'A';
  const struct {
    std::string link;
    MessageId why;
  } cases[] = {
      {"", MessageId::LinkBad},
      {"hello", MessageId::LinkBad},
      {"https://example.org/#", MessageId::LinkBad},
      {"p2.AAAA", MessageId::LinkVersion},
      {"g17.10x10.easy.none.1", MessageId::LinkVersion},
      {good.substr(0, good.size() - 2), MessageId::LinkDamaged},
      {good + "A", MessageId::LinkDamaged},
      {changed, MessageId::LinkDamaged},
      {"p1.", MessageId::LinkDamaged},
      {"p1.AB=D", MessageId::LinkDamaged},
      {"p1." + std::string(50000, 'A'), MessageId::LinkBad},
      {"g1.10x10.easy.none", MessageId::LinkBad},
      {"g1.10x10.easy.none.1.2", MessageId::LinkBad},
      {"g1.0x10.easy.none.1", MessageId::LinkBad},
      {"g1.253x10.easy.none.1", MessageId::LinkBad},
      {"g1.10x12.easy.rot4.1", MessageId::LinkBad},
      {"g1.10x10.tricky.none.1", MessageId::LinkBad},
      {"g1.10x10.easy.none.-1", MessageId::LinkBad},
      {"g1.10x10.easy.none.01", MessageId::LinkBad},
      {"g1.10x10.easy.none.18446744073709551616", MessageId::LinkBad},
  };
  for (const auto& c : cases) EXPECT_EQ(RefusalOf(c.link), c.why) << c.link;
  EXPECT_THROW(RecipeLink({10, 12, "easy", "rot4", 1}), AppError);
  EXPECT_THROW(PuzzleLink(Puzzle()), RangeError);
}

// A link with the right check whose cells don't fit its size, as no writer makes one:
// packed here by hand the way the writer packs (size, packing, cells, CRC-32).
std::string HandMadeLink(std::vector<std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t b : bytes) {
    crc ^= b;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  crc = ~crc;
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<std::uint8_t>(crc >> shift));
  static const char* const kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out = "p1.";
  std::uint32_t bits = 0;
  int held = 0;
  for (const std::uint8_t b : bytes) {
    bits = (bits << 8) | b;
    held += 8;
    while (held >= 6) out += kLetters[(bits >> (held -= 6)) & 63u];
  }
  if (held > 0) out += kLetters[(bits << (6 - held)) & 63u];
  return out;
}

TEST(ShareLink, CellsThatDontFitTheSizeAreRefused) {
  // The writer's own packing of a 1 x 2 board with clue 3 last reads back.
  EXPECT_EQ(FormatPuzzleText(std::get<Puzzle>(ReadLink(HandMadeLink({0, 1, 0, 6 + 3})))),
            FormatPuzzleText(PuzzleFrom({".3"})));
  const std::vector<std::uint8_t> cases[] = {
      {0, 0, 0, 6 + 3},       // runs: a clue after the only cell
      {0, 0, 0, 252, 0},      // runs: 42 white cells, then a clue
      {0, 0, 0, 253},         // runs: a byte no writer writes
      {0, 0, 1, 0x70},        // packed: code 7 is no cell
      {0, 0, 1, 0x61},        // packed: padding bits that are not zero
      {0, 0, 1, 0x60, 0x00},  // packed: a byte too many
      {0, 0, 2, 0x60},        // no such packing
      {252, 0, 0},            // 253 rows
  };
  for (const auto& bytes : cases) {
    EXPECT_EQ(RefusalOf(HandMadeLink(bytes)), MessageId::LinkDamaged) << HandMadeLink(bytes);
  }
}

TEST(ShareLink, ArgumentsThatAreLinks) {
  EXPECT_TRUE(IsLink("p1.CQkAAT"));
  EXPECT_TRUE(IsLink("g1.17x17.hard.none.42"));
  EXPECT_TRUE(IsLink("#anything"));
  EXPECT_TRUE(IsLink("https://example.org/play/#p1.CQkAAT"));
  EXPECT_FALSE(IsLink("samples/Tembarilox101.txt"));
  EXPECT_FALSE(IsLink("puzzle#1.txt"));
  EXPECT_FALSE(IsLink("https://example.org/play/"));
  // The same name for the same puzzle, another for another.
  EXPECT_EQ(LinkedPuzzleName(PuzzleFrom({"0."})), LinkedPuzzleName(PuzzleFrom({"0."})));
  EXPECT_NE(LinkedPuzzleName(PuzzleFrom({"0."})), LinkedPuzzleName(PuzzleFrom({"1."})));
  EXPECT_TRUE(LinkedPuzzleName(PuzzleFrom({"0."})).starts_with("TembariloxL"));
}

}  // namespace
}  // namespace tmb
