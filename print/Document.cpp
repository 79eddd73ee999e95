/*
 * Lays out one puzzle or a booklet of puzzles as pages and paints them as PDF, SVG, PNG or onto a
 * paged device. ForSheet and Booklet only decide which boards share a page; Geometry turns such a
 * page into rectangles in points each time it is painted or measured, and PaintPage draws into
 * them. Print, Svg and Png arrange for one painter unit to be one point and then call PaintPage,
 * so every output has the same layout. A slot names its sheet by index into sheets_, so the order
 * of the sheets has to stay fixed once the pages are built.
 */
#include "print/Document.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <utility>

#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "print/PaperBoard.h"

namespace tmb::print {

namespace {

// A 15 mm margin becomes about 42.5 points.
constexpr double kPointsPerMm = 72 / 25.4;

// Heights of the page's lines and the spaces between its parts, in points.
constexpr double kHeadingSize = 18, kHeadingLine = 26;
constexpr double kDetailsSize = 10, kDetailsLine = 16;
constexpr double kAnswersSize = 14, kAnswersLine = 22;
constexpr double kRulesSize = 8.5, kRulesBlock = 2 * kRulesSize * 1.4 + 4;
constexpr double kFooterSize = 9, kFooterLine = 14, kFooterGap = 6;
constexpr double kHeaderGap = 8, kGutter = 18;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QPageSize::PageSizeId SizeId(Paper paper) {
  return paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4;
}

// Margins are zero here because Geometry sets the page's own. PageSize and Print both go through
// this, so the layout and the device agree on paper and orientation.
QPageLayout LayoutOf(const PageOptions& options) {
  return QPageLayout(QPageSize(SizeId(options.paper)),
                     options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// Columns and rows of n puzzles on a portrait page; a landscape page turns them.
std::pair<int, int> GridOf(int n, bool landscape) {
  // A count without a grid of its own takes the next larger one: 3 uses 2 × 2, 5 uses 2 × 3, and
  // 10 or more get 3 × 4, so 12 places are the limit.
  std::pair<int, int> grid{1, 1};
  if (n == 2) grid = {1, 2};
  if (n == 3 || n == 4) grid = {2, 2};
  if (n == 5 || n == 6) grid = {2, 3};
  if (n >= 7 && n <= 9) grid = {3, 3};
  if (n >= 10) grid = {3, 4};
  if (landscape) std::swap(grid.first, grid.second);
  return grid;
}

// The answers at the back take the next smaller size.
int AnswersPerPage(int perPage) {
  // Each result fills one of GridOf's grids exactly: 4, 6, 9 or 12 places. Counts without a case
  // here, 3 and 5 as well as 6, go to 12.
  switch (perPage) {
    case 1:
      return 4;
    case 2:
      return 6;
    case 4:
      return 9;
    default:
      return 12;
  }
}

// Splits length into n parts with gaps between them; the first takes share of the
// room when share is above 0.
std::vector<std::pair<double, double>> Split(double start, double length, int n, double share) {
  std::vector<std::pair<double, double>> parts;
  // With length 500, two parts and share 0.62, the room is 482: the parts are 298.84 and 183.16
  // long, and the second starts 316.84 after the first. Gaps wider than the length leave parts of
  // zero length, not negative ones.
  const double room = std::max(0.0, length - kGutter * (n - 1));
  double at = start;
  for (int i = 0; i < n; ++i) {
    double part = room / n;
    // A lone part ignores share and takes the whole room. Geometry relies on this, as it passes
    // the same share for columns and rows though only one of them may be divided.
    if (share > 0 && n > 1) part = i == 0 ? room * share : room * (1 - share) / (n - 1);
    parts.emplace_back(at, part);
    at += part + kGutter;
  }
  return parts;
}

// Text too wide for rect ends in an ellipsis. It is measured on the painter's own device, for
// which PaperFont sized the font, so the cut fits what is drawn.
void DrawLine(QPainter& painter, const QRectF& rect, const QString& text, double size, bool bold,
              Qt::Alignment align = Qt::AlignLeft) {
  const QFont font = PaperFont(painter, size, bold);
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  PaperText(painter, rect, static_cast<int>(align | Qt::AlignVCenter) | Qt::TextSingleLine,
            metrics.elidedText(text, Qt::ElideRight, rect.width()));
}

// The smallest type a title line may shrink to, in points: still read on paper.
constexpr double kSmallestTitle = 5;

// A title line: lead in bold, then rest, at size or smaller so that the whole line fits
// the width. The details in rest (the number that remakes a puzzle) are never cut;
// only a lead too long even in the smallest type loses its end.
void DrawTitle(QPainter& painter, const QRectF& rect, const QString& lead, const QString& rest,
               double size) {
  // The lead's width includes the gap before rest, 1.2 times the type size, and the gap falls away
  // when either text is empty.
  const auto widths = [&](double points) {
    const QFontMetricsF bold(PaperFont(painter, points, true), painter.device());
    const QFontMetricsF plain(PaperFont(painter, points, false), painter.device());
    const double gap = rest.isEmpty() || lead.isEmpty() ? 0 : points * 1.2;
    return std::pair{bold.horizontalAdvance(lead) + gap, plain.horizontalAdvance(rest)};
  };
  double points = size;
  while (points > kSmallestTitle) {
    const auto [l, r] = widths(points);
    if (l + r <= rect.width()) break;
    // Stops at exactly kSmallestTitle, which also ends the loop: a title of size 10 is tried in at
    // most 20 steps down to 5.
    points = std::max(kSmallestTitle, points - 0.25);
  }
  const auto [leadWidth, restWidth] = widths(points);
  // Rest gets its width first and the lead what remains: in a width of 200, a rest of 150 leaves
  // 50 for a lead of 80, and DrawLine shortens it.
  const double leadRoom = std::max(0.0, std::min(leadWidth, rect.width() - restWidth));
  DrawLine(painter, QRectF(rect.left(), rect.top(), leadRoom, rect.height()), lead, points, true);
  if (!rest.isEmpty()) {
    painter.setFont(PaperFont(painter, points, false));
    // Without clipping, a rest wider than the whole line runs on past the right edge and stays
    // complete.
    PaperText(
        painter, rect.adjusted(leadRoom, 0, 0, 0),
        static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
        rest);
  }
}

}  // namespace

std::string RulesLine(Language language) {
  if (language == Language::English) {
    return "Put triangles (half cells) in white cells. A number counts the triangles in the four "
           "cells beside it. The long sides of the triangles enclose rectangles turned by 45 "
           "degrees; the white cells left outside form upright rectangles.";
  }
  return "白マスに縁（マスの半分の三角形）を置く．黒マスの数は，まわりの４マスのうち縁が置かれる"
         "マスの個数．縁の斜辺で囲まれた内部は（斜めの）長方形に，外部に残った白マスのかたまりは"
         "（直立の）長方形になるようにする．";
}

std::string AnswerWord(Language language) {
  return language == Language::English ? "Answer" : "解答";
}

// A 10 by 8 puzzle graded Easy with seed 42 gives "10 × 8  ·  Difficulty: Easy  ·  Number 42" in
// English. The seed is tested for presence, not value, so 0 is shown too.
std::string DetailsLine(const Sheet& sheet, Language language) {
  const bool en = language == Language::English;
  const std::string size =
      std::to_string(sheet.puzzle.rows) + (en ? " × " : "×") + std::to_string(sheet.puzzle.cols);
  const std::string gap = en ? "  ·  " : "　";
  std::string line = size;
  if (!sheet.grade.empty()) line += gap + (en ? "Difficulty: " : "難しさ：") + sheet.grade;
  if (sheet.seed) line += gap + (en ? "Number " : "番号：") + std::to_string(*sheet.seed);
  return line;
}

// Parts the page lacks stay empty rectangles. The entries of boards match page.boards index by
// index, and PaintPage depends on that.
struct Document::PageGeometry {
  QRectF heading, details, rules, footer;
  struct Slot {
    QRectF title, board;
  };
  std::vector<Slot> boards;
};

Document Document::ForSheet(const Sheet& sheet, const PageOptions& options, bool onePage) {
  Document doc;
  doc.sheets_.push_back(sheet);
  doc.options_ = options;
  Page puzzle;
  puzzle.single = true;
  puzzle.rules = true;
  puzzle.boards = {Slot{0, false, 0}};
  Page answer;
  answer.single = true;
  answer.boards = {Slot{0, true, 0}};
  switch (options.content) {
    case Content::Puzzle:
      doc.pages_ = {puzzle};
      break;
    case Content::Answer:
      doc.pages_ = {answer};
      break;
    case Content::Both:
      if (onePage) {
        puzzle.boards.push_back(Slot{0, true, 0});
        // Portrait puts the answer below the puzzle, landscape beside it; the puzzle takes 62% of
        // the divided direction.
        std::tie(puzzle.columns, puzzle.rows) = GridOf(2, options.landscape);
        puzzle.firstShare = 0.62;
        doc.pages_ = {puzzle};
      } else {
        doc.pages_ = {puzzle, answer};
      }
      break;
  }
  return doc;
}

// Seven sheets at four a page with answers make puzzle pages of 4 and 3 boards and one answers
// page of 7, numbered 1 to 3. No sheets make no pages.
Document Document::Booklet(std::vector<Sheet> sheets, const BookletOptions& options) {
  Document doc;
  doc.sheets_ = std::move(sheets);
  doc.options_ = options.page;
  const int count = static_cast<int>(doc.sheets_.size());
  const auto addPages = [&](int perPage, bool answers) {
    for (int first = 0; first < count; first += perPage) {
      Page page;
      // The grid follows perPage, not the boards left over, so a last page that is not full keeps
      // the same grid.
      std::tie(page.columns, page.rows) = GridOf(perPage, options.page.landscape);
      page.rules = !answers;
      page.answersHeading = answers;
      page.titleSize = answers ? 8 : (perPage == 1 ? 12 : 10);
      for (int i = first; i < std::min(count, first + perPage); ++i) {
        // The number comes from the sheet's place in the whole booklet, so a puzzle and its answer
        // carry the same one.
        page.boards.push_back(Slot{i, answers, i + 1});
      }
      // Taken before the page is added. As both runs append to the same list, the answers continue
      // the puzzles' page numbers.
      page.number = static_cast<int>(doc.pages_.size()) + 1;
      doc.pages_.push_back(std::move(page));
    }
  };
  // The lower bound also keeps the loop in addPages moving: a step of 0 would never reach the end.
  const int perPage = std::clamp(options.perPage, 1, 6);
  addPages(perPage, false);
  if (options.answers) addPages(AnswersPerPage(perPage), true);
  return doc;
}

QSizeF Document::PageSize() const { return LayoutOf(options_).fullRect(QPageLayout::Point).size(); }

// Works inwards: headings and rules come off the top, the footer off the bottom, and the boards
// share what is left.
Document::PageGeometry Document::Geometry(const Page& page) const {
  const QSizeF size = PageSize();
  // The margin is held to a quarter of the shorter side, so at least half of that side remains for
  // content however large marginMm is.
  const double margin =
      std::clamp(options_.marginMm * kPointsPerMm, 0.0, std::min(size.width(), size.height()) / 4);
  const QRectF content(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
  PageGeometry g;
  double top = content.top(), bottom = content.bottom();
  const auto take = [&](double height) {
    const QRectF rect(content.left(), top, content.width(), height);
    top += height;
    return rect;
  };
  if (page.single) {
    g.heading = take(kHeadingLine);
    g.details = take(kDetailsLine);
  } else if (page.answersHeading) {
    g.heading = take(kAnswersLine);
  }
  if (page.rules) g.rules = take(kRulesBlock);
  if (top > content.top()) top += kHeaderGap;
  if (page.number > 0) {
    g.footer = QRectF(content.left(), bottom - kFooterLine, content.width(), kFooterLine);
    bottom -= kFooterLine + kFooterGap;
  }
  const auto columns = Split(content.left(), content.width(), page.columns, page.firstShare);
  const auto rows = Split(top, bottom - top, page.rows, page.firstShare);
  // A lone board on a single page is already named by the heading, so it gets no title line and no
  // space for one.
  const bool titled = !(page.single && page.boards.size() == 1);
  const double titleHeight = titled ? page.titleSize * 1.7 : 0;
  for (std::size_t k = 0; k < page.boards.size(); ++k) {
    // Slots fill the grid row by row: with 2 columns, slot 3 lands in the second column of the
    // second row. The row index is capped at the last row, so it can't leave the list.
    const auto [x, width] = columns[k % columns.size()];
    const auto [y, height] = rows[std::min(k / columns.size(), rows.size() - 1)];
    const Puzzle& puzzle = sheets_[static_cast<std::size_t>(page.boards[k].sheet)].puzzle;
    // One puzzle's page hangs its board under the heading; several share out the room
    // around theirs. The title line sits on the board's top left.
    const QRectF box(x, y + titleHeight, width, std::max(0.0, height - titleHeight));
    QRectF board = print::BoardRect(box, puzzle.rows, puzzle.cols);
    if (page.single) board.moveTop(box.top());
    // The title starts at the board's left edge but reaches to the end of the column, so a narrow
    // board still leaves its title room.
    g.boards.push_back(
        {QRectF(board.left(), board.top() - titleHeight, x + width - board.left(), titleHeight),
         board});
  }
  return g;
}

// An index or slot that doesn't exist raises std::out_of_range.
QRectF Document::BoardRect(int index, int slot) const {
  return Geometry(pages_.at(static_cast<std::size_t>(index)))
      .boards.at(static_cast<std::size_t>(slot))
      .board;
}

void Document::PaintPage(QPainter& painter, int index) const {
  const Page& page = pages_.at(static_cast<std::size_t>(index));
  const PageGeometry g = Geometry(page);
  const Language language = options_.language;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(QRectF(QPointF(0, 0), PageSize()), Qt::white);
  painter.setPen(Qt::black);

  // A page with both boards doesn't count as an answer page, so its heading goes without the
  // answer word.
  const bool answerPage =
      std::all_of(page.boards.begin(), page.boards.end(), [](const Slot& s) { return s.answer; });
  if (page.single) {
    const Sheet& sheet = sheets_.front();
    QString heading = Q(sheet.name.empty() ? DetailsLine(sheet, language) : sheet.name);
    if (answerPage) heading += QStringLiteral(" — ") + Q(AnswerWord(language));
    DrawLine(painter, g.heading, heading, kHeadingSize, true);
    DrawLine(painter, g.details, Q(DetailsLine(sheet, language)), kDetailsSize, false);
  } else if (page.answersHeading) {
    DrawLine(painter, g.heading,
             Q(language == Language::English ? std::string("Answers") : AnswerWord(language)),
             kAnswersSize, true);
  }
  if (page.rules) {
    painter.setFont(PaperFont(painter, kRulesSize));
    painter.setPen(QColor(64, 64, 64));
    PaperText(painter, g.rules, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
              Q(RulesLine(language)));
    painter.setPen(Qt::black);
  }

  for (std::size_t k = 0; k < page.boards.size(); ++k) {
    const Slot& slot = page.boards[k];
    const Sheet& sheet = sheets_[static_cast<std::size_t>(slot.sheet)];
    const PageGeometry::Slot& where = g.boards[k];
    if (where.title.height() > 0) {
      QString lead, rest;
      if (page.single) {
        lead = slot.answer ? Q(AnswerWord(language)) : QString();
      } else {
        lead = slot.number > 0 ? QString::number(slot.number) + QStringLiteral(". ") : QString();
        lead += Q(sheet.name);
        if (!slot.answer) rest = Q(DetailsLine(sheet, language));
      }
      // Leaves 0.3 of the type size free above the board: at size 10 the title area is 17 points
      // high and the text is centred in the upper 14.
      DrawTitle(painter, where.title.adjusted(0, 0, 0, -page.titleSize * 0.3), lead, rest,
                page.titleSize);
    }
    // PaintBoard draws marks only when there is one for each cell, so an empty span, or an answer
    // that isn't known, gives the bare puzzle.
    PaintBoard(painter, where.board, sheet.puzzle,
               slot.answer ? std::span<const std::uint8_t>(sheet.answer)
                           : std::span<const std::uint8_t>());
  }

  if (page.number > 0) {
    DrawLine(painter, g.footer, QString::number(page.number), kFooterSize, false, Qt::AlignHCenter);
  }
  painter.restore();
}

bool Document::Print(QPagedPaintDevice& device) const {
  // Set before the painter begins, so that the first page already has this paper and orientation.
  device.setPageLayout(LayoutOf(options_));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // A printer may keep margins of its own: its painter then starts at their corner.
  const QPointF corner = device.pageLayout().paintRect(QPageLayout::Point).topLeft();
  // At the 720 dots per inch that Pdf sets, the scale is 10: a point becomes ten device units.
  const double scale = device.logicalDpiX() / 72.0;
  for (int i = 0; i < PageCount(); ++i) {
    if (i > 0) device.newPage();
    painter.save();
    painter.scale(scale, scale);
    // Comes after the scaling, so the corner is in points; it moves PaintPage's origin from the
    // printable area back to the paper's corner.
    painter.translate(-corner);
    PaintPage(painter, i);
    painter.restore();
  }
  return painter.end();
}

QByteArray Document::Pdf() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The block ends the writer's life before the bytes are returned, while the buffer it writes
    // to still exists.
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Tembarilox"));
    if (!sheets_.empty()) writer.setTitle(Q(sheets_.front().name));
    // Has to come before Print, which reads the device's resolution for its scale.
    writer.setResolution(720);
    if (!Print(writer)) throw AppError(MessageId::CannotMakePdf);
  }
  return bytes;
}

QByteArray Document::Svg(int index) const {
  const QSizeF size = PageSize();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(72);  // one unit a point
  // The size takes whole numbers only and is rounded up; the view box keeps the exact page size.
  svg.setSize(
      QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))));
  svg.setViewBox(QRectF(QPointF(0, 0), size));
  if (!sheets_.empty()) svg.setTitle(Q(sheets_.front().name));
  // The page's text is drawn as outlines: its words, read from a first painting, go
  // into the description, where a reader or a search finds them.
  QStringList words;
  {
    // Records what PaperText draws into a rectangle on this thread for as long as it lives. The
    // block ends before the real painting, so the words are taken once. Clue digits are drawn from
    // a baseline point and are not recorded.
    const WordRecorder recorder;
    QPicture picture;
    QPainter first(&picture);
    PaintPage(first, index);
    first.end();
    words = recorder.words();
  }
  // Title and description must be set before painting begins, since the generator doesn't accept
  // them once it is active.
  svg.setDescription(QStringLiteral("Tembarilox\n") + words.join(QLatin1Char('\n')));
  QPainter painter;
  if (!painter.begin(&svg)) throw AppError(MessageId::CannotMakeSvg);
  PaintPage(painter, index);
  painter.end();
  return bytes;
}

