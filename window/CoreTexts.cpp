/*
 * Converts texts of the core into the window's language by two routes: messages go through the
 * core's catalogue, while solver names go through Qt's translations.
 */
#include "window/CoreTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

#include "platform/Errors.h"
#include "platform/MessageCatalogue.h"
#include "window/Language.h"

namespace tmb {

namespace {

// The solver's techniques and difficulties (solver/Techniques.cpp).
const char* const kNames[] = {
    QT_TRANSLATE_NOOP("core", "数字の数"),   QT_TRANSLATE_NOOP("core", "格子点"),
    QT_TRANSLATE_NOOP("core", "二つ合わせ"), QT_TRANSLATE_NOOP("core", "小さな範囲"),
    QT_TRANSLATE_NOOP("core", "仮定の連鎖"), QT_TRANSLATE_NOOP("core", "やさしい"),
    QT_TRANSLATE_NOOP("core", "ふつう"),     QT_TRANSLATE_NOOP("core", "むずかしい"),
};

}  // namespace

// The language is read on each call, so a text already made keeps the language it was made in.
QString MessageText(const Message& message) {
  return QString::fromStdString(FormatMessage(message, CurrentLanguage()));
}

QString ErrorText(const std::exception& error) {
  // The pointer form of the cast gives null for other exceptions instead of throwing, which leads
  // to the what() fallback.
  if (const auto* app = dynamic_cast<const AppError*>(&error)) return MessageText(app->message());
  return QString::fromUtf8(error.what());
}

QString CoreText(const std::string& text) {
  const bool known = std::any_of(std::begin(kNames), std::end(kNames),
                                 [&](const char* name) { return text == name; });
  if (!known) return QString::fromStdString(text);
  // With no translation installed, translate returns the Japanese name itself.
  return QCoreApplication::translate("core", text.c_str());
}

}  // namespace tmb
