// Our small toolkit layer: rounding, checked arithmetic, reading lines and file writing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
#include "platform/Language.h"
#include "platform/LineReader.h"
#include "platform/MessageCatalogue.h"
#include "platform/Rounding.h"

namespace tmb {
namespace {

// A tie goes to the even side: 0.5 gives 0 while 1.5 and 2.5 both give 2, and the negative ties
// mirror that. 2.4999 and 2.5001 sit just beside a tie and must still go to the nearest integer.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},         {2.5, 2},    {-0.5, 0},
                                          {-1.5, -2}, {-2.5, -2},       {2.4999, 2}, {2.5001, 3},
                                          {-7.6, -8}, {1e9, 1000000000}};
  for (auto [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
  // 3e9 is above the largest 32-bit int, 2147483647. NaN needs its own check because it compares
  // false with every bound, so a plain test for too small or too large would let it pass.
  EXPECT_THROW(RoundHalfEven(3e9), RangeError);
  EXPECT_THROW(RoundHalfEven(std::nan("")), RangeError);
}

TEST(Checked, CountersAndRanges) {
  std::uint16_t counter = 65535;
  // 65535 is the top of uint16_t, where a plain addition would wrap to 0. The throw must also come
  // before the store, which the next check proves by finding the counter unchanged.
  EXPECT_THROW(AddChecked(counter, 1), OverflowError);
  EXPECT_EQ(counter, 65535);
  counter = 0;
  // The lower end counts as overflow too: 0 - 1 would wrap to 65535.
  EXPECT_THROW(AddChecked(counter, -1), OverflowError);
  std::uint8_t small = 255;
  // Stepping past the end of a range is reported as RangeError, where AddChecked reports
  // OverflowError.
  EXPECT_THROW(StepInRange(small, 1), RangeError);
  // 40000 lies above the int16_t maximum of 32767, while the lowest value itself, -32768, is still
  // accepted.
  EXPECT_THROW(RangeChecked<std::int16_t>(40000), RangeError);
  EXPECT_EQ(RangeChecked<std::int16_t>(-32768), -32768);
  EXPECT_STREQ(RangeError().what(), "範囲チェックエラー");
  EXPECT_STREQ(OverflowError().what(), "整数のオーバーフロー");
}

// CR LF, LF and CR each end a line, and an end at the very end of the text starts no further empty
// line. LF followed by CR is two ends, so "a\n\rb" has an empty line in the middle. In "x\r\r\n"
// the first CR ends "x" and the CR LF pair ends an empty line.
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
    // Each line arrives as a view, so its characters are copied into a string before the next call
    // to Next.
    for (std::string_view line; reader.Next(line);) lines.emplace_back(line);
    EXPECT_EQ(lines, c.lines) << c.text;
    // Once the lines run out, the offset has passed the line ends as well: "a\r\nb\r\n" ends at 6,
    // not at the 2 letters it holds.
    EXPECT_EQ(reader.Offset(), std::string_view(c.text).size()) << c.text;
  }
}

class FileWriting : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, and dir_ is bound from folder_.path(),
  // so folder_ has to stay first.
  test::ScratchFolder folder_{"tmb-files"};
  const std::filesystem::path& dir_ = folder_.path();
};

