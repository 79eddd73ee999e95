/*
 * Builds the program's window and carries input to the session and its changes back to the screen.
 * A command travels from its action through WireCommands to a method here, which closes pickers or
 * asks questions as needed and then calls the session; the session answers through the Host
 * methods, and StateChanged reads its state afresh. Keys take another path: an application-wide
 * event filter catches them before the focused control does. The session holds the board and the
 * game, while the window keeps only view state such as the box title and the save filter.
 */
#include "window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <cstdio>

#include "files/ShareLink.h"
#include "platform/Errors.h"
#include "platform/FileIO.h"
#include "solver/Recipe.h"
#include "window/Accessibility.h"
#include "window/Application.h"
#include "window/BoardSizes.h"
#include "window/CoreTexts.h"
#include "window/Dialogs.h"
#include "window/Guard.h"
#include "window/Style.h"

namespace tmb {

namespace {

const char* const kWindowTitle = QT_TRANSLATE_NOOP("tmb::MainWindow", "Vantoroパズル　Tembarilox");
const char* const kCaptionPrefix =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "Vantoroパズル　Tembarilox　　　");
const char* const kOpenQuestion =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "保存してませんが，新しい問題を開きますか ? ");
const char* const kCloseQuestion =
    QT_TRANSLATE_NOOP("tmb::MainWindow", "保存してませんが，終了しますか");

// The time is in seconds: 125 gives 2 minutes, padded to ten places, and 5 seconds, padded to two.
// The name is appended rather than passed to arg, so a "%1" in it stays as it is.
QString Caption(const std::string& name, std::int32_t bestTime) {
  const QString time = MainWindow::tr("%1分%2秒").arg(bestTime / 60, 10).arg(bestTime % 60, 2);
  return MainWindow::tr(kCaptionPrefix) + QString::fromStdString(name) + time;
}

}  // namespace

// The order follows what the parts need: the column takes the actions, the solver tools and the
// author's panel take the column, and Wire needs them all.
MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(tr(kWindowTitle));
  resize(926, 544);
  SetBackground(this, kButtonFace);
  setFont(Face(kProportionalFace, 12, false));
  SetTextColour(this, Qt::yellow);

  boxTitle_ = BoxTitle(Command::PlaceMark);
  // The title is read when a box opens, not now, so a command can change it for its own boxes.
  showMessage = [this](const QString& text) { ShowMessageBox(this, text, boxTitle_); };
  confirm = [this](const QString& text) { return AskYesCancel(this, text); };
  openDialog = [this] { return AskOpenPath(this); };
  saveDialog = [this](const QString& preset) {
    return AskSavePath(this, preset, saveFilterIndex_);
  };
  now = [] { return LocalDays(); };

  recovery_ = new RecoveryKeeper(session_, this);
  recovery_->report = [this](const QString& text) { showMessage(text); };
  // From here on the session can call back. StateChanged uses the actions, the column, the
  // author's panel and the triangle picker without a check, so nothing may make the session report
  // a change until they exist.
  session_.SetHost(this);
  boardArea_ = new BoardArea(session_.board(), this);
  rulesPanel_ = new RulesPanel(boardArea_);
  cluePicker_ = new CluePicker(boardArea_);
  trianglePicker_ = new TrianglePicker(boardArea_);
  actions_ = new CommandActions(this);
  commands_ = new CommandColumn(this, *actions_);
  solverTools_ = new SolverTools(commands_, *actions_);
  // Below the playing panel, above the space that keeps the close button at the
  // bottom: no specified control moves.
  static_cast<QVBoxLayout*>(commands_->layout())->insertWidget(4, solverTools_);
  authorPanel_ = new AuthorPanel(commands_, *actions_, session_, boardArea_);
  // Each insertion pushes the later items down, so 5 is the place right after the tools put at 4,
  // and the notes follow at 6. The cast isn't checked: the column's layout must be a QVBoxLayout.
  static_cast<QVBoxLayout*>(commands_->layout())->insertWidget(5, authorPanel_);
  // Below them, in the room left free: the board's colours and the status line.
  sideNotes_ = new SideNotes(commands_);
  static_cast<QVBoxLayout*>(commands_->layout())->insertWidget(6, sideNotes_, 1);
  boardArea_->SetPalette(sideNotes_->palette());
  task_ = new BackgroundTask(this);
  generateDialog = [this](const GenerateRequest& preset) {
    return GenerateDialog::Ask(this, preset);
  };
  // The upper bound is exclusive: 1 to 999999.
  lastRequest_.seed = QRandomGenerator::global()->bounded(1, 1000000);
  SetUpPaper();
  clockTimer_.setInterval(1000);
  keyboard_ = new KeyboardInput(*this);
  Wire();
  // Connected after Wire's handler for the same signal, so it runs once the sample puzzle is
  // loaded.
  On(boardArea_, &BoardArea::SurfaceReady, this, [this] { MakeAccessible(*this); });

  setWindowState(Qt::WindowMaximized);
  // Sees the events of every object in the program, and reads the column and the keyboard, so it
  // is installed after they are made.
  qApp->installEventFilter(this);

  // Best times are known from the start, so a puzzle named by New or Save keeps its
  // record like any opened one. A records problem is reported when a puzzle is named.
  session_.LoadRecords();
}

