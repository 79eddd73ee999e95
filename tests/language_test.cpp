// The window in its two languages, the choice of language, the texts that come from
// the core, the folder a start from the menu works in, and the About box. Driven
// through real widgets on the offscreen platform.
#include "window/Language.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "ScratchFolder.h"
#include "TestSupport.h"
#include "WindowTexts.h"
#include "files/PuzzleText.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "platform/MessageCatalogue.h"
#include "platform/Version.h"
#include "play/Clock.h"
#include "play/Records.h"
#include "window/About.h"
#include "window/Application.h"
#include "window/CoreTexts.h"
#include "window/DataFolder.h"
#include "window/Dialogs.h"
#include "window/Guard.h"
#include "window/MainWindow.h"
#include "window/StatusLine.h"

namespace tmb {
namespace {

// The error box the application shows when no test has replaced it.
std::function<void(const QString&)> standardErrorBox;

// Kana, kanji, the CJK marks and spaces, and full-width forms.
bool HasJapanese(const QString& text) {
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x4DBF) ||
        (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) ||
        (u >= 0xFF00 && u <= 0xFFEF)) {
      return true;
    }
  }
  return false;
}

QStringList JapaneseAmong(const QStringList& texts) {
  QStringList found;
  for (const QString& t : texts) {
    if (HasJapanese(t)) found << t;
  }
  return found;
}

// Runs open, which shows a modal message box, and answers the box with its first
// button; returns the box's title, its text and its buttons' texts in sorted order.
QStringList MessageBoxTexts(const std::function<void()>& open) {
  QStringList seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    QStringList buttons;
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    buttons.sort();
    seen << box->windowTitle() << box->text() << buttons;
    box->buttons().first()->click();
  });
  open();
  return seen;
}

// Messages of the core, raised or returned as the core makes them.
std::vector<Message> CoreMessagesOfLoading() {
  std::vector<Message> texts;
  auto load = [&](const std::string& text, bool withMoves) {
    try {
      for (const Message& note : ParsePuzzleText(text, withMoves).warnings) {
        texts.push_back(note);
      }
    } catch (const AppError& e) {
      texts.push_back(e.message());
    }
  };
  load("   0 300\r\n", false);
  load("this is not a puzzle\r\n", false);
  load("   3   3\r\n...\r\n.\r\n", false);
  load("   3   3\r\n...\r\n", false);
  load("   1   1\r\n.\r\n   0 99999999999\r\n", true);
  load("   1   2\r\n.5\r\n   3   5\r\n   1   2   1\r\n   1   1   1\r\n", true);
  auto fails = [&](const std::function<void()>& call) {
    try {
      call();
    } catch (const AppError& e) {
      texts.push_back(e.message());
    }
  };
  fails([] { ReadWholeFile("no such (file).txt"); });
  fails([] { ReadWholeFile("."); });
  fails([] { WriteFileReplacing("", "x"); });
  fails([] { WriteFileReplacing("no-such-folder/x.txt", "x"); });
  texts.push_back(RangeError().message());
  texts.push_back(OverflowError().message());
  texts.push_back(ZeroDivideError().message());
  texts.push_back(InvalidOpError().message());
  texts.push_back(ConvertError("12a").message());
  texts.push_back(ClockMessage(754));
  texts.push_back(Message(MessageId::FromLine, {12, Message(MessageId::MovesFull)}));
  // Marks above 5, a count too large, a puzzle on two lines of the records file, a
  // records line that is not a time.
  load("   1   1\r\n.\r\n   1 5\r\n   1   1   6\r\n", true);
  std::string manyMarks = "   1   1\r\n.\r\n  30 5\r\n";
  for (int i = 0; i < 30; ++i) manyMarks += "   1   1   9\r\n";
  texts.push_back(ParsePuzzleText(manyMarks, true).warnings.back());
  load("   1   1\r\n.\r\n99999999999999999999 5\r\n", true);
  WriteFileReplacing(kRecordsFileName,
                     "Zulu                         9\r\nZulu                        10\r\n"
                     "Yank" +
                         std::string(19, ' ') + "garbage\r\n");
  Records records;
  records.Select("Zulu");
  texts.push_back(*records.ProblemMessage());
  records.Select("Yank");
  texts.push_back(*records.ProblemMessage());
  return texts;
}

using test::kDiamond;

// The window in one language, with its questions and dialogs answered by the test.
class LanguageWindow : public ::testing::Test {
 protected:
  void Open(Language language) {
    ASSERT_TRUE(InstallTranslations(language));
    form = std::make_unique<MainWindow>();
    form->showMessage = [this](const QString& text) { shown << text; };
    form->confirm = [this](const QString& text) {
      shown << text;
      return true;
    };
    form->openDialog = [this] { return openPath; };
    form->saveDialog = [](const QString&) { return QString(); };
    form->now = [] { return 46000.5; };
    auto* app = static_cast<Application*>(QCoreApplication::instance());
    app->showError = [this](const QString& text) { shown << text; };
    AddAboutBox(form.get(), {},
                [this](const QString& title, const QString& text) { shown << title << text; });
    form->show();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    form.reset();
    InstallTranslations(Language::Japanese);
  }

