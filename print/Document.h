#pragma once

#include <QByteArray>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/Puzzle.h"

namespace tmb::print {

enum class Paper { A4, Letter };
// What a page holds of one puzzle.
enum class Content { Puzzle, Answer, Both };
// The language of the page's own words (headings, the line of rules).
enum class Language { Japanese, English };

struct PageOptions {
  Paper paper = Paper::A4;
  bool landscape = false;
  Content content = Content::Puzzle;
  double marginMm = 15;  // on every side
  Language language = Language::Japanese;
};

// One puzzle for paper, with what is known of it; the page shows what is given.
struct Sheet {
  Puzzle puzzle;
  // One mark per interior cell, row by row (board/Cell.h's codes): the solution.
  // Empty when not known; an answer is then drawn as the bare puzzle.
  std::vector<std::uint8_t> answer;
  std::string name;
  std::string grade;  // in the page's language; empty when not known
  std::optional<std::uint64_t> seed;
};

// Several puzzles to a page, the answers smaller at the back.
struct BookletOptions {
  PageOptions page;  // its content is not used
  int perPage = 4;   // 1, 2, 4 or 6
  bool answers = false;
};

// The pages made of one puzzle or of a booklet, ready to paint on any device.
//
// A page is painted with the painter's origin at the paper's top-left corner and its
// units in points (1/72 inch); Print and the writers set that up for their device.
// One puzzle with Content::Both takes two pages (puzzle, then answer) on paper and
// in a PDF, and one page with both boards for SVG and PNG, which hold one page.
class Document {
 public:
  static Document ForSheet(const Sheet& sheet, const PageOptions& options, bool onePage = false);
  static Document Booklet(std::vector<Sheet> sheets, const BookletOptions& options);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  QSizeF PageSize() const;  // points

  // Paints page index (from 0) as described above.
  void PaintPage(QPainter& painter, int index) const;
  // Where the board of the page's slot-th puzzle lies on the page, in points.
  QRectF BoardRect(int index, int slot) const;

  // Every page onto a paged device (a PDF writer, a printer): paper size and
  // orientation set, margins left to the page itself. False when painting could not
  // start.
  bool Print(QPagedPaintDevice& device) const;

  // The file's bytes: every page as PDF (fonts embedded, clues as text), one page as
  // SVG, or one page as PNG at dpi dots per inch.
  QByteArray Pdf() const;
  QByteArray Svg(int index = 0) const;
  QByteArray Png(int index = 0, double dpi = 150) const;

  struct Slot {
    int sheet = 0;
    bool answer = false;
    int number = 0;  // shown before the name in a booklet; 0 for none
  };
  struct Page {
    std::vector<Slot> boards;
    int columns = 1, rows = 1;
    bool single = false;  // one puzzle's own page: its name is the page's heading
    bool rules = false;   // the line of rules at the top
    bool answersHeading = false;
    double firstShare = 0;  // the first slot's share of the space; 0: all alike
    double titleSize = 10;  // points, of each slot's title line
    int number = 0;         // in the footer; 0 for none
  };

 private:
  Document() = default;
  // Where each part of a page goes, in points.
  struct PageGeometry;
  PageGeometry Geometry(const Page& page) const;

  std::vector<Sheet> sheets_;
  std::vector<Page> pages_;
  PageOptions options_;
};

// The files a document is written to, by the ending of their names in any case:
// .pdf, .svg, .png. Nothing for any other name.
enum class FileFormat { Pdf, Svg, Png };
std::optional<FileFormat> FileFormatOf(const std::string& path);

// Writes the document to path as format has it (SVG and PNG: the first page, PNG at
// 150 dots per inch), replacing a file there only by a complete one. Raises AppError,
// naming the file, when it can't be written.
void WriteFile(const Document& document, FileFormat format, const std::string& path);

// The page's own texts in its language.
std::string RulesLine(Language language);
std::string AnswerWord(Language language);
// The size, grade and number of a puzzle as its title line shows them.
std::string DetailsLine(const Sheet& sheet, Language language);

}  // namespace tmb::print