TEST_F(FileWriting, ReplacesWholeAndLeavesNoTemporaryFile) {
  const std::string path = (dir_ / "a.txt").string();
  WriteFileReplacing(path, "first\r\n");
  WriteFileReplacing(path, "second\r\n");
  EXPECT_EQ(ReadWholeFile(path), "second\r\n");
  // The folder's entries are counted: 1 is a.txt alone, and a leftover temporary file would make
  // it 2.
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
         // The limit is a local of this lambda, so it ends when the exception leaves it. The
         // checks and the next case's write then run without it. The 100000 bytes of big are far
         // beyond its 4096.
         test::FileSizeLimit limit(4096);
         WriteFileReplacing(path, big);
       }},
      // The file was made read-only: refused even for a user who could write it.
      {"ReadOnly",
       [&] {
         // Renaming a new file over an old one needs write permission on the folder, not on the
         // file, so the system alone would not stop this replacement.
         std::filesystem::permissions(path, std::filesystem::perms::owner_read);
         WriteFileReplacing(path, "lost");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    // The case before may have left a read-only file, which would make the following "keep" write
    // throw. Removing a file that isn't there is no error, so the first pass works too.
    std::filesystem::remove(path);
    WriteFileReplacing(path, "keep\r\n");
    EXPECT_THROW(c.failingWrite(), FileError);
    EXPECT_EQ(ReadWholeFile(path), "keep\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
  }
  // Root is not bound by permission bits and could still create files in the folder, so this part
  // runs for other users only.
  if (::geteuid() != 0) {
    // The ReadOnly case left the file read-only. It is made writable again so that the refusal
    // below can only come from the folder.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    std::filesystem::permissions(
        dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    try {
      WriteFileReplacing(path, "lost");
      ADD_FAILURE() << "written";
    } catch (const FileError& e) {
      // rfind with position 0 tests for a prefix: it gives 0 only if the message starts with this
      // text. The reason that follows is left open.
      EXPECT_EQ(
          std::string(e.what()).rfind("フォルダにファイルを作成できません: " + dir_.string(), 0),
          0u)
          << e.what();
    }
    EXPECT_EQ(ReadWholeFile(path), "keep\r\n");
    // The folder needs its write permission back before the directories below can be made in it.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
  }
  // A folder in the way of the file can't be replaced, even by root.
  const std::string blocked = (dir_ / "sub").string();
  std::filesystem::create_directories(blocked + "/inner");
  EXPECT_THROW(WriteFileReplacing(blocked, "x"), FileError);
  // The failed replacement must leave the folder's contents in place as well.
  EXPECT_TRUE(std::filesystem::is_directory(blocked + "/inner"));
  EXPECT_THROW(WriteFileReplacing((dir_ / "missing" / "a.txt").string(), "x"), FileError);
  // The two entries are a.txt and sub; inner is not counted because the iterator does not descend.
  // So neither failure left a temporary file, and the missing folder was not created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);
}

TEST_F(FileWriting, RefusalsNameTheFileOrTheFolder) {
  const std::string path = (dir_ / "a.txt").string();
  WriteFileReplacing(path, "keep\r\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  // The mode is noted before the refused calls, to show afterwards that neither of them loosened
  // the permissions in order to write.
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
    // For root, access() reports /sys as writable although the kernel lets no ordinary file be
    // created there. That gives a folder failure which permission bits can't produce for root.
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
  // A rename run as root could put an ordinary file in the device's place for the whole system, so
  // the node itself is checked and not just the exception.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A symbolic link is written through: the file it points to gets the new bytes and
// keeps its permissions; the link stays a link.
TEST_F(FileWriting, SymbolicLinksAreWrittenThrough) {
  std::filesystem::create_directories(dir_ / "real");
  const std::string target = (dir_ / "real" / "game.txt").string();
  WriteFileReplacing(target, "old\r\n");
  // This is mode 0604, which differs from the 0644 a new file gets under the common umask 022. A
  // replacement that took default permissions would therefore be noticed.
  std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::others_read);
  const std::string link = (dir_ / "link.txt").string();
  // The link's text is relative, and it counts from the folder holding the link, not from the
  // working directory.
  std::filesystem::create_symlink("real/game.txt", link);
  WriteFileReplacing(link, "new\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadWholeFile(target), "new\r\n");
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write |
                                                               std::filesystem::perms::others_read);
  // A link to a file not there yet makes that file.
  const std::string dangling = (dir_ / "later.txt").string();
  // The target doesn't exist yet, and a plain existence check follows the link and says no. The
  // write must still create real/made.txt and not put a file in place of the link.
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
  // One byte over the limit must be refused, while the file of exactly kMaxFileBytes below must be
  // readable. The expected message spells out both numbers, so a change to the constant needs a
  // change there too.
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
      {(dir_ / "none.txt").string(), " (そのようなファイルやフォルダはありません)"},
  };
  for (const auto& c : cases) {
    try {
      ReadWholeFile(c.path);
      ADD_FAILURE() << c.path << " was read";
    } catch (const FileError& e) {
      const std::string what = e.what();
      // The reason has to follow the path directly, but the words before the path are left open.
      EXPECT_NE(what.find(c.path + c.says), std::string::npos) << what;
    }
  }
  EXPECT_EQ(ReadWholeFile(largest).size(), kMaxFileBytes);
  // A file that isn't there gives an empty optional instead of an exception. The pipe on the next
  // line exists but can't be read, and that still throws.
  EXPECT_FALSE(ReadFileIfPresent((dir_ / "none.txt").string()).has_value());
  EXPECT_THROW(ReadFileIfPresent(fifo), FileError);
}

// Kana, kanji, the CJK marks and spaces, and full-width forms, in UTF-8.
bool HasJapanese(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons below.
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    // The lead byte tells the length of the sequence, and the mask below keeps its payload bits.
    // The bytes E3 81 82 give n = 3 and start with 3; adding six bits from each following byte
    // gives 0xC1 and then 0x3042, a kana inside the first range.
    const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    char32_t u = b & (n == 4 ? 0x07 : n == 3 ? 0x0F : 0x1F);
    // The second condition stops a sequence cut off at the end of the text from being read past
    // its end.
    for (std::size_t k = 1; k < n && i + k < text.size(); ++k) {
      u = (u << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) ||
        (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
        (u >= 0xFF00 && u <= 0xFFEF)) {
      return true;
    }
    i += n;
  }
  return false;
}

// Returns the highest placeholder number, not how many there are, and 0 if there are none. Order
// and repetition may therefore differ between languages: "%2 of %1" and "%1 %2" both give 2. One
// digit is read after the percent sign.
int Placeholders(std::string_view text) {
  int highest = 0;
  // Written as i + 1 < size() because size() - 1 would wrap to a huge number for an empty text.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
      highest = std::max(highest, text[i + 1] - '0');
    }
  }
  return highest;
}

