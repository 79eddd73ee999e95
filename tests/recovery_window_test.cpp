// The window's recovery copy: kept in the state folder while the board holds unsaved
// work, gone after a Save or a close with nothing unsaved, and taken up again after
// the window's process was killed, with the same moves and clock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ScratchFolder.h"
#include "TestSupport.h"
#include "platform/FileIO.h"
#include "window/Application.h"
#include "window/MainWindow.h"

namespace tmb {
namespace {

using enum Mark;
namespace fs = std::filesystem;

using test::kDiamond;

// Set in the child process the kill test starts: its parent's folder, and the pipe
// it tells its parent through that its copy is written.
constexpr const char* kChildVariable = "TMB_RECOVERY_CHILD";
constexpr const char* kReadyVariable = "TMB_RECOVERY_READY_FD";

// How long a test waits at most for a copy the keeper writes a second after a change:
// room for a machine far slower than this one, never waited out when the copy comes.
constexpr int kCopyWritten = 60000;

// Windows whose recovery copies go to a state folder of the test's own, with their
// questions answered by the test.
class RecoveryWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The child process of the kill test keeps the folder its parent made.
    if (!std::getenv(kChildVariable)) {
      setenv("XDG_STATE_HOME", (folder_ / "state").c_str(), 1);
    }
  }

  std::unique_ptr<MainWindow> MakeWindow() {
    auto form = std::make_unique<MainWindow>();
    form->showMessage = [this](const QString& text) { messages << text; };
    form->confirm = [this](const QString& text) {
      questions << text;
      return true;
    };
    form->now = [this] { return now; };
    form->openDialog = [this] { return openPath; };
    form->saveDialog = [this](const QString&) { return savePath; };
    form->recovery().ask = [this](const QString& text) {
      offers << text;
      return answer;
    };
    form->setWindowState(Qt::WindowNoState);
    form->resize(900, 600);
    form->show();
    QCoreApplication::processEvents();
    return form;
  }

  // Opens the diamond as Tembarilox101.txt and starts a game on the playing panel.
  void StartGame(MainWindow& form) {
    WriteFileReplacing("Tembarilox101.txt", kDiamond);
    openPath = QStringLiteral("Tembarilox101.txt");
    form.OpenFile(FileKind::Game);
    QRadioButton* playing = form.commands()->modeChooser()->Item(1);
    QTest::mouseClick(playing, Qt::LeftButton, {}, QPoint(6, playing->height() / 2));
    QTest::mouseClick(form.commands()->button(Command::Start), Qt::LeftButton);
  }

  static void Pick(MainWindow& form, int row, int col, int buttonIndex) {
    const PixelPoint p = form.boardArea()->Mapping().Centre(row, col);
    QTest::mouseClick(form.boardArea()->surfaceControl(), Qt::LeftButton, {}, QPoint(p.x, p.y));
    ASSERT_TRUE(form.trianglePicker()->isVisible());
    QTest::mouseClick(form.trianglePicker()->ButtonAt(buttonIndex), Qt::LeftButton);
  }

  // Three moves, the third after 42 seconds on the clock.
  void PlayThreeMoves(MainWindow& form) {
    Pick(form, 2, 2, 0);  // FuchiLT
    Pick(form, 2, 3, 1);  // FuchiRT
    now += 42.0 / 86400;
    form.ClockTick();
    Pick(form, 3, 2, 3);  // FuchiLB
  }

  static std::string OwnCopy() { return RecoveryKeeper::OwnCopyPath().toStdString(); }

  // The saved-game text in a copy, after its header.
  static std::string TextOf(const std::string& copy) {
    return copy.substr(copy.find("\r\n\r\n") + 4);
  }

  test::ScratchFolder folder_{"tmb-recovery", true};
  QStringList messages, offers, questions;
  RecoveryAnswer answer = RecoveryAnswer::TakeUp;
  QString openPath, savePath;
  double now = 46000.5;
};