MainWindow::~MainWindow() {
  // Removed first, so that no event reaches eventFilter while the parts it reads are going.
  qApp->removeEventFilter(this);
  // Work still running ends without telling the session, which goes first.
  disconnect(task_, nullptr, this, nullptr);
  // The members are destroyed before the child widgets, which the QWidget destructor deletes.
  // Without a host the session can't call into a window that is half gone.
  session_.SetHost(nullptr);
}

void MainWindow::Wire() {
  boardArea_->redrawBoard = [this] { session_.RedrawBoard(); };
  // The fitted view ends with Touched, which eventFilter calls for clicks, keys and the wheel in
  // this window, and WireCommands for commands.
  On(boardArea_, &BoardArea::SurfaceReady, this, [this] {
    session_.LoadSamplePuzzle();
    boardArea_->KeepFittedUntilTouched();
  });
  On(boardArea_, &BoardArea::CellClicked, this,
     [this](CellPosition cell, Qt::MouseButton button) { CellClicked(cell, button); });
  On(boardArea_, &BoardArea::Resized, this,
     [this](QSize size) { rulesPanel_->FollowParentSize(size); });
  On(trianglePicker_, &TrianglePicker::Picked, this,
     [this](CellPosition cell, std::uint8_t mark) { TrianglePicked(cell, mark); });
  On(trianglePicker_, &TrianglePicker::Cancelled, this, [this] { TriangleCancelled(); });
  On(cluePicker_, &CluePicker::Picked, this,
     [this](CellPosition cell, int item) { CluePicked(cell, item); });

  CommandColumn* c = commands_;
  On(c->modeChooser(), &RadioGroup::Click, this, [this](int index) { PanelChosen(index); });
  On(c->sizeChooser(), &RadioGroup::Click, this, [this](int index) { SizeChosen(index); });
  On(sideNotes_, &SideNotes::PaletteChosen, this,
     [this](const Palette& palette) { boardArea_->SetPalette(palette); });
  WireCommands();
  On(c->closeButton(), &QPushButton::clicked, this, [this] { close(); });
  c->rulesButton()->installEventFilter(this);

  On(&clockTimer_, &QTimer::timeout, this, [this] { ClockTick(); });
  On(task_, &BackgroundTask::Idle, this, [this] { session_.SetWorking(false); });
  // Moving the focus into the command column closes the clue picker.
  On(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* after) {
    // Only a move from outside into the column counts. Stepping between two of its controls
    // changes nothing, nor does the focus leaving the program, when after is null.
    if (after && commands_->isAncestorOf(after) && !(before && commands_->isAncestorOf(before))) {
      cluePicker_->hide();
    }
  });
}

