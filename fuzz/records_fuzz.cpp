// The records file. The input is a puzzle name (its first line, taken apart as a file
// name is) and a records file (the rest). Oracles: a records problem stores nothing
// and leaves the file as it was; a better time changes exactly one line (replaced or
// inserted) and every other line byte for byte, and reads back; a time no better
// changes nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "ScratchDir.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "platform/LineReader.h"
#include "play/Records.h"

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

std::vector<std::string_view> Lines(std::string_view text) {
  if (text.substr(0, kMark.size()) == kMark) text.remove_prefix(kMark.size());
  std::vector<std::string_view> lines;
  tmb::LineReader reader(text);
  for (std::string_view line; reader.Next(line);) lines.push_back(line);
  return lines;
}

// Whether after is before with exactly one line replaced or one line inserted.
bool OneLineChanged(const std::vector<std::string_view>& before,
                    const std::vector<std::string_view>& after) {
  if (after.size() == before.size()) {
    std::size_t differ = 0;
    for (std::size_t i = 0; i < before.size(); ++i) differ += before[i] != after[i] ? 1 : 0;
    return differ <= 1;
  }
  if (after.size() != before.size() + 1) return false;
  std::size_t i = 0;
  while (i < before.size() && before[i] == after[i]) ++i;
  for (; i < before.size(); ++i) {
    if (before[i] != after[i + 1]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tmb::fuzz::EnterScratchDir("tmb-records-fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tmb;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t end = input.find('\n');
  if (end == std::string_view::npos || end > 300) return 0;
  std::string name;
  try {
    name = Records::ShortName(std::string(input.substr(0, end)));
  } catch (const AppError&) {
    return 0;
  }
  // The name becomes the answer file's name: keep it in this folder.
  if (name.find('\0') != std::string::npos) return 0;
  const std::string file(input.substr(end + 1));
  fuzz::ClearScratchDir();
  WriteFileReplacing(kRecordsFileName, file);

  Records records;
  records.Select(name);
  auto unchanged = [&](const char* oracle) {
    fuzz::Expect(ReadWholeFile(kRecordsFileName) == file, oracle, name);
  };
  if (!records.Usable()) {
    fuzz::Expect(!records.Problem().empty(), "records that can't be used say why");
    try {
      fuzz::Expect(!records.Store(1, "2026/12/15", "answer"), "no time stored with a problem");
    } catch (const AppError&) {
    }
    unchanged("a records problem leaves the file as it was");
    return 0;
  }
  const std::int32_t best = records.BestTime();
  fuzz::Expect(!records.Store(best, "2026/12/15", "answer"), "an equal time is no new best");
  unchanged("a time no better changes nothing");
  if (best == 0) return 0;
  try {
    fuzz::Expect(records.Store(best - 1, "2026/12/15", "answer"), "a better time is stored");
  } catch (const AppError&) {
    unchanged("a store that fails leaves the records as they were");
    return 0;
  }
  const std::string after = ReadWholeFile(kRecordsFileName);
  fuzz::Expect(OneLineChanged(Lines(file), Lines(after)), "a store changes exactly one line",
               name + "\n" + after);
  Records again;
  again.Select(name);
  fuzz::Expect(again.Usable() && again.BestTime() == best - 1, "a stored time reads back",
               name + "\n" + after);
  return 0;
}