// Every message has its words in both languages, the English free of Japanese and
// with the same arguments as the Japanese.
TEST(MessageCatalogue, EveryMessageInBothLanguages) {
  // The ids are taken to run from 0 to kLastMessageId without a gap, so a message added at the end
  // has to move kLastMessageId along.
  for (int i = 0; i <= static_cast<int>(kLastMessageId); ++i) {
    const auto id = static_cast<MessageId>(i);
    const char* japanese = CatalogueText(id, Language::Japanese);
    const char* english = CatalogueText(id, Language::English);
    // These two stop the test at once, since building a string_view from a null pointer below
    // would be undefined.
    ASSERT_NE(japanese, nullptr) << "message " << i;
    ASSERT_NE(english, nullptr) << "message " << i;
    EXPECT_FALSE(std::string_view(japanese).empty()) << "message " << i;
    EXPECT_FALSE(std::string_view(english).empty()) << "message " << i;
    EXPECT_FALSE(HasJapanese(english)) << "message " << i << ": " << english;
    EXPECT_EQ(Placeholders(japanese), Placeholders(english)) << "message " << i;
  }
  EXPECT_EQ(MessageCatalogue().size(), static_cast<std::size_t>(kLastMessageId) + 1);
  // The first id past the end must give a null pointer, not a read beyond the table.
  EXPECT_EQ(CatalogueText(static_cast<MessageId>(static_cast<int>(kLastMessageId) + 1),
                          Language::English),
            nullptr);
}

// Arguments go in at once, in their order, a message argument in the same language;
// an argument that holds a placeholder is shown as it is.
TEST(MessageCatalogue, FillsArgumentsOnce) {
  // The file name contains "%2" on purpose: a second pass over the filled text would put the
  // folder reason into the middle of it. The messages are nested three deep, so the language given
  // to FormatMessage has to reach the innermost one.
  const Message m(MessageId::AtLine,
                  {12, Message(MessageId::CannotOpen, {"a%2b", Message(MessageId::IsFolder)})});
  EXPECT_EQ(FormatMessage(m, Language::Japanese),
            "12 行目: ファイルを開けません: a%2b (フォルダです)");
  EXPECT_EQ(FormatMessage(m, Language::English),
            "line 12: Cannot open the file: a%2b (it is a folder)");
  // The std::string on the right makes this compare characters; two char pointers would be
  // compared as addresses.
  EXPECT_EQ(LoadError(3, MessageId::BoardRowMissing).what(),
            std::string("3 行目: 盤の行がありません"));
  EXPECT_EQ(LoadError(3, MessageId::BoardRowMissing).line(), 3);
}