// Qt doesn't emit triggered from a disabled action, so the enabled state that StateChanged
// refreshes decides whether a handler runs, by button or by key.
void MainWindow::WireCommands() {
  const auto on = [this](Command command, auto handler) {
    // A command given by its key counts as touching the window, as a click does.
    On(actions_->action(command), &QAction::triggered, this, [this, handler] {
      boardArea_->Touched();
      handler();
    });
  };
  on(Command::OpenPuzzle, [this] { OpenFile(FileKind::Puzzle); });
  on(Command::OpenGame, [this] { OpenFile(FileKind::Game); });
  on(Command::SavePuzzle, [this] { SaveFile(FileKind::Puzzle); });
  on(Command::SaveGame, [this] { SaveFile(FileKind::Game); });
  on(Command::NewPuzzle, [this] { NewClicked(); });
  on(Command::Start, [this] {
    // StateChanged hides the picker only while marks aren't allowed, so it is closed here: a pick
    // opened before can't land in the game now starting.
    trianglePicker_->hide();
    session_.Start();
  });
  on(Command::Undo, [this] { session_.Undo(); });
  on(Command::Pause, [this] { session_.Pause(); });
  on(Command::Continue, [this] { session_.Continue(); });
  on(Command::CheckPuzzle, [this] { CheckPuzzle(); });
  on(Command::Generate, [this] { GeneratePuzzle(); });
  on(Command::Redo, [this] { Redo(); });
  on(Command::Hint, [this] { GiveHint(); });
  on(Command::ShowSolution, [this] { ShowSolution(); });
  on(Command::Print, [this] { PrintPuzzle(); });
  on(Command::Export, [this] { ExportPuzzle(); });
  on(Command::TakeSuggestion, [this] { TakeSuggestion(); });
  on(Command::RemoveSpareClues, [this] { RemoveSpareClues(); });
}

// ---------------------------------------------------------------------------
// Layout and events

void MainWindow::resizeEvent(QResizeEvent* event) {
  // The two parts are placed by hand, without a layout. In a window narrower than the column the
  // board gets width 0 and the column runs past the right edge.
  QWidget::resizeEvent(event);
  const int column = CommandColumn::kWidth;
  boardArea_->setGeometry(0, 0, std::max(0, width() - column), height());
  commands_->setGeometry(std::max(0, width() - column), 0, column, height());
}

// The rules button's events arrive twice, through its own filter and the application's; setting
// the same state again changes nothing.
void MainWindow::ShowRules(bool on) {
  rulesPanel_->setVisible(on);
  if (on) rulesPanel_->raise();
}

// Handles the rules button, then notes input that touches the window, then takes the keys.
// Returning true eats an event; false lets it go on to its target.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == commands_->rulesButton()) {
    // Shown while any mouse button is held on the rules button, a double click too.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      ShowRules(true);
    } else if (event->type() == QEvent::MouseButtonRelease) {
      ShowRules(false);
    }
    return false;
  }
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress ||
      event->type() == QEvent::Wheel) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this) boardArea_->Touched();
  }
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Qt offers a key to the native window object first, which is no QWidget and passes through
    // here untouched. Dialogs are windows of their own, so they keep their keys.
    if (widget && widget->window() == this && isActiveWindow()) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (event->type() == QEvent::KeyPress && ExplainRefusedKey(*key)) return true;
      // The window sees every key its actions leave: Alt+X closes, the arrows move the
      // view, and no control receives a key.
      if ((event->type() == QEvent::KeyPress && key->key() == Qt::Key_X &&
           (key->modifiers() & Qt::AltModifier)) ||
          keyboard_->PassesOn(*key)) {
        return QWidget::eventFilter(watched, event);
      }
      Guard([&] {
        if (event->type() == QEvent::KeyPress) {
          // The cursor and the marks have first call on a key; the board gets only what they
          // leave.
          if (!keyboard_->KeyPress(*key)) boardArea_->KeyDown(key->key(), key->modifiers());
        } else if (!key->isAutoRepeat()) {
          // A held key sends auto-repeated releases between its presses; only the real release
          // counts.
          boardArea_->KeyUp();
        }
      });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The question comes before anything is stopped, so after Cancel the clock and the solver's work
// go on as before.
void MainWindow::closeEvent(QCloseEvent* event) {
  // Unsaved work is asked about however the window is closed.
  if (session_.modified() && !confirm(tr(kCloseQuestion))) {
    event->ignore();
    return;
  }
  clockTimer_.stop();
  task_->Cancel();
  recovery_->Closing();
  event->accept();
}

// ---------------------------------------------------------------------------
// Host

void MainWindow::DrawCell(std::int16_t row, std::int16_t col) { boardArea_->DrawCell(row, col); }

void MainWindow::RedrawBoard() { boardArea_->RedrawBoard(); }

void MainWindow::DrawGrid() { boardArea_->DrawGrid(); }

void MainWindow::FitBoard() { boardArea_->FitBoard(); }