// Not run on its own: the window the kill test starts in a process of its own. It
// plays until its copy is written, says so through the pipe its parent gave it, and
// waits to be killed (by its parent, or with it).
TEST_F(RecoveryWindow, DISABLED_ChildPlaysUntilKilled) {
  const char* parentFolder = std::getenv(kChildVariable);
  const char* readyPipe = std::getenv(kReadyVariable);
  if (!parentFolder || !readyPipe) GTEST_SKIP();
  fs::current_path(parentFolder);
  fs::remove_all(folder_.path());  // never removed otherwise: the process is killed
  auto form = MakeWindow();
  StartGame(*form);
  PlayThreeMoves(*form);
  const std::string expected = form->session().PuzzleText(true);
  // The copy is written a second after the last move; the bound only ends a child
  // whose copy never comes.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return FileExists(OwnCopy()) && TextOf(ReadWholeFile(OwnCopy())) == expected; },
      120000));
  WriteFileReplacing("ready.txt", expected);
  const char ready = 'r';
  ASSERT_EQ(::write(std::atoi(readyPipe), &ready, 1), 1);
  for (;;) ::pause();
}

TEST_F(RecoveryWindow, AKilledWindowsGameIsTakenUpWithItsMovesAndClock) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    // A child left behind by a parent that died is killed with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv(kChildVariable, folder_.path().c_str(), 1);
    setenv(kReadyVariable, std::to_string(ready[1]).c_str(), 1);
    const int out = ::open("child.log", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::execl("/proc/self/exe", "recovery_window_test",
            "--gtest_filter=RecoveryWindow.DISABLED_ChildPlaysUntilKilled",
            "--gtest_also_run_disabled_tests", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ready[1]);
  ASSERT_GT(child, 0);
  int status = 0;
  // The child says it is ready through the pipe; its end, if it dies first, ends the
  // wait too. The bound only ends a child that hangs.
  pollfd said{ready[0], POLLIN, 0};
  int polled = 0;
  do {
    polled = ::poll(&said, 1, 120000);
  } while (polled < 0 && errno == EINTR);
  char byte = 0;
  const bool readySaid = polled == 1 && ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  if (!readySaid || !FileExists("ready.txt")) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    FAIL() << ReadWholeFile("child.log");
  }
  const std::string played = ReadWholeFile("ready.txt");
  const QString childCopy =
      QDir(RecoveryKeeper::Folder()).absoluteFilePath(QStringLiteral("game-%1.txt").arg(child));
  ASSERT_TRUE(QFileInfo::exists(childCopy));

  // A second window while the first lives keeps a copy of its own and is offered none.
  auto second = MakeWindow();
  StartGame(*second);
  Pick(*second, 2, 2, 0);
  second->recovery().Flush();
  ASSERT_TRUE(QTest::qWaitFor([] { return FileExists(OwnCopy()); }, kCopyWritten));
  EXPECT_NE(TextOf(ReadWholeFile(OwnCopy())), played);
  EXPECT_EQ(RecoveryKeeper::Orphans(), QStringList());
  second->OfferRecovery();
  EXPECT_TRUE(offers.isEmpty());
  EXPECT_EQ(TextOf(ReadWholeFile(childCopy.toStdString())), played);
  second.reset();

  ::kill(child, SIGKILL);
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(RecoveryKeeper::Orphans(), QStringList{childCopy});

  // The next start offers the game, named with its moves and time, and takes it up.
  auto form = MakeWindow();
  form->OfferRecovery();
  ASSERT_EQ(offers.size(), 1);
  EXPECT_TRUE(offers[0].contains(QStringLiteral("Tembarilox101　3手　0分42秒")))
      << offers[0].toStdString();
  const Session& game = form->session();
  EXPECT_EQ(game.PuzzleText(true), played);
  EXPECT_EQ(game.history().Count(), 3);
  EXPECT_EQ(game.board().At(3, 2).mark, FuchiLB);
  EXPECT_EQ(game.clock().Elapsed(), 42);
  EXPECT_FALSE(game.clock().Running());
  EXPECT_EQ(form->commands()->moveCounter()->text(), QStringLiteral("3手"));
  EXPECT_EQ(form->commands()->clockLabel()->text(), QStringLiteral("   0分42秒"));
  EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("Tembarilox101")));
  EXPECT_EQ(form->commands()->modeChooser()->ItemIndex(), 1);
  EXPECT_TRUE(form->commands()->playPanel()->isVisible());
  EXPECT_TRUE(game.modified());
  // Taken up to be kept: Save is offered at once, as after 中断.
  EXPECT_TRUE(form->commands()->button(Command::SaveGame)->isEnabled());
  EXPECT_TRUE(form->commands()->button(Command::Continue)->isEnabled());
  // The copy moved to this window's own; the dead one's copy and lock are gone.
  EXPECT_FALSE(QFileInfo::exists(childCopy));
  EXPECT_FALSE(QFileInfo::exists(RecoveryKeeper::LockPathOf(childCopy)));
  EXPECT_EQ(TextOf(ReadWholeFile(OwnCopy())), played);
  // 続行 counts on from the copy's time.
  QTest::mouseClick(form->commands()->button(Command::Continue), Qt::LeftButton);
  now += 3.0 / 86400;
  form->ClockTick();
  EXPECT_EQ(game.clock().Elapsed(), 45);
}

