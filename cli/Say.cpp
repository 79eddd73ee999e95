/*
 * Gives the command line tool its voice: it picks English or Japanese once, keeps that choice and
 * the time limit as process-wide values, and builds the messages that commands print. Both values
 * are handed out by reference, so a caller that sets them must do so before the first message that
 * uses them. The failure helpers print and return the exit code for the caller to pass on.
 */
#include "cli/Say.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/MessageCatalogue.h"

namespace tmb::cli {

namespace {

// The tool speaks Japanese where the locale asks for it and English otherwise: a C or
// POSIX locale (a script, a service) or none reads English.
Language LanguageOfLocale() {
  // The first variable that is set and not empty decides: LC_ALL=C with LANG=ja_JP.UTF-8 gives
  // English, as LANG is not reached.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    const std::string locale = value;
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) break;
    return LocaleLanguageOfProcess();
  }
  return Language::English;
}

}  // namespace

Language& ToolLanguage() {
  // The environment is read at the first call alone; a value assigned through the reference later
  // stays.
  static Language language = LanguageOfLocale();
  return language;
}

std::string Say(const char* english, const char* japanese) {
  return ToolLanguage() == Language::English ? english : japanese;
}

std::string Wants(const std::string& option, const std::string& english,
                  const std::string& japanese, const std::string& value) {
  return ToolLanguage() == Language::English
             ? option + " wants " + english + ", not '" + value + "'"
             : option + " には " + japanese + "を指定します ('" + value + "' は使えません)";
}

std::string Words(const Message& message) { return FormatMessage(message, ToolLanguage()); }

std::string OneLine(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    // Where char is signed, the bytes of Japanese UTF-8 text are negative and without this cast
    // would be escaped like control characters.
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte != 0x7f) {
      out += ch;
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\t') {
      out += "\\t";
    } else {
      // Four characters and the closing null, such as \x1b, fit in 8.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    }
  }
  return out;
}

std::string FileProblem(const std::string& path, const AppError& error) {
  if (dynamic_cast<const FileError*>(&error) != nullptr) return OneLine(Words(error.message()));
  return OneLine(path + ": " + Words(error.message()));
}

double& TimeoutSeconds() {
  static double seconds = 60;
  return seconds;
}

int TimedOut() {
  std::cout << "unknown\n";
  char seconds[32];
  // %g drops needless zeros: 60 prints as 60, 0.5 as 0.5.
  std::snprintf(seconds, sizeof seconds, "%g", TimeoutSeconds());
  std::cerr << "tembarilox-cli: "
            << (ToolLanguage() == Language::English
                    ? std::string("the time ran out after ") + seconds + " seconds (--timeout)"
                    : std::string(seconds) + " 秒たっても答えが出ませんでした (--timeout)")
            << '\n';
  return 3;
}

int UsageFailure(const std::string& command, const std::string& what) {
  const std::string help =
      "'tembarilox-cli " + (command.empty() ? std::string() : command + " ") + "--help'";
  std::cerr << "tembarilox-cli" << (command.empty() ? "" : " " + OneLine(command)) << ": "
            << OneLine(what) << " ("
            << (ToolLanguage() == Language::English ? "try " + help : help + " で使い方を表示")
            << ")\n";
  return 2;
}

}  // namespace tmb::cli
