#pragma once

#include <functional>
#include <string>

namespace tmb {

// The program speaks Japanese, its own language, or English.
enum class Language { Japanese, English };

// The language the user's locale asks for, read as gettext reads it: the locale is
// the first of LC_ALL, LC_MESSAGES and LANG that is set; C, POSIX or none at all
// leaves the program in its own language, Japanese, and LANGUAGE too is then passed
// over. Otherwise LANGUAGE, a list of languages in the user's order, decides when set:
// its first entry that is Japanese or English, else English when it names only
// others; without it the locale's language: Japanese for Japanese, English for any
// other. variable gives an environment variable's value, empty when unset.
Language LocaleLanguage(const std::function<std::string(const char*)>& variable);

// The same, from the process's own environment.
Language LocaleLanguageOfProcess();

}  // namespace tmb
