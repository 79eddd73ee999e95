#pragma once

#include <QString>
#include <string>

namespace tmb {

// A text the core hands to the window (a message, a question, an error, a note about
// a skipped move, the clock) in the window's language. The core speaks Japanese and
// knows nothing of translations: its fixed texts are looked up in the context "core",
// and texts with numbers or file names in them are taken apart by their patterns
// ("12 行目: …" and the like) and put together again from the translated pattern. A
// text the window does not know is shown as it is.
QString CoreText(const std::string& text);

}  // namespace tmb