// The copy follows the board: a second after a change, at once at Pause, and it goes
// with a Save, an Open, or a close with nothing unsaved; a close with unsaved work
// keeps it.
TEST_F(RecoveryWindow, TheCopyFollowsTheUnsavedWork) {
  auto form = MakeWindow();
  StartGame(*form);
  form->recovery().Flush();
  EXPECT_FALSE(FileExists(OwnCopy()));  // a started game without moves loses nothing
  Pick(*form, 2, 2, 0);
  form->recovery().Flush();
  EXPECT_FALSE(FileExists(OwnCopy()));  // gathered, not written with the move
  ASSERT_TRUE(QTest::qWaitFor([] { return FileExists(OwnCopy()); }, kCopyWritten));
  form->recovery().Flush();
  EXPECT_EQ(TextOf(ReadWholeFile(OwnCopy())), form->session().PuzzleText(true));

  Pick(*form, 2, 3, 1);
  QTest::mouseClick(form->commands()->button(Command::Pause), Qt::LeftButton);
  form->recovery().Flush();
  EXPECT_EQ(TextOf(ReadWholeFile(OwnCopy())), form->session().PuzzleText(true));

  savePath = QStringLiteral("Tembarilox101_.txt");
  QTest::mouseClick(form->commands()->button(Command::SaveGame), Qt::LeftButton);
  form->recovery().Flush();
  EXPECT_FALSE(FileExists(OwnCopy()));
  QTest::mouseClick(form->commands()->button(Command::Continue), Qt::LeftButton);
  Pick(*form, 3, 2, 3);
  QTest::mouseClick(form->commands()->button(Command::Pause), Qt::LeftButton);
  form->recovery().Flush();
  const std::string copy = ReadWholeFile(OwnCopy());
  EXPECT_EQ(TextOf(copy), form->session().PuzzleText(true));
  EXPECT_NE(copy.find("file Tembarilox101_.txt\r\n"), std::string::npos);
  // Asked about the unsaved work, the user chose to quit without saving: nothing is
  // offered at the next start.
  QCloseEvent close;
  QCoreApplication::sendEvent(form.get(), &close);
  ASSERT_TRUE(close.isAccepted());
  EXPECT_EQ(questions, QStringList{QStringLiteral("保存してませんが，終了しますか")});
  EXPECT_FALSE(FileExists(OwnCopy()));

  // Another window of this process writes its own copy, and a close with nothing
  // unsaved removes it.
  auto next = MakeWindow();
  StartGame(*next);
  Pick(*next, 2, 2, 0);
  QTest::mouseClick(next->commands()->button(Command::Pause), Qt::LeftButton);
  next->recovery().Flush();
  EXPECT_TRUE(FileExists(OwnCopy()));
  openPath = QStringLiteral("Tembarilox101_.txt");
  next->OpenFile(FileKind::Game);
  QCloseEvent clean;
  QCoreApplication::sendEvent(next.get(), &clean);
  EXPECT_FALSE(FileExists(OwnCopy()));
}

// A state folder that can't be made: the player is told once, and plays on.
TEST_F(RecoveryWindow, ACopyThatCannotBeWrittenIsReportedOnce) {
  fs::create_directories(folder_ / "state");
  WriteFileReplacing(folder_ / "state/tembarilox", "a file where the folder should be");
  auto form = MakeWindow();
  StartGame(*form);
  Pick(*form, 2, 2, 0);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.isEmpty(); }, kCopyWritten));
  // Pause tries again at once; whatever the writer still has to say arrives with the
  // events that follow its work.
  Pick(*form, 2, 3, 1);
  QTest::mouseClick(form->commands()->button(Command::Pause), Qt::LeftButton);
  form->recovery().Flush();
  QCoreApplication::processEvents();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("復元用のコピーを書けません: ")))
      << messages[0].toStdString();
  EXPECT_EQ(form->session().history().Count(), 2);
}