  void Load(const std::string& text) {
    WriteFileReplacing("Puzzle.txt", text);
    openPath = QStringLiteral("Puzzle.txt");
    form->OpenFile(FileKind::Game);
  }
  void Pick(int row, int col, int buttonIndex) {
    const PixelPoint p = form->boardArea()->Mapping().Centre(row, col);
    QTest::mouseClick(form->boardArea()->surfaceControl(), Qt::LeftButton, {}, QPoint(p.x, p.y));
    ASSERT_TRUE(form->trianglePicker()->isVisible());
    QTest::mouseClick(form->trianglePicker()->ButtonAt(buttonIndex), Qt::LeftButton);
  }

  // Plays through every message and question the window has: a load with skipped
  // moves, a wrong board, a restart, a solved board, a failed load, unsaved work when
  // opening and closing, the About box; collects every text shown, and the caption,
  // the move counter and the clock on the way.
  void PlayThrough() {
    Load(kDiamond + "   3 20\r\n   1   1   5\r\n   2   2   1\r\n");
    form->commands()->modeChooser()->Item(1)->click();
    QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
    Pick(2, 3, 6);  // cancel: the board is checked, and wrong
    Pick(2, 2, 0);
    QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);  // restart?
    Pick(2, 2, 0);
    Pick(2, 3, 1);
    Pick(3, 2, 3);
    shown << form->windowTitle() << form->commands()->moveCounter()->text()
          << form->commands()->clockLabel()->text();
    Pick(3, 3, 4);  // solved
    Guard([this] { Load("   3   3\r\n...\r\n.\r\n"); });
    openPath = QStringLiteral("no such (file).txt");
    Guard([this] { form->OpenFile(FileKind::Game); });
    QTest::keyClick(form.get(), Qt::Key_F1);
    Load(kDiamond);
    form->commands()->modeChooser()->Item(0)->click();
    form->CluePicked(CellPosition{2, 2}, 1);
    Guard([this] { form->OpenFile(FileKind::Puzzle); });  // unsaved: asks
    form->CluePicked(CellPosition{2, 2}, 1);
    form->close();  // unsaved: asks
  }

  test::ScratchFolder folder_{"tmb-language", true};
  std::unique_ptr<MainWindow> form;
  QStringList shown;
  QString openPath;
};

// Every text of the English window, and every message, question, error and About
// text it shows through a whole game, is free of Japanese; the expected ones of them
// are there.
TEST_F(LanguageWindow, EnglishWindowShowsNoJapanese) {
  Open(Language::English);
  const QStringList texts = test::WindowTexts(form.get());
  EXPECT_EQ(JapaneseAmong(texts), QStringList());
  EXPECT_TRUE(
      texts.contains(test::TextLine("title", QStringLiteral("Vantoro Puzzle  Tembarilox"))));
  EXPECT_TRUE(texts.contains(test::TextLine("button", QStringLiteral("E&xit"))));
  PlayThrough();
  EXPECT_EQ(JapaneseAmong(shown), QStringList());
  QStringList expected = {
      QStringLiteral("Some moves could not be loaded:\nline 7: skipped a move that does not "
                     "name a white cell\nline 9 and after: skipped 1 move missing from the "
                     "count of moves\n"),
      QStringLiteral("   That is wrong.   "),
      QStringLiteral("A game is under way. Start again from the beginning? "),
      QStringLiteral("  Congratulations!  "),
      QStringLiteral("line 3: the board row is too short (3 characters needed, 1 found)"),
      QStringLiteral("Cannot open the file: no such (file).txt (No such file or directory)"),
      QStringLiteral("About Tembarilox"),
      AboutText(),
      QStringLiteral("Not saved. Open another puzzle anyway? "),
      QStringLiteral("Not saved. Quit anyway?"),
      QStringLiteral("Vantoro Puzzle  Tembarilox      Puzzle  no best time"),
      QStringLiteral("3 moves"),
      QStringLiteral("   0m  0s")};
  shown.removeDuplicates();
  shown.sort();
  expected.sort();
  EXPECT_EQ(shown, expected);
}

// The English window's boxes for a file that is not a puzzle and for a records line
// that is not a time speak English through and through.
TEST_F(LanguageWindow, EnglishBoxesForABadFileAndBadRecords) {
  Open(Language::English);
  WriteFileReplacing(kRecordsFileName, "Puzzle" + std::string(17, ' ') + "garbage\r\n");
  Guard([this] { Load("this is not a puzzle\r\n"); });
  Load(kDiamond);
  EXPECT_EQ(shown,
            QStringList({QStringLiteral("line 1: the board size is not within 1 to 252 ('this "
                                        "is not a puzzle')"),
                         QStringLiteral("Best times cannot be used: RecTembarilox.txt line 1: "
                                        "'   garbage' is not a valid integer")}));
}

