// Print and Export in the window: the files they write read back (pdftotext, pdfinfo,
// QSvgRenderer), the answer only for a puzzle with exactly one, names refused by their
// ending, and the actions enabled as the session allows. A PDF printer stands in for
// a real one.
#include <gtest/gtest.h>

#include <QAction>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "ScratchFolder.h"
#include "TestSupport.h"
#include "platform/FileIO.h"
#include "play/SamplePuzzle.h"
#include "window/Application.h"
#include "window/MainWindow.h"

namespace tmb {
namespace {

using print::Content;

// Four black corners and nothing between them to settle the triangles: several answers.
const std::string kSeveral = test::PuzzleOf({"5..5", "....", "....", "5..5"});
// A clue of 4 beside the border: no answer.
const std::string kNone = test::PuzzleOf({"4..", "...", "..."});

class PaperWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<MainWindow>();
    form->showMessage = [this](const QString& text) { messages << text; };
    form->confirm = [this](const QString& text) {
      questions << text;
      return answer;
    };
    form->openDialog = [] { return QStringLiteral("Puzzle.txt"); };
    form->exportDialog = [this](const ExportRequest& preset) -> std::optional<ExportRequest> {
      presets << preset.path;
      return exportRequest;
    };
    form->printDialog = [this](Content) -> std::optional<PrintRequest> { return printRequest; };
    form->printerDialog = [this](QPrinter& printer) {
      ToPdf(printer);
      return true;
    };
    auto* app = static_cast<Application*>(QCoreApplication::instance());
    app->showError = [this](const QString& text) { messages << text; };
    form->show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    form->confirm = [](const QString&) { return true; };
    form.reset();
  }

  void ToPdf(QPrinter& printer) const {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("printed.pdf"));
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(orientation);
  }

  void Load(const std::string& text) {
    WriteFileReplacing("Puzzle.txt", text);
    form->OpenFile(FileKind::Puzzle);
  }

  void ChoosePanel(int index) {
    QRadioButton* item = form->commands()->modeChooser()->Item(index);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
  }

  // Runs the command by its button and waits for its work and what follows it.
  void Click(Command command) {
    QPushButton* button = form->solverTools()->button(command);
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    form->task().WaitForResult();
    QCoreApplication::processEvents();
    form->task().WaitForResult();
    QCoreApplication::processEvents();
  }

  void Export(const QString& path, Content content) {
    exportRequest = ExportRequest{path, {}};
    exportRequest->page.content = content;
    Click(Command::Export);
  }

  static std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      out.append(buffer, n);
    ::pclose(pipe);
    return out;
  }

  // The number of pages pdfinfo finds in the file; -1 when it finds none.
  static int Pages(const std::string& pdf) {
    const std::string info = Output("pdfinfo " + pdf);
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
  }

  test::ScratchFolder folder_{"tmb-printwin", true};
  std::unique_ptr<MainWindow> form;
  QStringList messages, questions, presets;
  bool answer = false;
  std::optional<ExportRequest> exportRequest;
  std::optional<PrintRequest> printRequest;
  QPageSize::PageSizeId paper = QPageSize::A4;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// The sample's clue digits, each of which a PDF page must hold as text.
const char* const kClues[] = {"0", "1", "2", "3", "4"};

// PDF and SVG of the puzzle and of its answer: the PDF's clue numbers as text, the
// answer's heading only on the answer (the SVG's words in its description), the SVG
// readable by QtSvg, the PNG a picture.
TEST_F(PaperWindow, ExportWritesReadableFiles) {
  if (Output("command -v pdftotext").empty()) GTEST_SKIP() << "pdftotext is not installed";
  Load(kSamplePuzzle);
  ChoosePanel(0);
  const struct {
    const char* path;
    Content content;
    bool answerWord;
  } cases[] = {{"p.pdf", Content::Puzzle, false},
               {"a.pdf", Content::Answer, true},
               {"p.svg", Content::Puzzle, false},
               {"b.SVG", Content::Both, true},
               {"p.png", Content::Puzzle, false}};
  for (const auto& c : cases) {
    messages.clear();
    Export(QString::fromLatin1(c.path), c.content);
    EXPECT_TRUE(messages.isEmpty()) << c.path << ": " << messages.join(' ').toStdString();
    ASSERT_TRUE(std::filesystem::exists(c.path)) << c.path;
    const std::string ending = std::filesystem::path(c.path).extension().string();
    std::string text;
    if (ending == ".pdf") {
      text = Output(std::string("pdftotext ") + c.path + " -");
    } else if (ending == ".png") {
      EXPECT_FALSE(QImage(QString::fromLatin1(c.path)).isNull());
      continue;
    } else {
      QSvgRenderer svg(QString::fromLatin1(c.path));
      EXPECT_TRUE(svg.isValid()) << c.path;
      text = ReadWholeFile(c.path);
    }
    if (ending == ".pdf") {
      for (const char* clue : kClues) {
        EXPECT_NE(text.find(clue), std::string::npos) << c.path << " lacks clue " << clue;
      }
    } else {
      // An SVG draws its text as outlines (it needs no font); its words are in its
      // description.
      EXPECT_EQ(text.find("<text"), std::string::npos) << c.path;
      const std::size_t desc = text.find("<desc>");
      ASSERT_NE(desc, std::string::npos) << c.path;
      text = text.substr(desc, text.find("</desc>") - desc);
    }
    EXPECT_NE(text.find("Puzzle"), std::string::npos) << c.path << " lacks its title";
    EXPECT_EQ(text.find("解答") != std::string::npos, c.answerWord) << c.path;
  }
  // The dialog offers the puzzle's name in the last export's format.
  EXPECT_EQ(presets.value(0), QStringLiteral("Puzzle.pdf"));
  EXPECT_EQ(presets.value(3), QStringLiteral("Puzzle.svg"));
}

