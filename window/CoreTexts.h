#pragma once

#include <QString>
#include <string>

#include "platform/Message.h"

namespace tmb {

// A message of the core (an error, a note about a skipped move, the clock, a question)
// in the window's language: the window looks it up in the core's catalogue
// (platform/MessageCatalogue.h) in the language whose translations are installed.
QString MessageText(const Message& message);

// The text of an error in the window's language: its message for the core's errors,
// what() for anything else.
QString ErrorText(const std::exception& error);

// A name the solver gives in Japanese (a technique, a difficulty) in the window's
// language, through the translations' context "core"; a name the window does not
// know is shown as it is.
QString CoreText(const std::string& text);

}  // namespace tmb
