// Our small toolkit layer: rounding, checked arithmetic, line lists and file writing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "ScratchFolder.h"
#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "platform/LineList.h"
#include "platform/Rounding.h"

namespace tmb {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},         {2.5, 2},    {-0.5, 0},
                                          {-1.5, -2}, {-2.5, -2},       {2.4999, 2}, {2.5001, 3},
                                          {-7.6, -8}, {1e9, 1000000000}};
  for (auto [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
  EXPECT_THROW(RoundHalfEven(3e9), RangeError);
  EXPECT_THROW(RoundHalfEven(std::nan("")), RangeError);
}

TEST(Checked, CountersAndRanges) {
  std::uint16_t counter = 65535;
  EXPECT_THROW(AddChecked(counter, 1), OverflowError);
  EXPECT_EQ(counter, 65535);
  counter = 0;
  EXPECT_THROW(AddChecked(counter, -1), OverflowError);
  std::uint8_t small = 255;
  EXPECT_THROW(StepInRange(small, 1), RangeError);
  EXPECT_THROW(RangeChecked<std::int16_t>(40000), RangeError);
  EXPECT_EQ(RangeChecked<std::int16_t>(-32768), -32768);
  EXPECT_STREQ(RangeError().what(), "範囲チェックエラー");
  EXPECT_STREQ(OverflowError().what(), "整数のオーバーフロー");
}

TEST(LineList, ReadingRules) {
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"a\n\rb", {"a", "", "b"}},
      {"x\r\r\n", {"x", ""}},
  };
  for (const auto& c : cases) {
    LineList list;
    list.SetText(c.text);
    EXPECT_EQ(list.Lines(), c.lines) << c.text;
  }
  LineList list;
  list.SetText("one\ntwo");
  EXPECT_EQ(list.Line(5), "");
  EXPECT_EQ(list.Text(), "one\r\ntwo\r\n");
  list.Insert(2, "three");
  list.Insert(0, "zero");
  list.Delete(1);
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"zero", "two", "three"}));
  EXPECT_THROW(list.Insert(9, "x"), RangeError);
}

class FileWriting : public ::testing::Test {
 protected:
  test::ScratchFolder folder_{"tmb-files"};
  const std::filesystem::path& dir_ = folder_.path();
};

TEST_F(FileWriting, ReplacesWholeAndLeavesNoTemporaryFile) {
  const std::string path = (dir_ / "a.txt").string();
  WriteFileReplacing(path, "first\r\n");
  WriteFileReplacing(path, "second\r\n");
  EXPECT_EQ(ReadWholeFile(path), "second\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(FileWriting, FailureKeepsTheOldFile) {
  const std::string path = (dir_ / "a.txt").string();
  WriteFileReplacing(path, "keep\r\n");
  if (::geteuid() != 0) {
    std::filesystem::permissions(
        dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(WriteFileReplacing(path, "lost"), FileError);
    EXPECT_EQ(ReadWholeFile(path), "keep\r\n");
  }
  // A folder in the way of the file can't be replaced, even by root.
  const std::string blocked = (dir_ / "sub").string();
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
  std::filesystem::create_directories(blocked + "/inner");
  EXPECT_THROW(WriteFileReplacing(blocked, "x"), FileError);
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
  EXPECT_THROW(WriteFileReplacing((dir_ / "missing" / "a.txt").string(), "x"), FileError);
  EXPECT_THROW(ReadWholeFile((dir_ / "none.txt").string()), FileError);
  EXPECT_THROW(ReadWholeFile(dir_.string()), FileError);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);
}

}  // namespace
}  // namespace tmb
