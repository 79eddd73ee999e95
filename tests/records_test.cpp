// The records file as people leave it: lines out of order, a puzzle on two lines, long
// names, names that begin with the bytes of a byte-order mark, lines that can't be
// read. Each case looks one puzzle up, stores a better time and checks the whole file.

#include "play/Records.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ScratchFolder.h"
#include "platform/FileIO.h"

namespace tmb {
namespace {

std::string Line(const std::string& name, int seconds, const char* date = "2026/01/01") {
  char line[160];
  std::snprintf(line, sizeof line, "%-20s%10d%20s\r\n", name.c_str(), seconds, date);
  return line;
}

constexpr const char* kMark = "\xEF\xBB\xBF";
const std::string kLong = "AVeryLongPuzzleNameIndeed";  // 25 characters

struct RecordsCase {
  const char* label;
  std::string file;       // the records file before
  std::string name;       // the puzzle looked up
  std::int32_t best;      // its best time found
  std::string problem;    // Problem() after the lookup
  bool usable;            // whether a better time can be stored
  std::string afterFive;  // the records file after storing 5 seconds (when usable)
};

void PrintTo(const RecordsCase& c, std::ostream* os) { *os << c.label; }

class RecordsTable : public ::testing::TestWithParam<RecordsCase> {
 protected:
  test::ScratchFolder folder_{"tmb-records-table", true};
};

TEST_P(RecordsTable, LookupAndStoreTouchOnlyThePuzzlesLine) {
  const RecordsCase& c = GetParam();
  WriteFileReplacing(kRecordsFileName, c.file);
  Records records;
  records.Select(c.name);
  EXPECT_EQ(records.BestTime(), c.best);
  EXPECT_EQ(records.Problem(), c.problem);
  EXPECT_EQ(records.Usable(), c.usable);
  // A time no better than the best stores nothing.
  if (c.best != kNoTime) {
    EXPECT_FALSE(records.Store(c.best, "2026/12/15", "answer"));
    EXPECT_EQ(ReadWholeFile(kRecordsFileName), c.file);
  }
  if (c.usable) {
    EXPECT_TRUE(records.Store(5, "2026/12/15", "answer"));
    EXPECT_EQ(ReadWholeFile(kRecordsFileName), c.afterFive);
    EXPECT_EQ(ReadWholeFile(c.name + "_Kotae.txt"), "answer");
    // Read again from the file, the new time is the puzzle's.
    Records again;
    again.Select(c.name);
    EXPECT_EQ(again.BestTime(), 5);
    EXPECT_TRUE(again.Usable());
  } else {
    EXPECT_ANY_THROW(records.Store(5, "2026/12/15", "answer"));
    EXPECT_EQ(ReadWholeFile(kRecordsFileName), c.file);
  }
}

const std::string kAlpha = Line("Alpha", 100);
const std::string kOutOfOrder = Line("Zz", 40);  // sorts after Zulu
const std::string kZulu = Line("Zulu", 9, "2026/01/02");
const std::string kNew = "Zulu                         5          2026/12/15\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, RecordsTable,
    ::testing::Values(
        RecordsCase{"OutOfOrderLineHidesNothing", kAlpha + kOutOfOrder + kZulu, "Zulu", 9, "", true,
                    kAlpha + kOutOfOrder + kNew},
        // Not there: the new line goes before the first line that does not sort below.
        RecordsCase{"OutOfOrderNewLine", kAlpha + kOutOfOrder + kZulu, "Mike", kNoTime, "", true,
                    kAlpha + Line("Mike", 5, "2026/12/15") + kOutOfOrder + kZulu},
        RecordsCase{"TwoLinesOfOnePuzzle", Line("Zulu", 30) + kAlpha + kZulu, "Zulu", 9,
                    "最高記録の行が重なっています: RecTembarilox.txt 1, 3 行目 "
                    "(速いほうの時間を使います)",
                    true, Line("Zulu", 30) + kAlpha + kNew},
        RecordsCase{"TwoLinesBetterFirst", kZulu + kAlpha + Line("Zulu", 30), "Zulu", 9,
                    "最高記録の行が重なっています: RecTembarilox.txt 1, 3 行目 "
                    "(速いほうの時間を使います)",
                    true, kNew + kAlpha + Line("Zulu", 30)},
        // A long name stands whole; the 20-character name that begins it is another.
        RecordsCase{"LongNameOwnLine", Line(kLong, 30) + Line(kLong.substr(0, 20), 12), kLong, 30,
                    "", true, Line(kLong, 5, "2026/12/15") + Line(kLong.substr(0, 20), 12)},
        RecordsCase{"TwentyBesideLonger", Line(kLong, 30) + Line(kLong.substr(0, 20), 12),
                    kLong.substr(0, 20), 12, "", true,
                    Line(kLong, 30) + Line(kLong.substr(0, 20), 5, "2026/12/15")},
        // The bytes of a byte-order mark at the start of a name: the file gets a mark
        // of its own in front, and the name reads back.
        RecordsCase{"MarkBytesInEmptyFile", "", std::string(kMark) + "Name", kNoTime, "", true,
                    std::string(kMark) + Line(std::string(kMark) + "Name", 5, "2026/12/15")},
        RecordsCase{
            "MarkBytesAfterMarkedFile", std::string(kMark) + kAlpha, std::string(kMark) + "Name",
            kNoTime, "", true,
            std::string(kMark) + kAlpha + Line(std::string(kMark) + "Name", 5, "2026/12/15")},
        // Lines that name the puzzle but hold no time: the puzzle has no records, the
        // message names the line, whatever its length.
        RecordsCase{"FiftyColumnsTimeNotANumber",
                    kAlpha + "Zulu                notanumber          2026/01/01\r\n", "Zulu",
                    kNoTime,
                    "最高記録を使えません: RecTembarilox.txt 2 行目: 'notanumber' "
                    "は有効な整数値ではありません",
                    false, ""},
        RecordsCase{"FiftyColumnsDigitDate",
                    "Zulu                x         " + std::string("            20260101\r\n"),
                    "Zulu", kNoTime,
                    "最高記録を使えません: RecTembarilox.txt 1 行目: 'x         ' "
                    "は有効な整数値ではありません",
                    false, ""},
        RecordsCase{"TimeFieldAllBlanks", "Zulu" + std::string(26, ' ') + "\r\n", "Zulu", kNoTime,
                    "最高記録を使えません: RecTembarilox.txt 1 行目: '          ' "
                    "は有効な整数値ではありません",
                    false, ""},
        RecordsCase{
            "BlanksCutOff", kAlpha + "Zulu\r\n", "Zulu", kNoTime,
            "最高記録を使えません: RecTembarilox.txt 2 行目: '' は有効な整数値ではありません",
            false, ""},
        // A name that begins another's is another puzzle, both ways round.
        RecordsCase{"NameBeginsAnother", Line("TembariloxG10", 50), "TembariloxG1", kNoTime, "",
                    true, Line("TembariloxG1", 5, "2026/12/15") + Line("TembariloxG10", 50)},
        RecordsCase{"AnotherBeginsTheName", Line("TembariloxG1", 50), "TembariloxG10", kNoTime, "",
                    true, Line("TembariloxG1", 50) + Line("TembariloxG10", 5, "2026/12/15")},
        // A bad line of one puzzle takes nothing from another.
        RecordsCase{"BadLineOfAnother",
                    "Mike                notanumber          2026/01/01\r\n" + kZulu, "Zulu", 9, "",
                    true, "Mike                notanumber          2026/01/01\r\n" + kNew}),
    [](const auto& p) { return std::string(p.param.label); });

TEST(RecordsNames, NothingFromTheFirstUnderscoreOrDotWhateverTheLength) {
  const std::string tail(100, 'x');
  EXPECT_EQ(Records::ShortName("Tembarilox101_solved_on_" + tail + ".txt"), "Tembarilox101");
  EXPECT_EQ(Records::ShortName("dir/Tembarilox101." + tail + "_" + tail), "Tembarilox101");
  EXPECT_EQ(Records::ShortName(std::string(200, 'a') + ".txt"), std::string(200, 'a'));
}

// A name that can't be a records line's key stores nothing, whatever the time.
TEST(RecordsNames, ANameWithAProblemStoresNothing) {
  test::ScratchFolder folder("tmb-records-names", true);
  const std::string file = Line("Alpha", 100);
  for (const std::string name : {"Name ", "Na\nme", "Na\rme"}) {
    SCOPED_TRACE(name);
    WriteFileReplacing(kRecordsFileName, file);
    Records records;
    records.Select(name);
    EXPECT_FALSE(records.Usable());
    EXPECT_EQ(records.Problem().rfind("最高記録を使えません: 問題の名前", 0), 0u)
        << records.Problem();
    EXPECT_FALSE(records.Store(5, "2026/12/15", "answer"));
    EXPECT_EQ(ReadWholeFile(kRecordsFileName), file);
    EXPECT_FALSE(std::filesystem::exists(name + "_Kotae.txt"));
  }
}

}  // namespace
}  // namespace tmb
