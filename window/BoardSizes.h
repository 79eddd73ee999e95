#pragma once

#include <QStringList>
#include <QtGlobal>
#include <cstdint>
#include <string>

namespace tmb {

// The four sizes of New and of the generator's dialog: the caption the size choosers
// show, the letter their puzzles' names take, and the name of the file dialogs'
// filter for them. The texts are translated in the context "BoardSizes".
struct BoardSize {
  std::int16_t rows, cols;
  const char* caption;
  const char* suffix;
  const char* filterName;
};
inline constexpr BoardSize kSizes[4] = {
    {10, 10, QT_TRANSLATE_NOOP("BoardSizes", "小　　10×10"), "",
     QT_TRANSLATE_NOOP("BoardSizes", "Tembarilox問題")},
    {17, 17, QT_TRANSLATE_NOOP("BoardSizes", "中　　17×17"), "G",
     QT_TRANSLATE_NOOP("BoardSizes", "Tembarilox問題(中)")},
    {31, 45, QT_TRANSLATE_NOOP("BoardSizes", "大　　31×45"), "H",
     QT_TRANSLATE_NOOP("BoardSizes", "Tembarilox問題(大)")},
    {50, 64, QT_TRANSLATE_NOOP("BoardSizes", "特大　50×64"), "S",
     QT_TRANSLATE_NOOP("BoardSizes", "Tembarilox問題(特大)")},
};

// The size of index 0..3 (a range-check error otherwise).
const BoardSize& SizeAt(int index);
// The captions of the four sizes, for a size chooser.
QStringList SizeCaptions();
// The name a new puzzle of the size takes: "Tembarilox" and the size's letter.
std::string NewPuzzleName(const BoardSize& size);
// The name a puzzle made by the generator takes: NewPuzzleName and the number it was
// made from, "TembariloxG42".
std::string GeneratedPuzzleName(const BoardSize& size, std::uint64_t seed);
// The file dialogs' filters: one per size, the file name's start and then ending
// (open: "*.txt", save: "*"), and one for every file.
QStringList SizeFilters(const char* ending);

}  // namespace tmb
