// Print and Export of the main window: the puzzle on the board, or its answer when the
// puzzle has exactly one, on paper or in a PDF, SVG or PNG file. Solving the answer and
// writing the file run off the window's thread; the printer is painted on it, as Qt
// wants, which takes a moment even for the largest board.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <filesystem>

#include "print/Document.h"
#include "solver/Solver.h"
#include "window/Language.h"
#include "window/MainWindow.h"

namespace tmb {

namespace {

const char* const kNoAnswerSeveral = QT_TRANSLATE_NOOP(
    "tmb::MainWindow", "この問題は解が複数あるので，解答は出せません．問題だけにしますか ? ");
const char* const kNoAnswerNone = QT_TRANSLATE_NOOP(
    "tmb::MainWindow", "この問題には解がないので，解答は出せません．問題だけにしますか ? ");
const char* const kNoAnswerUndecided = QT_TRANSLATE_NOOP(
    "tmb::MainWindow",
    "時間内に解がひとつだけか決まらなかったので，解答は出せません．問題だけにしますか ? ");
const char* const kNotAFormat = QT_TRANSLATE_NOOP(
    "tmb::MainWindow",
    "%1 には書き出せません．名前の終わりを .pdf, .svg, .png のどれかにしてください．");
const char* const kNoName =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "書き出すファイルの名前を入れてください．");
const char* const kPrinterFailed =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "印刷を始められませんでした．");

// Time the solver may take for the answer, as 問題検査 has.
constexpr auto kAnswerTime = std::chrono::seconds(60);

print::Language PageLanguage() {
  return CurrentLanguage() == Language::English ? print::Language::English
                                                : print::Language::Japanese;
}

// The page options a printer is set up for: its paper (A4 unless Letter) and orientation.
print::PageOptions PageOptionsOf(const QPrinter& printer, print::Content content) {
  print::PageOptions options;
  const QPageLayout layout = printer.pageLayout();
  options.paper =
      layout.pageSize().id() == QPageSize::Letter ? print::Paper::Letter : print::Paper::A4;
  options.landscape = layout.orientation() == QPageLayout::Landscape;
  options.content = content;
  options.language = PageLanguage();
  return options;
}

}  // namespace

void MainWindow::SetUpPaper() {
  lastExport_.path = QStringLiteral("Tembarilox.pdf");
  exportDialog = [this](const ExportRequest& preset) { return ExportDialog::Ask(this, preset); };
  printDialog = [this](print::Content preset) { return PrintDialog::Ask(this, preset); };
  printerDialog = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
  previewDialog = [this](QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("印刷プレビュー"));
    dialog.resize(900, 700);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&paint](QPrinter* device) { paint(*device); });
    dialog.exec();
  };
}

void MainWindow::WithSheet(const QString& label, print::Content content, PaperJob then) {
  print::Sheet sheet;
  sheet.puzzle = session_.board().ToPuzzle();
  sheet.name = std::filesystem::path(session_.puzzleName()).stem().string();
  if (content == print::Content::Puzzle) {
    StartWork(label, [sheet, then = std::move(then)](const std::atomic<bool>&) {
      return then(sheet, print::Content::Puzzle);
    });
    return;
  }
  StartWork(label, [this, sheet, content, label, then](const std::atomic<bool>& cancel) mutable {
    solver::SolveOptions options;
    options.limit = 2;
    options.deadline = std::chrono::steady_clock::now() + kAnswerTime;
    options.cancel = &cancel;
    solver::SolveResult result = solver::Solve(sheet.puzzle, options);
    const solver::Count count = result.count();
    if (count == solver::Count::Unique) {
      sheet.answer = std::move(result.solutions.front());
      return then(sheet, content);
    }
    return BackgroundTask::Finish([this, count, label, then] {
      const char* why = count == solver::Count::Multiple ? kNoAnswerSeveral
                        : count == solver::Count::None   ? kNoAnswerNone
                                                         : kNoAnswerUndecided;
      if (!confirm(tr(why))) return;
      // Once this work has ended and the window offers its commands again.
      QTimer::singleShot(0, this, [this, label, then] {
        if (session_.Allowed(Command::Print)) WithSheet(label, print::Content::Puzzle, then);
      });
    });
  });
}

void MainWindow::ExportPuzzle() {
  if (!MayRun(Command::Export)) return;
  // The puzzle's name, in the folder and the format of the last export.
  ExportRequest preset = lastExport_;
  const QFileInfo last(lastExport_.path);
  const QString stem =
      QString::fromStdString(std::filesystem::path(session_.puzzleName()).stem().string());
  if (!stem.isEmpty()) {
    const QString name = stem + QLatin1Char('.') + last.suffix();
    preset.path = last.path() == QLatin1String(".") ? name : last.dir().filePath(name);
  }
  const std::optional<ExportRequest> request = exportDialog(preset);
  if (!request) return;
  lastExport_ = *request;
  if (request->path.isEmpty()) {
    showMessage(tr(kNoName));
    return;
  }
  const std::string path = request->path.toStdString();
  const std::optional<print::FileFormat> format = print::FileFormatOf(path);
  if (!format) {
    showMessage(tr(kNotAFormat).arg(request->path));
    return;
  }
  print::PageOptions options = request->page;
  options.language = PageLanguage();
  WithSheet(tr("書き出しています…"), options.content,
            [options, format = *format, path](const print::Sheet& sheet, print::Content content) {
              print::PageOptions page = options;
              page.content = content;
              // SVG and PNG hold one page: the puzzle and its answer side by side.
              const print::Document document =
                  print::Document::ForSheet(sheet, page, format != print::FileFormat::Pdf);
              print::WriteFile(document, format, path);
              return BackgroundTask::Finish([] {});
            });
}

void MainWindow::PrintPuzzle() {
  if (!MayRun(Command::Print)) return;
  const std::optional<PrintRequest> request = printDialog(lastPrintContent_);
  if (!request) return;
  lastPrintContent_ = request->content;
  const bool preview = request->preview;
  WithSheet(tr("解を調べています…"), request->content,
            [this, preview](const print::Sheet& sheet, print::Content content) {
              return BackgroundTask::Finish([this, sheet, content, preview] {
                // The printer's dialogs once the work has ended.
                QTimer::singleShot(0, this, [this, sheet, content, preview] {
                  PrintSheet(sheet, content, preview);
                });
              });
            });
}

void MainWindow::PrintSheet(const print::Sheet& sheet, print::Content content, bool preview) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(sheet.name));
  printer.setPageSize(QPageSize(QPageSize::A4));
  bool failed = false;
  const auto paint = [&sheet, content, &failed](QPrinter& device) {
    const print::Document document =
        print::Document::ForSheet(sheet, PageOptionsOf(device, content));
    if (!document.Print(device)) failed = true;
  };
  if (preview) {
    previewDialog(printer, paint);
  } else if (printerDialog(printer)) {
    paint(printer);
  }
  if (failed) showMessage(tr(kPrinterFailed));
}

}  // namespace tmb