// Isn't told what changed, so it brings every display up to date; a new display that depends on
// the session belongs here.
void MainWindow::StateChanged() {
  actions_->Refresh(session_);
  authorPanel_->Follow();
  FollowMoves();
  commands_->moveCounter()->setText(tr("%1手").arg(session_.history().Count()));
  commands_->clockLabel()->setText(MessageText(ClockMessage(session_.clock().Elapsed())));
  // Without a caption name the title stays as it was.
  if (!session_.captionName().empty()) {
    setWindowTitle(Caption(session_.captionName(), session_.captionBestTime()));
  }
  if (session_.clock().Running()) {
    // Starting an active timer begins its second anew, so frequent changes would keep putting off
    // the tick.
    if (!clockTimer_.isActive()) clockTimer_.start();
  } else {
    clockTimer_.stop();
  }
  // A triangle pick only ever lands while the game is being played.
  if (!session_.Allowed(Command::PlaceMark)) trianglePicker_->hide();
  // Null until late in the constructor.
  if (keyboard_) keyboard_->BoardChanged();
  recovery_->Changed();
}

void MainWindow::ShowMessage(const Message& message) { showMessage(MessageText(message)); }

void MainWindow::ShowWrongCell(std::int16_t row, std::int16_t col, const Message& message) {
  ShowWrongCell(row, col, MessageText(message));
}

// The flag lasts just as long as showMessage takes, so a replacement for that function must return
// only when the message is done with.
void MainWindow::ShowWrongCell(std::int16_t row, std::int16_t col, const QString& text) {
  const Board& board = session_.board();
  // Rows and columns count from 1: with 10 rows, 0 and 11 throw before anything is flagged.
  if (row < 1 || row > board.rows() || col < 1 || col > board.cols()) throw RangeError();
  boardArea_->FlagCell(CellPosition{row, col});
  showMessage(text);
  boardArea_->FlagCell(std::nullopt);
}

bool MainWindow::Confirm(const Message& question) { return confirm(MessageText(question)); }

double MainWindow::Now() { return now(); }