// tembarilox FILE: the file named on the command line opens as Open opens it; one that
// can't be opened leaves the start-up board and says why in a box.
TEST_F(LanguageWindow, FileFromTheCommandLine) {
  const QString p = QStringLiteral("tembarilox");
  EXPECT_EQ(FileArgument({p}), QString());
  EXPECT_EQ(
      FileArgument({p, QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("a.txt")}),
      QStringLiteral("a.txt"));
  EXPECT_EQ(FileArgument({p, QStringLiteral("--from-menu"), QStringLiteral("/x/b.txt")}),
            QStringLiteral("/x/b.txt"));
  EXPECT_EQ(FileArgument({p, QStringLiteral("--"), QStringLiteral("-c.txt")}),
            QStringLiteral("-c.txt"));
  // What the window refuses before it opens (exit 2): an option it does not know, a
  // second FILE; Qt's own options, with one dash, once Qt has taken them out.
  const struct {
    QStringList arguments;
    bool qtLeft;
    QString refused;
  } refusals[] = {
      {{p, QStringLiteral("--frobnicate")}, true, QStringLiteral("--frobnicate")},
      {{p, QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("a.txt")}, true, {}},
      {{p, QStringLiteral("--lang=ja"), QStringLiteral("--from-menu")}, true, {}},
      {{p, QStringLiteral("-platform"), QStringLiteral("offscreen")}, true, {}},
      {{p, QStringLiteral("--platform=offscreen"), QStringLiteral("--style"), QStringLiteral("x")},
       true,
       {}},
      {{p, QStringLiteral("-frob")}, false, QStringLiteral("-frob")},
      {{p, QStringLiteral("a.txt"), QStringLiteral("b.txt")}, true, QStringLiteral("b.txt")},
      {{p, QStringLiteral("--"), QStringLiteral("--odd.txt")}, true, {}},
      {{p, QStringLiteral("-")}, false, {}},
  };
  for (const auto& r : refusals) {
    EXPECT_EQ(RefusedArgument(r.arguments, r.qtLeft), r.refused)
        << r.arguments.join(QLatin1Char(' ')).toStdString();
  }
  Open(Language::English);
  const int rows = form->session().board().rows();
  const int cols = form->session().board().cols();
  Guard([this] { form->OpenPath(QStringLiteral("missing.txt"), FileKind::Game); });
  EXPECT_EQ(
      shown,
      QStringList(QStringLiteral("Cannot open the file: missing.txt (No such file or directory)")));
  EXPECT_EQ(form->session().board().rows(), rows);
  EXPECT_EQ(form->session().board().cols(), cols);
  WriteFileReplacing("Game.txt", kDiamond + "   1 20\r\n   1   2   5\r\n");
  form->OpenPath(QStringLiteral("Game.txt"), FileKind::Game);
  EXPECT_EQ(form->session().board().rows(), 4);
  EXPECT_EQ(form->session().history().Count(), 1);
}

