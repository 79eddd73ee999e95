/*
 * Settles on Japanese or English from environment variables fetched through a callback; the
 * version for the process supplies getenv as that callback. The locale is looked at first and may
 * end the search, then the LANGUAGE list, then the locale's code again as the last resort.
 */
#include "platform/Language.h"

#include <cstdlib>
#include <string_view>

namespace tmb {

namespace {

// The language code of a locale or of a LANGUAGE entry: "ja" of "ja_JP.UTF-8".
std::string_view Code(std::string_view name) { return name.substr(0, name.find_first_of("@._")); }

}  // namespace

Language LocaleLanguage(const std::function<std::string(const char*)>& variable) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = variable(name);
    if (!locale.empty()) break;
  }
  const std::string_view language = Code(locale);
  // The code is cut out first, so C.UTF-8 counts as C too.
  if (language.empty() || language == "C" || language == "POSIX") return Language::Japanese;
  const std::string preferred = variable("LANGUAGE");
  bool any = false;
  std::string_view rest = preferred;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view entry = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (entry.empty()) continue;
    any = true;
    if (Code(entry) == "ja") return Language::Japanese;
    if (Code(entry) == "en") return Language::English;
  }
  // A list such as fr:de ends here, even under a Japanese locale.
  if (any) return Language::English;
  return language == "ja" ? Language::Japanese : Language::English;
}

Language LocaleLanguageOfProcess() {
  return LocaleLanguage([](const char* name) {
    // getenv gives null for an unset variable, and a std::string can't be built from null.
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
    return std::string(value ? value : "");
  });
}

}  // namespace tmb