std::string MainWindow::ShortDate() {
  // The format follows the system's settings, whatever language the window speaks.
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

// ---------------------------------------------------------------------------
// Commands

void MainWindow::PanelChosen(int index) {
  commands_->ShowPanelFor(index);
  solverTools_->ShowFor(index);
  ClearHighlights();
  trianglePicker_->hide();
  // Told last, so a change it reports finds the new panel already showing.
  session_.ChoosePanel(index);
}

bool MainWindow::MayReplacePuzzle() { return MayReplacePuzzle(tr(kOpenQuestion)); }

bool MainWindow::MayReplacePuzzle(const QString& question) {
  return !session_.modified() || confirm(question);
}

void MainWindow::OpenFile(FileKind kind) {
  // Asked before the dialog opens, so a refusal spares the user choosing a file.
  if (!MayReplacePuzzle()) return;
  const QString path = openDialog();
  if (path.isEmpty()) return;
  OpenPath(path, kind);
}

void MainWindow::OpenPath(const QString& path, FileKind kind) {
  const std::string file = path.toStdString();
  // A share link opens as a file does (tembarilox LINK); its puzzle is in no file.
  const bool linked = IsLink(file) && !FileExists(file);
  // Read before anything is cleared: if this throws, the highlights and the pickers stay too.
  const std::string text = solver::ReadPuzzleOrLink(file);
  session_.LoadRecords();
  // Moves that can't be loaded don't stop the rest; each comes back as a note, and they are shown
  // together below.
  const std::vector<Message> notes = session_.LoadText(text, kind == FileKind::Game);
  ClearHighlights();
  cluePicker_->hide();
  trianglePicker_->hide();
  if (!notes.empty()) {
    QString message = tr("読み込めなかった手があります:\n");
    for (const Message& note : notes) {
      message += MessageText(note) + QLatin1Char('\n');
    }
    showMessage(message);
  }
  if (linked) {
    session_.SetPuzzleName(LinkedPuzzleName(session_.board().ToPuzzle()));
    return;
  }
  recovery_->SetFile(file);
  session_.SetPuzzleName(file);
}

void MainWindow::SaveFile(FileKind kind) {
  const bool game = kind == FileKind::Game;
  // For a puzzle named "abc" a game is offered as "abc_", so the two don't share a suggested name.
  const QString preset = QString::fromStdString(session_.puzzleName() + (game ? "_" : ""));
  const QString path = saveDialog(preset);
  if (path.isEmpty()) return;
  const std::string file = path.toStdString();
  session_.Save(file, game);
  // Reached only if Save didn't throw, so a failed save changes neither the recovery copy's file
  // nor the name. A saved game leaves the puzzle's name alone; otherwise the next game would be
  // offered as "abc__".
  recovery_->SetFile(file);
  if (!game) session_.SetPuzzleName(file);
}

void MainWindow::NewClicked() {
  // Only offers the sizes, with none marked; the board stays until SizeChosen runs.
  commands_->sizeChooser()->SetItemIndex(-1);
  commands_->sizeChooser()->show();
}

void MainWindow::SizeChosen(int index) {
  const BoardSize& size = SizeAt(index);
  // A new board throws the current one away: ask first when it has unsaved changes.
  if (!MayReplacePuzzle()) {
    // The chooser stays open with nothing marked, ready for another choice.
    commands_->sizeChooser()->SetItemIndex(-1);
    return;
  }
  // Neither picker may act on a cell of the board that is being replaced.
  trianglePicker_->hide();
  cluePicker_->hide();
  ClearHighlights();
  session_.NewBoard(size.rows, size.cols);
  session_.SetPuzzleName(NewPuzzleName(size));
  // Filters count from 1 and sizes from 0: the first size, index 0, preselects filter 1.
  saveFilterIndex_ = index + 1;
  commands_->sizeChooser()->hide();
}

// The keyboard hears of every click, even when neither marks nor clues are allowed. The session's
// state then decides which picker opens, and the board changes only when something is picked.
void MainWindow::CellClicked(CellPosition cell, Qt::MouseButton button) {
  keyboard_->CellClicked(cell);
  const CellMapping mapping = boardArea_->Mapping();
  if (session_.Allowed(Command::PlaceMark)) {
    // Only white cells take marks; a click on a pillar does nothing while playing.
    if (session_.board().At(cell.row, cell.col).kind != kWhite) return;
    // Any button but the left one sets a dot at once, the middle one too. It goes through
    // ApplyMove, not the PlayerMove used for picks, so the board isn't judged.
    if (button != Qt::LeftButton) {
      ClearHighlights();
      session_.ApplyMove(cell.row, cell.col, Mark::Dot);
      return;
    }
    trianglePicker_->OpenAt(
        boardArea_->PickerPlace(trianglePicker_->size(), mapping.PickerAnchor(cell.row, cell.col)),
        cell);
  } else if (session_.Allowed(Command::SetClue)) {
    // Only one picker is open at a time, so a triangle pick never lands on the cell
    // the clue picker is editing.
    trianglePicker_->hide();
    cluePicker_->OpenAt(
        boardArea_->PickerPlace(cluePicker_->size(), mapping.PickerAnchor(cell.row, cell.col)),
        cell);
  }
}

void MainWindow::TrianglePicked(CellPosition cell, std::uint8_t mark) {
  ClearHighlights();
  session_.PlayerMove(cell.row, cell.col, ToMark(mark));
}

void MainWindow::TriangleCancelled() {
  ClearHighlights();
  session_.CheckSolution();
}

// Does what CluePicked does to the cell, but leaves the picker and the mouse pointer alone. The
// item is narrowed to eight bits, so it must lie in 0 to 255.
void MainWindow::ClueKeyed(CellPosition cell, int item) {
  ClearHighlights();
  session_.SetClue(cell.row, cell.col, static_cast<std::uint8_t>(item));
}

void MainWindow::ClockTick() { session_.Tick(); }

void MainWindow::CluePicked(CellPosition cell, int item) {
  ClearHighlights();
  session_.SetClue(cell.row, cell.col, static_cast<std::uint8_t>(item));
  cluePicker_->hide();
  // The mouse pointer jumps to the next cell, so a click without moving the mouse lands there.
  const PixelPoint p = boardArea_->Mapping().NextCellPoint(cell.row, cell.col);
  // setPos takes screen coordinates: ToWidget turns the board's point into one on the surface, and
  // mapToGlobal turns that into one on the screen.
  QCursor::setPos(boardArea_->surfaceControl()->mapToGlobal(boardArea_->ToWidget(p)));
}

}  // namespace tmb