QByteArray Document::Png(int index, double dpi) const {
  const QSizeF size = PageSize();
  const double scale = dpi / 72;
  // A page of 595 × 842 points at 150 dots per inch needs 1239.6 × 1754.2 pixels, rounded up to
  // 1240 × 1755 so that no edge is lost.
  QImage image(static_cast<int>(std::ceil(size.width() * scale)),
               static_cast<int>(std::ceil(size.height() * scale)), QImage::Format_RGB32);
  if (image.isNull()) throw AppError(MessageId::CannotMakeImage);
  // 150 dots per inch become 5906 per metre. PaperFont reads this resolution from the image: size
  // 10 is set as 4.8, which gives 10 units before the painter's scale, so text keeps its
  // proportion to the board at any dpi.
  const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  image.fill(Qt::white);
  {
    // The painter must be finished before the image is saved, hence the block.
    QPainter painter(&image);
    painter.scale(scale, scale);
    PaintPage(painter, index);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw AppError(MessageId::CannotMakeImage);
  return bytes;
}

// Only the last ending counts: "a.svg.PNG" is a PNG. A name that is nothing but ".pdf" has no
// extension and gives nothing.
std::optional<FileFormat> FileFormatOf(const std::string& path) {
  std::string ending = std::filesystem::path(path).extension().string();
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  if (ending == ".pdf") return FileFormat::Pdf;
  if (ending == ".svg") return FileFormat::Svg;
  if (ending == ".png") return FileFormat::Png;
  return std::nullopt;
}

// The bytes are complete before the path is touched, so a failure while painting leaves a file
// already there as it was.
void WriteFile(const Document& document, FileFormat format, const std::string& path) {
  const QByteArray bytes = format == FileFormat::Pdf   ? document.Pdf()
                           : format == FileFormat::Svg ? document.Svg()
                                                       : document.Png();
  // The size is passed along because PDF and PNG data may hold zero bytes, at which a plain C
  // string would end.
  WriteFileReplacing(path, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace tmb::print
