/*
 * Turns the kSizes table into size lookups, chooser captions, puzzle names and file filters, all
 * in table order.
 */
#include "window/BoardSizes.h"

#include <QCoreApplication>

#include "platform/Checked.h"

namespace tmb {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("BoardSizes", text); }

}  // namespace

const BoardSize& SizeAt(int index) { return kSizes[CheckRange(index, 0, 3)]; }

// Caption i belongs to SizeAt(i), so a chooser's item index can be passed straight to SizeAt.
QStringList SizeCaptions() {
  QStringList captions;
  for (const BoardSize& size : kSizes) captions << Tr(size.caption);
  return captions;
}

std::string NewPuzzleName(const BoardSize& size) { return std::string("Tembarilox") + size.suffix; }

std::string GeneratedPuzzleName(const BoardSize& size, std::uint64_t seed) {
  return NewPuzzleName(size) + std::to_string(seed);
}

QStringList SizeFilters(const char* ending) {
  QStringList filters;
  for (const BoardSize& size : kSizes) {
    // The three-argument arg() substitutes in one pass, so a % in a translation stays literal. For
    // 17×17 and "*.txt" the pattern is TembariloxG*.txt.
    filters << QStringLiteral("%1 (Tembarilox%2%3)")
                   .arg(Tr(size.filterName), QString::fromLatin1(size.suffix),
                        QString::fromLatin1(ending));
  }
  filters << Tr(QT_TRANSLATE_NOOP("BoardSizes", "すべて")) + QStringLiteral(" (*.*)");
  return filters;
}

}  // namespace tmb