// A count of one takes the singular in English, any other count the plural; Japanese
// says the number alone.
TEST(MessageCatalogue, PluralForms) {
  // The 11 guards against a rule that looks at the last digit only, and the 0 shows that zero
  // takes the plural. LinesNotRead takes the announced moves first and the lines second, though
  // English names the lines first. Each noun follows its own number.
  const struct {
    Message message;
    const char* english;
    const char* japanese;
  } cases[] = {
      {Message(MessageId::MovesMissing, {1}), "skipped 1 move missing from the count of moves",
       "手の数に足りない 1 手を飛ばしました"},
      {Message(MessageId::MovesMissing, {2}), "skipped 2 moves missing from the count of moves",
       "手の数に足りない 2 手を飛ばしました"},
      {Message(MessageId::MovesMissing, {11}), "skipped 11 moves missing from the count of moves",
       "手の数に足りない 11 手を飛ばしました"},
      {Message(MessageId::LinesNotRead, {1, 1}), "1 line beyond the 1 move announced were not read",
       "手の数 1 を超える 1 行を読みませんでした"},
      {Message(MessageId::LinesNotRead, {0, 3}),
       "3 lines beyond the 0 moves announced were not read",
       "手の数 0 を超える 3 行を読みませんでした"},
      {Message(MessageId::NotSolvedInTime, {1}), "not solved within 1 second",
       "1 秒では解けませんでした"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatMessage(c.message, Language::English), c.english);
    EXPECT_EQ(FormatMessage(c.message, Language::Japanese), c.japanese);
  }
}

// The system's common reasons in both languages; any other in the system's words.
TEST(MessageCatalogue, ReasonsOfTheSystem) {
  // The folder reason is the catalogue's own wording, not the system's. EIO shows the fallback:
  // the same system text comes out for both languages.
  const struct {
    int error;
    const char* english;
    const char* japanese;
  } cases[] = {
      {ENOENT, "No such file or directory", "そのようなファイルやフォルダはありません"},
      {EACCES, "Permission denied", "許可がありません"},
      {EISDIR, "it is a folder", "フォルダです"},
      {ENOSPC, "No space left on device", "ディスクに空きがありません"},
      {EROFS, "Read-only file system", "読み取り専用のファイルシステムです"},
      {EIO, "Input/output error", "Input/output error"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatMessage(ReasonOfError(c.error), Language::English), c.english);
    EXPECT_EQ(FormatMessage(ReasonOfError(c.error), Language::Japanese), c.japanese);
  }
}

// The user's language as gettext reads the locale.
TEST(LocaleLanguage, ReadsTheLocaleAsGettextDoes) {
  // LC_ALL outranks LC_MESSAGES, which outranks LANG. With nothing set, or with C or POSIX, the
  // result is Japanese, and the C row shows LANGUAGE being ignored. Otherwise LANGUAGE is a list
  // in order of preference: "fr:ja:en" skips fr and takes ja. "fr:de" names no language with texts
  // here and gives English, even under a Japanese LANG.
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    const char* language;
    Language expected;
  } cases[] = {
      {"", "", "", "", Language::Japanese},
      {"", "", "C.UTF-8", "en", Language::Japanese},
      {"", "", "POSIX", "", Language::Japanese},
      {"", "", "ja_JP.UTF-8", "", Language::Japanese},
      {"", "", "en_US.UTF-8", "", Language::English},
      {"", "", "de_DE.UTF-8", "", Language::English},
      {"ja_JP.UTF-8", "", "en_US.UTF-8", "", Language::Japanese},
      {"", "fr_FR", "ja_JP.UTF-8", "", Language::English},
      {"", "", "de_DE.UTF-8", "fr:ja:en", Language::Japanese},
      {"", "", "ja_JP.UTF-8", "fr:de", Language::English},
  };
  for (const Case& c : cases) {
    // The lookup is passed in, so the test never touches the real environment. A variable that
    // isn't set reads as an empty string, the same as one set to nothing.
    const Language got = LocaleLanguage([&](const char* name) -> std::string {
      const std::string_view n(name);
      if (n == "LC_ALL") return c.all;
      if (n == "LC_MESSAGES") return c.messages;
      if (n == "LANG") return c.lang;
      if (n == "LANGUAGE") return c.language;
      return "";
    });
    EXPECT_EQ(got, c.expected) << c.all << "|" << c.messages << "|" << c.lang << "|" << c.language;
  }
}

}  // namespace
}  // namespace tmb