// The answer of a puzzle without exactly one is refused with the reason, and the
// puzzle alone offered: written when taken, nothing when declined.
TEST_F(PaperWindow, AnswerOnlyForAUniquePuzzle) {
  if (Output("command -v pdftotext").empty()) GTEST_SKIP() << "pdftotext is not installed";
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {{kSeveral, "解が複数ある"}, {kNone, "解がない"}};
  for (const auto& c : cases) {
    Load(c.text);
    ChoosePanel(0);
    std::filesystem::remove("x.pdf");
    for (const bool take : {false, true}) {
      answer = take;
      questions.clear();
      Export(QStringLiteral("x.pdf"), Content::Answer);
      ASSERT_EQ(questions.size(), 1) << c.reason;
      EXPECT_TRUE(questions[0].contains(QString::fromUtf8(c.reason))) << questions[0].toStdString();
      EXPECT_TRUE(questions[0].contains(QStringLiteral("問題だけにしますか")));
      ASSERT_EQ(std::filesystem::exists("x.pdf"), take) << c.reason;
    }
    EXPECT_EQ(Output("pdftotext x.pdf -").find("解答"), std::string::npos);
  }
}

// Only .pdf, .svg and .png: anything else is refused, the name given back.
TEST_F(PaperWindow, RefusesOtherEndings) {
  ChoosePanel(0);
  for (const QString& path : {QStringLiteral("x.jpg"), QStringLiteral("x"), QString()}) {
    messages.clear();
    Export(path, Content::Puzzle);
    ASSERT_EQ(messages.size(), 1) << path.toStdString();
    if (!path.isEmpty()) {
      EXPECT_TRUE(messages[0].contains(path)) << messages[0].toStdString();
      EXPECT_FALSE(std::filesystem::exists(path.toStdString()));
    }
  }
}

// Printing puts the pages on the printer as its dialog set it up (Letter, landscape),
// the puzzle then its answer; the preview paints the same pages.
TEST_F(PaperWindow, PrintsOnThePrinter) {
  if (Output("command -v pdfinfo").empty()) GTEST_SKIP() << "pdfinfo is not installed";
  Load(kSamplePuzzle);
  ChoosePanel(1);
  paper = QPageSize::Letter;
  orientation = QPageLayout::Landscape;
  printRequest = PrintRequest{Content::Both, false};
  Click(Command::Print);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
  const std::string info = Output("pdfinfo printed.pdf");
  EXPECT_EQ(Pages("printed.pdf"), 2) << info;
  EXPECT_NE(info.find("792 x 612"), std::string::npos) << info;
  const std::string text = Output("pdftotext printed.pdf -");
  for (const char* clue : kClues) EXPECT_NE(text.find(clue), std::string::npos) << clue;
  EXPECT_NE(text.find("解答"), std::string::npos);

  // The preview: its paint draws the puzzle alone on the printer it is given.
  std::filesystem::remove("printed.pdf");
  paper = QPageSize::A4;
  orientation = QPageLayout::Portrait;
  int previews = 0;
  form->previewDialog = [&](QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    ++previews;
    ToPdf(printer);
    paint(printer);
  };
  printRequest = PrintRequest{Content::Puzzle, true};
  Click(Command::Print);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(Pages("printed.pdf"), 1);
  EXPECT_EQ(Output("pdftotext printed.pdf -").find("解答"), std::string::npos);
}

// Print and Export (Ctrl+P, Ctrl+E) under either panel, a game in progress too; their
// actions follow the session, and their buttons stay hidden before a panel is chosen.
TEST_F(PaperWindow, ActionsFollowTheSession) {
  QAction* print = form->actions()->action(Command::Print);
  QAction* exporting = form->actions()->action(Command::Export);
  EXPECT_EQ(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
  EXPECT_EQ(exporting->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
  EXPECT_FALSE(form->solverTools()->button(Command::Print)->isVisible());
  const auto agree = [&](const char* where, bool shown) {
    for (QAction* action : {print, exporting}) {
      const Command command = action == print ? Command::Print : Command::Export;
      EXPECT_EQ(action->isEnabled(), form->session().Allowed(command)) << where;
      EXPECT_TRUE(action->isEnabled()) << where;
      EXPECT_EQ(form->solverTools()->button(command)->isVisible(), shown) << where;
    }
  };
  agree("start-up", false);
  ChoosePanel(0);
  agree("editing", true);
  ChoosePanel(1);
  QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
  ASSERT_TRUE(form->session().clock().Running());
  agree("running", true);
  // Ctrl+E while the game runs: the board's puzzle, the clock still running.
  exportRequest = ExportRequest{QStringLiteral("game.svg"), {}};
  QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
  form->task().WaitForResult();
  EXPECT_TRUE(std::filesystem::exists("game.svg"));
  EXPECT_TRUE(form->session().clock().Running());
  QTest::mouseClick(form->commands()->button(Command::Pause), Qt::LeftButton);
  agree("paused", true);
}

}  // namespace
}  // namespace tmb
