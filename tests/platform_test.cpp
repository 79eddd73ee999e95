// Our small toolkit layer: rounding, checked arithmetic, reading lines and file writing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ScratchFolder.h"
#include "platform/Checked.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "platform/LineReader.h"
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

TEST(LineReader, ReadingRules) {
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
    LineReader reader(c.text);
    std::vector<std::string> lines;
    for (std::string_view line; reader.Next(line);) lines.emplace_back(line);
    EXPECT_EQ(lines, c.lines) << c.text;
    EXPECT_EQ(reader.Offset(), std::string_view(c.text).size()) << c.text;
  }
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

// Every failed write leaves the old file's bytes, and no temporary file, behind.
TEST_F(FileWriting, FailureKeepsTheOldFile) {
  const std::string path = (dir_ / "a.txt").string();
  const std::string big(100000, 'x');
  const struct {
    const char* name;
    std::function<void()> failingWrite;
  } cases[] = {
      // The disk fills up halfway through the new file.
      {"DiskFull",
       [&] {
         test::FileSizeLimit limit(4096);
         WriteFileReplacing(path, big);
       }},
      // The file was made read-only: refused even for a user who could write it.
      {"ReadOnly",
       [&] {
         std::filesystem::permissions(path, std::filesystem::perms::owner_read);
         WriteFileReplacing(path, "lost");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    std::filesystem::remove(path);
    WriteFileReplacing(path, "keep\r\n");
    EXPECT_THROW(c.failingWrite(), FileError);
    EXPECT_EQ(ReadWholeFile(path), "keep\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
  }
  if (::geteuid() != 0) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    std::filesystem::permissions(
        dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    try {
      WriteFileReplacing(path, "lost");
      ADD_FAILURE() << "written";
    } catch (const FileError& e) {
      EXPECT_EQ(
          std::string(e.what()).rfind("フォルダにファイルを作成できません: " + dir_.string(), 0),
          0u)
          << e.what();
    }
    EXPECT_EQ(ReadWholeFile(path), "keep\r\n");
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
  }
  // A folder in the way of the file can't be replaced, even by root.
  const std::string blocked = (dir_ / "sub").string();
  std::filesystem::create_directories(blocked + "/inner");
  EXPECT_THROW(WriteFileReplacing(blocked, "x"), FileError);
  EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inner"));
  EXPECT_THROW(WriteFileReplacing((dir_ / "missing" / "a.txt").string(), "x"), FileError);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);
}

TEST_F(FileWriting, RefusalsNameTheFileOrTheFolder) {
  const std::string path = (dir_ / "a.txt").string();
  WriteFileReplacing(path, "keep\r\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  const auto mode = std::filesystem::status(path).permissions();
  try {
    WriteFileReplacing(path, "lost");
    ADD_FAILURE() << "written";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), ("ファイルを作成できません: " + path + " (読み取り専用です)").c_str());
  }
  EXPECT_THROW(CheckReplaceable(path), FileError);
  EXPECT_EQ(std::filesystem::status(path).permissions(), mode);
  // A folder where no file can be created (as root too) is named.
  if (std::filesystem::is_directory("/sys") && ::access("/sys", W_OK) == 0) {
    try {
      WriteFileReplacing("/sys/tmb-none.txt", "x");
      ADD_FAILURE() << "written";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("フォルダにファイルを作成できません: /sys (", 0), 0u)
          << e.what();
    }
  }
  // Devices are never replaced by a file.
  EXPECT_THROW(WriteFileReplacing("/dev/null", "x"), FileError);
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A symbolic link is written through: the file it points to gets the new bytes and
// keeps its permissions; the link stays a link.
TEST_F(FileWriting, SymbolicLinksAreWrittenThrough) {
  std::filesystem::create_directories(dir_ / "real");
  const std::string target = (dir_ / "real" / "game.txt").string();
  WriteFileReplacing(target, "old\r\n");
  std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::others_read);
  const std::string link = (dir_ / "link.txt").string();
  std::filesystem::create_symlink("real/game.txt", link);
  WriteFileReplacing(link, "new\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadWholeFile(target), "new\r\n");
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write |
                                                               std::filesystem::perms::others_read);
  // A link to a file not there yet makes that file.
  const std::string dangling = (dir_ / "later.txt").string();
  std::filesystem::create_symlink("real/made.txt", dangling);
  WriteFileReplacing(dangling, "made\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  EXPECT_EQ(ReadWholeFile((dir_ / "real" / "made.txt").string()), "made\r\n");
  // A link to a read-only file is refused like the file itself.
  std::filesystem::permissions(target, std::filesystem::perms::owner_read);
  EXPECT_THROW(WriteFileReplacing(link, "lost"), FileError);
  EXPECT_EQ(ReadWholeFile(target), "new\r\n");
}

// What is not a regular file of a sensible size is refused before it is read, at once
// and with a message naming it: nothing waits for a pipe's writer or reads on without
// end.
TEST_F(FileWriting, ReadingRefusesSpecialAndHugeFiles) {
  const std::string fifo = (dir_ / "pipe").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string huge = (dir_ / "huge.txt").string();
  WriteFileReplacing(huge, "x");
  std::filesystem::resize_file(huge, kMaxFileBytes + 1);
  const std::string largest = (dir_ / "largest.txt").string();
  WriteFileReplacing(largest, "x");
  std::filesystem::resize_file(largest, kMaxFileBytes);
  const struct {
    std::string path;
    const char* says;
  } cases[] = {
      {dir_.string(), " (フォルダです)"},
      {fifo, " (通常のファイルではありません)"},
      {"/dev/zero", " (通常のファイルではありません)"},
      {huge, " (16777217 バイト、読めるのは 16777216 バイトまで)"},
      {(dir_ / "none.txt").string(), " (No such file or directory)"},
  };
  for (const auto& c : cases) {
    try {
      ReadWholeFile(c.path);
      ADD_FAILURE() << c.path << " was read";
    } catch (const FileError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.path + c.says), std::string::npos) << what;
    }
  }
  EXPECT_EQ(ReadWholeFile(largest).size(), kMaxFileBytes);
  EXPECT_FALSE(ReadFileIfPresent((dir_ / "none.txt").string()).has_value());
  EXPECT_THROW(ReadFileIfPresent(fifo), FileError);
}

}  // namespace
}  // namespace tmb