// Copies left by ended processes: an edit taken up on the editing panel, one kept for
// a later start, one discarded, and one that can't be read set aside with a message.
TEST_F(RecoveryWindow, EachAnswerToTheOffer) {
  auto editor = MakeWindow();
  QRadioButton* editing = editor->commands()->modeChooser()->Item(0);
  QTest::mouseClick(editing, Qt::LeftButton, {}, QPoint(6, editing->height() / 2));
  editor->SizeChosen(0);
  editor->CluePicked(CellPosition{1, 1}, 3);
  editor->recovery().Closing();  // as when the window's process ends now
  const std::string bytes = ReadWholeFile(OwnCopy());
  const std::string edited = editor->session().PuzzleText(false);
  editor.reset();
  // Copies of processes that are no more: no lock, or a lock naming no process.
  const fs::path state = RecoveryKeeper::Folder().toStdString();
  fs::remove(OwnCopy());
  WriteFileReplacing(state / "game-2000000001.txt", bytes);
  WriteFileReplacing(state / "game-2000000002.txt", bytes);
  WriteFileReplacing(state / "game-2000000002.lock", "2000000002\ntembarilox\n\n");
  WriteFileReplacing(state / "game-2000000003.txt", "Tembarilox recovery 1\r\n");
  ASSERT_EQ(RecoveryKeeper::Orphans().size(), 3);

  answer = RecoveryAnswer::Later;
  MakeWindow()->OfferRecovery();
  EXPECT_EQ(offers.size(), 2);
  EXPECT_TRUE(offers[0].contains(QStringLiteral("問題の編集"))) << offers[0].toStdString();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("game-2000000003.txt.unreadable")));
  EXPECT_TRUE(fs::exists(state / "game-2000000003.txt.unreadable"));
  EXPECT_EQ(RecoveryKeeper::Orphans().size(), 2);

  offers.clear();
  answer = RecoveryAnswer::Discard;
  auto form = MakeWindow();
  form->OfferRecovery();
  EXPECT_EQ(offers.size(), 2);
  EXPECT_EQ(RecoveryKeeper::Orphans().size(), 0);
  EXPECT_FALSE(form->session().modified());

  WriteFileReplacing(state / "game-2000000001.txt", bytes);
  answer = RecoveryAnswer::TakeUp;
  form->OfferRecovery();
  EXPECT_EQ(form->session().PuzzleText(false), edited);
  EXPECT_EQ(form->session().phase(), Phase::Editing);
  EXPECT_TRUE(form->session().modified());
  EXPECT_EQ(form->commands()->modeChooser()->ItemIndex(), 0);
  EXPECT_TRUE(form->commands()->editPanel()->isVisible());
  EXPECT_FALSE(form->commands()->playPanel()->isVisible());
  EXPECT_EQ(form->session().puzzleName(), "Tembarilox");
  EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("Tembarilox")));
  EXPECT_FALSE(fs::exists(state / "game-2000000001.txt"));
}

// A window started long after another leaves the other's copy alone: a live window's
// lock is never too old, whatever the time since it was taken. (The system's own file
// lock keeps it whole where there is one; the lock file alone must too.)
TEST_F(RecoveryWindow, ALiveWindowsCopyIsNoOrphanHoweverOldItsLock) {
  const fs::path state = RecoveryKeeper::Folder().toStdString();
  fs::create_directories(state);
  const fs::path copy = state / "game-2000000009.txt";
  WriteFileReplacing(copy, "Tembarilox recovery 1\r\nmode playing\r\n\r\n" + kDiamond);
  // The lock file a live window writes, naming this process, which lives; taken an
  // hour ago.
  const QString sample = QString::fromStdString((state / "sample.lock").string());
  std::string owner;
  {
    QLockFile lock(sample);
    ASSERT_TRUE(lock.tryLock(0));
    owner = ReadWholeFile(sample.toStdString());
  }
  const fs::path lockFile =
      RecoveryKeeper::LockPathOf(QString::fromStdString(copy.string())).toStdString();
  WriteFileReplacing(lockFile, owner);
  fs::last_write_time(lockFile, fs::file_time_type::clock::now() - std::chrono::hours(1));

  EXPECT_EQ(RecoveryKeeper::Orphans(), QStringList());
  MakeWindow()->OfferRecovery();
  EXPECT_TRUE(offers.isEmpty());
  EXPECT_TRUE(fs::exists(copy));
  EXPECT_TRUE(fs::exists(lockFile));
}

}  // namespace
}  // namespace tmb

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  tmb::Application app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
