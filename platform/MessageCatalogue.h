#pragma once

#include <span>
#include <string>

#include "platform/Language.h"
#include "platform/Message.h"

namespace tmb {

// The words of every message in both languages, with %1, %2, ... where the arguments
// go. The Japanese texts are the program's own; the English ones say the same.
struct CatalogueEntry {
  MessageId id;
  const char* name;  // the identifier as written, "CannotOpen"
  const char* japanese;
  const char* english;
};

// Every entry, in the order of the identifiers.
std::span<const CatalogueEntry> MessageCatalogue();

// The text of an identifier in a language, placeholders unfilled; nullptr for an
// identifier the catalogue lacks.
const char* CatalogueText(MessageId id, Language language);

// The message put together in the language: each placeholder replaced by its
// argument, a message argument put together in the same language first. All are
// filled at once, so an argument holding "%1" is shown as it is. "%{N:one|other}"
// is the word for argument N: one when it is 1, other for any other number.
std::string FormatMessage(const Message& message, Language language);

}  // namespace tmb