// The Japanese window shows exactly the texts it showed before it could speak
// English, and its messages are the core's own texts.
TEST_F(LanguageWindow, JapaneseWindowShowsItsOwnTexts) {
  Open(Language::Japanese);
  QFile file(QStringLiteral(TEMBARILOX_SOURCE_DIR "/tests/window_texts_ja.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  QStringList expected =
      QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QStringList texts = test::WindowTexts(form.get());
  // Controls added later may bring texts of their own; today's are all there, unchanged.
  for (const QString& line : expected) {
    EXPECT_TRUE(texts.removeOne(line)) << line.toStdString();
  }
  PlayThrough();
  for (const char* text :
       {"　　　ま　ち　が　っ　て　ま　す　　　", "　　お　め　で　と　う　　",
        "途中ですが，最初からやり直しますか ? ", "保存してませんが，終了しますか",
        "保存してませんが，新しい問題を開きますか ? ", "Tembarilox について",
        "3 行目: 盤の行が短すぎます (3 文字必要なところ 1 文字)", "3手", "   0分 0秒"}) {
    EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
  }
}

// The English texts fit their controls, the rules text its panel: where a caption is
// wider than its control, the Japanese one was already as wide.
TEST_F(LanguageWindow, EnglishTextsFitTheirControls) {
  struct Fit {
    QString text;
    int wanted, width;
  };
  auto measure = [this](Language language) {
    Open(language);
    form->commands()->modeChooser()->Item(0)->click();
    form->NewClicked();
    form->cluePicker()->show();
    form->trianglePicker()->show();
    QCoreApplication::processEvents();
    std::vector<Fit> fits;
    // The rules text as one caption: its widest line and the room the panel gives it.
    const QFontMetrics metrics = form->rulesPanel()->fontMetrics();
    int widest = 0;
    for (const QString& line : RulesPanel::RulesText()) {
      widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    fits.push_back({QStringLiteral("rules"), widest, form->rulesPanel()->viewport()->width()});
    for (QWidget* w : form->findChildren<QWidget*>()) {
      const auto* b = qobject_cast<QAbstractButton*>(w);
      const auto* l = qobject_cast<QLabel*>(w);
      if (b || l) fits.push_back({b ? b->text() : l->text(), w->sizeHint().width(), w->width()});
    }
    form.reset();
    return fits;
  };
  const std::vector<Fit> japanese = measure(Language::Japanese);
  const std::vector<Fit> english = measure(Language::English);
  ASSERT_EQ(english.size(), japanese.size());
  for (std::size_t i = 0; i < english.size(); ++i) {
    EXPECT_LE(english[i].wanted, std::max(english[i].width, japanese[i].wanted))
        << english[i].text.toStdString() << " for " << japanese[i].text.toStdString();
  }
}

// The core's messages as the window shows them: its own words in Japanese; in English
// translated, with the numbers, file names, quoted lines and the system's reasons kept.
TEST(CoreTexts, UnchangedInJapaneseTranslatedInEnglish) {
  test::ScratchFolder folder("tmb-coretexts", true);
  const std::vector<Message> messages = CoreMessagesOfLoading();
  ASSERT_EQ(messages.size(), 23u);
  ASSERT_TRUE(InstallTranslations(Language::Japanese));
  QStringList japanese;
  for (const Message& m : messages) japanese << MessageText(m);
  ASSERT_TRUE(InstallTranslations(Language::English));
  QStringList english;
  for (const Message& m : messages) english << MessageText(m);
  InstallTranslations(Language::Japanese);
  EXPECT_EQ(JapaneseAmong(english), QStringList());
  for (const char* text :
       {"1 行目: 盤の大きさが 1〜252 の範囲にありません (0 × 300)",
        "1 行目: 盤の大きさが 1〜252 の範囲にありません ('this is not a puzzle')",
        "3 行目: 盤の行が短すぎます (3 文字必要なところ 1 文字)", "3 行目: 盤の行がありません",
        "ファイルを開けません: . (フォルダです)", "ファイル名がありません", "  12分34秒",
        "'12a' は有効な整数値ではありません",
        "最高記録の行が重なっています: RecTembarilox.txt 1, 2 行目 (速いほうの時間を使います)",
        "最高記録を使えません: RecTembarilox.txt 3 行目: '   garbage' "
        "は有効な整数値ではありません"}) {
    EXPECT_TRUE(japanese.contains(QString::fromUtf8(text))) << text;
  }
  const QStringList expected = {
      QStringLiteral("line 1: the board size is not within 1 to 252 (0 × 300)"),
      QStringLiteral("line 1: the board size is not within 1 to 252 ('this is not a puzzle')"),
      QStringLiteral("line 3: the board row is too short (3 characters needed, 1 found)"),
      QStringLiteral("line 3: the board row is missing"),
      QStringLiteral("line 3: the seconds of the time are too many (at most 2000000000)"),
      QStringLiteral("line 4: skipped a move that does not name a white cell"),
      QStringLiteral("line 6 and after: skipped 1 move missing from the count of moves"),
      QStringLiteral("Cannot open the file: no such (file).txt (No such file or directory)"),
      QStringLiteral("Cannot open the file: . (it is a folder)"),
      QStringLiteral("No file name"),
      QStringLiteral("Range check error"),
      QStringLiteral("Integer overflow"),
      QStringLiteral("Division by zero"),
      QStringLiteral("Invalid floating-point operation"),
      QStringLiteral("'12a' is not a valid integer"),
      QStringLiteral("  12m 34s"),
      QStringLiteral("line 12 and after: the list of moves is full, the remaining moves were "
                     "skipped"),
      QStringLiteral("line 4: skipped a move whose mark is not 0 to 5"),
      QStringLiteral("up to line 33: skipped 10 more moves whose mark is not 0 to 5"),
      QStringLiteral("line 3: the number of moves is too large (at most 999999999)"),
      QStringLiteral("Best times: one puzzle on several lines: RecTembarilox.txt lines 1, 2 (the "
                     "better time counts)"),
      QStringLiteral("Best times cannot be used: RecTembarilox.txt line 3: '   garbage' is not "
                     "a valid integer")};
  for (const QString& text : expected) EXPECT_TRUE(english.contains(text)) << text.toStdString();
  EXPECT_TRUE(
      english.filter(QStringLiteral("Cannot create the file: no-such-folder/x.txt (")).size() == 1)
      << english.join(QLatin1Char('|')).toStdString();
}

// Counts in English take the singular for one and the plural otherwise; Japanese
// says the number alone.
TEST(Language, PluralForms) {
  const struct {
    const char* context;
    const char* source;
    int count;
    const char* english;
    const char* japanese;
  } cases[] = {
      {"tmb::MainWindow", "%n手", 1, "1 move", "1手"},
      {"tmb::MainWindow", "%n手", 2, "2 moves", "2手"},
      {"tmb::MainWindow", "%n手", 0, "0 moves", "0手"},
      {"tmb::AuthorPanel",
       "緑の枠の %n 個の数字は，どれかひとつなら，解も難しさも変えずに消せます．", 1,
       "The clue framed in green can be removed without changing the solution or the difficulty.",
       "緑の枠の 1 個の数字は，どれかひとつなら，解も難しさも変えずに消せます．"},
      {"tmb::AuthorPanel",
       "緑の枠の %n 個の数字は，どれかひとつなら，解も難しさも変えずに消せます．", 3,
       "Any one of the 3 clues framed in green can be removed without changing the solution or "
       "the difficulty.",
       "緑の枠の 3 個の数字は，どれかひとつなら，解も難しさも変えずに消せます．"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(InstallTranslations(Language::English));
    EXPECT_EQ(QCoreApplication::translate(c.context, c.source, nullptr, c.count),
              QString::fromUtf8(c.english));
    ASSERT_TRUE(InstallTranslations(Language::Japanese));
    EXPECT_EQ(QCoreApplication::translate(c.context, c.source, nullptr, c.count),
              QString::fromUtf8(c.japanese));
  }
}

// The standard boxes: Qt's own buttons speak the window's language too.
TEST(MessageBoxes, TitlesAndButtonsInTheWindowsLanguage) {
  struct Case {
    Language language;
    QStringList yesCancel, message, error;
  } cases[] = {
      {Language::Japanese,
       {QStringLiteral("警告"), QStringLiteral("?"), QStringLiteral("はい(&Y)"),
        QStringLiteral("キャンセル")},
       {QStringLiteral("ヒント"), QStringLiteral("!"), QStringLiteral("OK")},
       {QStringLiteral("エラー"), QStringLiteral("x"), QStringLiteral("OK")}},
      {Language::English,
       {QStringLiteral("Warning"), QStringLiteral("?"), QStringLiteral("&Yes"),
        QStringLiteral("Cancel")},
       {QStringLiteral("ヒント"), QStringLiteral("!"), QStringLiteral("OK")},
       {QStringLiteral("Error"), QStringLiteral("x"), QStringLiteral("OK")}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(InstallTranslations(c.language));
    QWidget parent;
    parent.setWindowTitle(QStringLiteral("題"));
    EXPECT_EQ(MessageBoxTexts([&] { AskYesCancel(&parent, QStringLiteral("?")); }), c.yesCancel);
    // A message box has a short title of its own, not the window's caption.
    EXPECT_EQ(MessageBoxTexts(
                  [&] { ShowMessageBox(&parent, QStringLiteral("!"), QStringLiteral("ヒント")); }),
              c.message);
    EXPECT_EQ(MessageBoxTexts([] { standardErrorBox(QStringLiteral("x")); }), c.error);
  }
  InstallTranslations(Language::Japanese);
}

// The dialogs' filters: the descriptions are translated, the patterns stay.
TEST(Dialogs, FiltersKeepTheirPatterns) {
  auto patterns = [](const QStringList& filters) {
    QStringList list;
    for (const QString& f : filters) list << f.section(QLatin1Char('('), -1);
    return list;
  };
  ASSERT_TRUE(InstallTranslations(Language::Japanese));
  const QStringList openJa = OpenFilters(), saveJa = SaveFilters();
  EXPECT_EQ(openJa.first(), QStringLiteral("Tembarilox問題 (Tembarilox*.txt)"));
  ASSERT_TRUE(InstallTranslations(Language::English));
  const QStringList openEn = OpenFilters(), saveEn = SaveFilters();
  InstallTranslations(Language::Japanese);
  EXPECT_EQ(openEn.last(), QStringLiteral("All files (*.*)"));
  EXPECT_EQ(JapaneseAmong(openEn + saveEn), QStringList());
  EXPECT_EQ(patterns(openEn), patterns(openJa));
  EXPECT_EQ(patterns(saveEn), patterns(saveJa));
  EXPECT_EQ(openEn.size(), 5);
  EXPECT_EQ(saveEn.size(), 5);
}

// --lang is given as "--lang X" or "--lang=X", X being en or ja; the choice is kept
// in the settings for the starts without it.
TEST(Language, OptionAndRememberedChoice) {
  const struct {
    QStringList arguments;
    QString value;
    bool error;
  } options[] = {
      {{"tembarilox"}, QString(), false},
      {{"tembarilox", "--lang", "en"}, "en", false},
      {{"tembarilox", "-platform", "offscreen", "--lang=ja"}, "ja", false},
      {{"tembarilox", "--lang"}, QString(), true},
      {{"tembarilox", "--lang", "fr"}, QString(), true},
      {{"tembarilox", "--lang="}, QString(), true},
  };
  for (const auto& o : options) {
    QString error;
    EXPECT_EQ(LanguageOption(o.arguments, &error), o.value) << o.arguments.join(' ').toStdString();
    EXPECT_EQ(!error.isEmpty(), o.error) << o.arguments.join(' ').toStdString();
  }

  test::ScratchFolder folder("tmb-settings");
  QSettings settings(QString::fromStdString((folder.path() / "settings.ini").string()),
                     QSettings::IniFormat);
  // Nothing kept yet: the locale's language.
  EXPECT_EQ(ChooseLanguage(QString(), settings, Language::English), Language::English);
  EXPECT_EQ(ChooseLanguage(QString(), settings, Language::Japanese), Language::Japanese);
  EXPECT_EQ(ChooseLanguage(QStringLiteral("en"), settings, Language::Japanese), Language::English);
  EXPECT_EQ(ChooseLanguage(QString(), settings, Language::Japanese), Language::English);
  EXPECT_EQ(ChooseLanguage(QStringLiteral("ja"), settings, Language::English), Language::Japanese);
  EXPECT_EQ(ChooseLanguage(QString(), settings, Language::English), Language::Japanese);
  // A choice made in the window is kept as --lang's is.
  RememberLanguage(Language::English, settings);
  EXPECT_EQ(ChooseLanguage(QString(), settings, Language::Japanese), Language::English);
  RememberLanguage(Language::Japanese, settings);
  EXPECT_EQ(ChooseLanguage(QString(), settings, Language::English), Language::Japanese);
}

// Without a kept choice the window speaks the locale's language, read as gettext
// reads it: Japanese for Japanese, English for any other named language, Japanese for
// C, POSIX or no locale at all.
TEST(Language, FromTheLocale) {
  const struct {
    const char* language;  // LANGUAGE
    const char* all;       // LC_ALL
    const char* messages;  // LC_MESSAGES
    const char* lang;      // LANG
    Language expected;
  } cases[] = {
      {"", "", "", "", Language::Japanese},
      {"", "", "", "C", Language::Japanese},
      {"", "", "", "C.UTF-8", Language::Japanese},
      {"", "", "", "POSIX", Language::Japanese},
      {"", "", "", "ja_JP.UTF-8", Language::Japanese},
      {"", "", "", "ja_JP.eucJP", Language::Japanese},
      {"", "", "", "ja", Language::Japanese},
      {"", "", "", "en_US.UTF-8", Language::English},
      {"", "", "", "en_GB", Language::English},
      {"", "", "", "de_DE.UTF-8@euro", Language::English},
      {"", "", "", "fr_FR.UTF-8", Language::English},
      // LC_ALL before LC_MESSAGES before LANG.
      {"", "ja_JP.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Language::Japanese},
      {"", "C", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::Japanese},
      {"", "en_US.UTF-8", "ja_JP.UTF-8", "", Language::English},
      {"", "", "ja_JP.UTF-8", "en_US.UTF-8", Language::Japanese},
      {"", "", "en_US.UTF-8", "ja_JP.UTF-8", Language::English},
      {"", "", "C", "en_US.UTF-8", Language::Japanese},
      // LANGUAGE first, when there is a locale: its first entry of ours, else English.
      {"ja", "", "", "en_US.UTF-8", Language::Japanese},
      {"en", "", "", "ja_JP.UTF-8", Language::English},
      {"fr:ja:en", "", "", "fr_FR.UTF-8", Language::Japanese},
      {"de:en_GB:ja", "", "", "ja_JP.UTF-8", Language::English},
      {"fr", "", "", "ja_JP.UTF-8", Language::English},
      {"::", "", "", "ja_JP.UTF-8", Language::Japanese},
      // ... and passed over under C or no locale, as gettext does.
      {"en", "", "", "", Language::Japanese},
      {"en", "C", "", "en_US.UTF-8", Language::Japanese},
      {"en_US:en", "POSIX", "", "", Language::Japanese},
  };
  for (const auto& c : cases) {
    QProcessEnvironment environment;
    const std::pair<const char*, const char*> variables[] = {
        {"LANGUAGE", c.language}, {"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
    for (const auto& [name, value] : variables) {
      // LC_ALL and LC_MESSAGES are set even when empty, which counts as unset.
      const bool setEmpty = std::strncmp(name, "LC_", 3) == 0;
      if (*value || setEmpty) environment.insert(QLatin1String(name), QLatin1String(value));
    }
    EXPECT_EQ(LocaleLanguage(environment), c.expected)
        << "LANGUAGE=" << c.language << " LC_ALL=" << c.all << " LC_MESSAGES=" << c.messages
        << " LANG=" << c.lang;
  }
}

// A start from the menu works in a folder of its own: made on the first start with
// the sample puzzles, left as the user keeps it afterwards.
TEST(DataFolder, MadeOnceWithTheSamples) {
  test::ScratchFolder scratch("tmb-folder");
  const std::filesystem::path& root = scratch.path();
  std::filesystem::create_directories(root / "samples");
  WriteFileReplacing((root / "samples" / "Tembarilox001.txt").string(), kDiamond);
  WriteFileReplacing((root / "samples" / "TembariloxG002.txt").string(), kDiamond);
  WriteFileReplacing((root / "samples" / "notes.md").string(), "not a puzzle");
  const QString own = QString::fromStdString((root / "Documents" / "Tembarilox").string());
  const QString samples = QString::fromStdString((root / "samples").string());
  const std::filesystem::path before = std::filesystem::current_path();

  EXPECT_EQ(EnterOwnFolder(own, samples), QString());
  EXPECT_EQ(std::filesystem::current_path(), root / "Documents" / "Tembarilox");
  EXPECT_EQ(ReadWholeFile("Tembarilox001.txt"), kDiamond);
  EXPECT_TRUE(FileExists("TembariloxG002.txt"));
  EXPECT_FALSE(FileExists("notes.md"));

  // The user's changes stay: nothing is copied again.
  std::filesystem::remove("TembariloxG002.txt");
  WriteFileReplacing("Tembarilox001.txt", "mine");
  std::filesystem::current_path(before);
  EXPECT_EQ(EnterOwnFolder(own, samples), QString());
  EXPECT_FALSE(FileExists("TembariloxG002.txt"));
  EXPECT_EQ(ReadWholeFile("Tembarilox001.txt"), "mine");
  std::filesystem::current_path(before);

  // A folder that cannot be made is reported, and the current folder stays.
  WriteFileReplacing((root / "file").string(), "x");
  const QString error =
      EnterOwnFolder(QString::fromStdString((root / "file" / "sub").string()), samples);
  EXPECT_TRUE(error.startsWith(QStringLiteral("フォルダを作成できません: ")))
      << error.toStdString();
  EXPECT_EQ(std::filesystem::current_path(), before);

  EXPECT_TRUE(StartedFromMenu({"tembarilox", "--from-menu"}));
  EXPECT_FALSE(StartedFromMenu({"tembarilox"}));
  EXPECT_FALSE(StartedFromMenu({"--from-menu"}));  // the program's own name
  EXPECT_TRUE(MenuFolder().endsWith(QStringLiteral("/Tembarilox")));

  // Tembarilox in the documents folder; in the home folder when there is none.
  std::filesystem::create_directories(root / "home" / "Documents");
  const QString home = QString::fromStdString((root / "home").string());
  const QString documents = home + QStringLiteral("/Documents");
  EXPECT_EQ(MenuFolder(documents, home), documents + QStringLiteral("/Tembarilox"));
  EXPECT_EQ(MenuFolder(QString(), home), home + QStringLiteral("/Tembarilox"));
  EXPECT_EQ(MenuFolder(home + QStringLiteral("/Dokumente"), home),
            home + QStringLiteral("/Tembarilox"));
  EXPECT_EQ(MenuFolder(home, home), home + QStringLiteral("/Tembarilox"));
}

// The desktop knows the program by its entry and icon; F1 tells the version.
TEST_F(LanguageWindow, IdentityAndAboutBox) {
  SetProgramIdentity();
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("io.github.tembarilox.Tembarilox"));
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  EXPECT_EQ(QCoreApplication::applicationVersion(), QString::fromLatin1(kVersion));
  Open(Language::English);
  QTest::keyClick(form->commands()->closeButton(), Qt::Key_F1);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0], QStringLiteral("About Tembarilox"));
  EXPECT_TRUE(shown[1].contains(QStringLiteral("Version ") + QString::fromLatin1(kVersion)))
      << shown[1].toStdString();
  EXPECT_TRUE(shown[1].contains(QString::fromLatin1(kCopyright))) << shown[1].toStdString();
  EXPECT_TRUE(shown[1].contains(QStringLiteral("MIT"))) << shown[1].toStdString();
}

// The About box offers both languages by their own names, starting at the current
// one; OK with the other one chosen switches, OK on the same one or closing the box
// does not. F1 with a language chosen hands it to the window once the box is gone.
TEST_F(LanguageWindow, AboutBoxSwitchesLanguage) {
  for (const Language current : {Language::Japanese, Language::English}) {
    ASSERT_TRUE(InstallTranslations(current));
    const Language other = current == Language::English ? Language::Japanese : Language::English;
    AboutBox box(nullptr, CurrentLanguage());
    ASSERT_EQ(box.languageChooser()->count(), 2);
    EXPECT_EQ(box.languageChooser()->itemText(0), QString::fromUtf8("日本語"));
    EXPECT_EQ(box.languageChooser()->itemText(1), QStringLiteral("English"));
    EXPECT_EQ(box.languageChooser()->currentIndex(), static_cast<int>(current));
    box.accept();
    EXPECT_EQ(box.ChosenLanguage(), std::nullopt);
    box.languageChooser()->setCurrentIndex(static_cast<int>(other));
    box.reject();
    EXPECT_EQ(box.ChosenLanguage(), std::nullopt);
    box.accept();
    EXPECT_EQ(box.ChosenLanguage(), other);
  }

  InstallTranslations(Language::Japanese);
  QWidget window;
  std::vector<Language> switched;
  AddAboutBox(&window, [&switched](Language l) { switched.push_back(l); });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->languageChooser()->setCurrentIndex(1);
    box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  QTest::keyClick(&window, Qt::Key_F1);
  EXPECT_TRUE(switched.empty());  // not while the box's own loop ran
  QCoreApplication::processEvents();
  EXPECT_EQ(switched, std::vector<Language>{Language::English});
}

// The texts of the modal widget open calls up: read once its loop runs, then the
// widget is closed as by Cancel. Empty when nothing modal came up.
QStringList ModalTexts(const std::function<void()>& open) {
  QStringList seen;
  QTimer::singleShot(0, [&seen] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    seen << test::WindowTexts(modal);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen << box->text();
      box->buttons().last()->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  });
  open();
  return seen;
}

// A sentence in English: two words or more of Latin letters and nothing Japanese.
bool IsEnglishSentence(const QString& text) {
  static const QRegularExpression twoWords(QStringLiteral("[A-Za-z]{2,}[ ,]+[A-Za-z]{2,}"));
  return !HasJapanese(text) && twoWords.match(text).hasMatch();
}

// Every dialog, box and panel of the window in one language, with the boxes and
// dialogs the window really shows: the window's own texts in both panels and after
// New, 自動作成, Open, Save, Print, Export, the About box with its keys page, the
// recovery offer, the busy box of work that takes long, the author panel's status and
// the status line after each command refused by its key. English shows no Japanese
// character; Japanese shows no English sentence (names and file patterns aside).
TEST_F(LanguageWindow, EveryDialogBoxAndPanelSpeaksTheWindowsLanguage) {
  for (const Language language : {Language::English, Language::Japanese}) {
    SCOPED_TRACE(language == Language::English ? "English" : "Japanese");
    Open(language);
    // The real boxes and dialogs, not the test's answers.
    form->showMessage = [this](const QString& text) {
      shown << ModalTexts([&] { ShowMessageBox(form.get(), text, QStringLiteral("-")); });
    };
    form->confirm = [this](const QString& text) {
      shown << ModalTexts([&] { AskYesCancel(form.get(), text); });
      return false;
    };
    QStringList texts = test::WindowTexts(form.get());
    Load(kDiamond);
    form->commands()->modeChooser()->Item(0)->click();
    form->NewClicked();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->authorPanel()->isVisible(); }));
    texts << test::WindowTexts(form.get());
    texts << ModalTexts([this] { form->actions()->action(Command::Generate)->trigger(); });
    texts << ModalTexts([this] { form->actions()->action(Command::Export)->trigger(); });
    texts << ModalTexts([this] { form->actions()->action(Command::Print)->trigger(); });
    form->openDialog = [this] { return AskOpenPath(form.get()); };
    texts << ModalTexts([this] { form->actions()->action(Command::OpenPuzzle)->trigger(); });
    form->saveDialog = [this](const QString& preset) { return AskSavePath(form.get(), preset, 0); };
    texts << ModalTexts([this] { form->actions()->action(Command::SavePuzzle)->trigger(); });
    {  // F1: the About box on its keys page, gone before the window.
      const AboutBox about(form.get(), language);
      texts << test::WindowTexts(const_cast<AboutBox*>(&about));
    }
    texts << ModalTexts([this] { form->recovery().ask(QStringLiteral("-")); });
    // Every command refused by its key, in the editing panel and in the playing one
    // (keys reach the window while it is the active one).
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const int panel : {0, 1}) {
      form->commands()->modeChooser()->Item(panel)->click();
      for (int i = 0; i < kCommandCount; ++i) {
        const QAction* action = form->actions()->action(static_cast<Command>(i));
        if (!action || action->isEnabled() || action->shortcuts().isEmpty()) continue;
        const QKeySequence keys = action->shortcuts().first();
        QTest::keySequence(form->boardArea()->surfaceControl(), keys);
        const QString note = form->sideNotes()->statusLine()->text();
        EXPECT_FALSE(note.isEmpty()) << keys.toString().toStdString();
        texts << note;
      }
    }
    // Undo with nothing to undo, after Start.
    form->commands()->modeChooser()->Item(1)->click();
    QTest::mouseClick(form->commands()->button(Command::Start), Qt::LeftButton);
    QTest::keySequence(form->boardArea()->surfaceControl(), QKeySequence(QStringLiteral("Ctrl+Z")));
    texts << form->sideNotes()->statusLine()->text();
    EXPECT_TRUE(form->sideNotes()->statusLine()->text().contains(
        language == Language::English ? QStringLiteral("There is no move to undo.")
                                      : QString::fromUtf8("戻す手がありません．")))
        << form->sideNotes()->statusLine()->text().toStdString();
    form->commands()->modeChooser()->Item(0)->click();
    // The busy box of work that takes long: it shows once the work has run a while,
    // with 自動作成's label; the work waits until the test has read it.
    std::atomic<bool> seen{false};
    ASSERT_TRUE(
        form->task().Start(QCoreApplication::translate("tmb::MainWindow", "問題を作っています…"),
                           [&seen](const std::atomic<bool>& cancel) {
                             while (!seen && !cancel) std::this_thread::yield();
                             return BackgroundTask::Finish();
                           }));
    QProgressDialog* busy = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          busy = form->findChild<QProgressDialog*>();
          return busy && busy->isVisible();
        },
        60000));
    texts << test::WindowTexts(busy) << busy->labelText();
    seen = true;
    form->task().WaitForResult();
    texts << shown;
    texts.removeDuplicates();
    texts.removeAll(QString());
    // The language chooser names each language in itself, on purpose.
    texts.removeAll(test::TextLine("label", QString::fromUtf8("言語 / Language:")));
    if (language == Language::English) {
      const QStringList japanese = JapaneseAmong(texts);
      EXPECT_TRUE(japanese.isEmpty()) << japanese.join(QLatin1Char('\n')).toStdString();
      // What the issue saw in Japanese is there in English.
      EXPECT_TRUE(texts.contains(test::TextLine("button", QStringLiteral("Later"))))
          << texts.join(QLatin1Char('\n')).toStdString();
      EXPECT_TRUE(texts.contains(test::TextLine("button", QStringLiteral("Cancel"))));
    } else {
      QStringList english;
      for (const QString& text : texts) {
        if (IsEnglishSentence(text) && !text.contains(QStringLiteral("Tembarilox"))) {
          english << text;
        }
      }
      EXPECT_TRUE(english.isEmpty()) << english.join(QLatin1Char('\n')).toStdString();
      EXPECT_TRUE(texts.contains(test::TextLine("button", QString::fromUtf8("あとで"))));
    }
    form.reset();
    shown.clear();
  }
}

}  // namespace
}  // namespace tmb

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The windows' recovery copies stay out of the user's state folder.
  setenv("XDG_STATE_HOME", (std::filesystem::temp_directory_path() / "tmb-test-state").c_str(), 1);
  tmb::Application app(argc, argv);
  tmb::standardErrorBox = app.showError;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
