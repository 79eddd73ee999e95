#pragma once

#include <QKeyEvent>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "play/Session.h"
#include "window/Actions.h"
#include "window/AuthorPanel.h"
#include "window/BackgroundTask.h"
#include "window/BoardArea.h"
#include "window/CluePicker.h"
#include "window/CommandColumn.h"
#include "window/ExportDialog.h"
#include "window/GenerateDialog.h"
#include "window/KeyboardInput.h"
#include "window/Recovery.h"
#include "window/RulesPanel.h"
#include "window/SideNotes.h"
#include "window/SolverTools.h"
#include "window/TrianglePicker.h"

class QPrinter;
class QScrollArea;

namespace tmb {

// What Open and Save read and write: a puzzle (the editing panel's), or a game with
// its moves and time (the playing panel's; Open takes a puzzle too).
enum class FileKind { Puzzle, Game };

// The program's one window. It holds the session and wires the parts: the board
// area on the left with the pickers and the rules text over it, the command column on
// the right. Whatever the session reports changed, the window reads back and shows.
class MainWindow : public QWidget, public Host {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Dialogs and message boxes go through these, so tests can answer them.
  std::function<void(const QString&)> showMessage;  // OK box
  std::function<bool(const QString&)> confirm;      // warning, Yes / Cancel
  std::function<QString()> openDialog;              // chosen path, empty if cancelled
  std::function<QString(const QString& preset)> saveDialog;
  // Local date and time as days with a fraction (the system clock unless replaced).
  std::function<double()> now;
  // The dialog of 自動作成; none when cancelled.
  std::function<std::optional<GenerateRequest>(const GenerateRequest& preset)> generateDialog;
  // The dialogs of 書き出し and 印刷 (none when cancelled); the printer's own dialog
  // (false when cancelled) and the print preview, which calls paint for every redraw.
  std::function<std::optional<ExportRequest>(const ExportRequest& preset)> exportDialog;
  std::function<std::optional<PrintRequest>(print::Content preset)> printDialog;
  std::function<bool(QPrinter&)> printerDialog;
  std::function<void(QPrinter&, const std::function<void(QPrinter&)>& paint)> previewDialog;

  const Session& session() const { return session_; }
  BoardArea* boardArea() const { return boardArea_; }
  CommandColumn* commands() const { return commands_; }
  // The command column's frame: it scrolls when the window is lower than the column.
  QScrollArea* commandScroller() const { return commandScroller_; }
  CommandActions* actions() const { return actions_; }
  TrianglePicker* trianglePicker() const { return trianglePicker_; }
  CluePicker* cluePicker() const { return cluePicker_; }
  RulesPanel* rulesPanel() const { return rulesPanel_; }
  SolverTools* solverTools() const { return solverTools_; }
  KeyboardInput* keyboard() const { return keyboard_; }
  AuthorPanel* authorPanel() const { return authorPanel_; }
  SideNotes* sideNotes() const { return sideNotes_; }
  // The wrong mark a hint flagged, flagged until the next move; none when none is.
  std::optional<CellPosition> flaggedMark() const { return flaggedMark_; }
  BackgroundTask& task() { return *task_; }
  QTimer& clockTimer() { return clockTimer_; }
  int saveFilterIndex() const { return saveFilterIndex_; }

  // --- Host.
  void DrawCell(std::int16_t row, std::int16_t col) override;
  void RedrawBoard() override;
  void DrawGrid() override;
  void FitBoard() override;
  void StateChanged() override;
  void ShowMessage(const Message& message) override;
  // The message with the cell flagged red while it is up.
  void ShowWrongCell(std::int16_t row, std::int16_t col, const Message& message) override;
  void ShowWrongCell(std::int16_t row, std::int16_t col, const QString& text);
  // On the status line.
  void ShowNote(const Message& message) override;
  bool Confirm(const Message& question) override;
  double Now() override;
  std::string ShortDate() override;

  // --- Commands. Each runs only when the session allows it, through its action.
  void OpenFile(FileKind kind);
  // Loads the file as OpenFile does once it is chosen (tembarilox FILE); raises the
  // same errors, and leaves the board as it was when the file can't be loaded.
  void OpenPath(const QString& path, FileKind kind);
  void SaveFile(FileKind kind);
  void NewClicked();
  void SizeChosen(int index);
  void PanelChosen(int index);
  void CellClicked(CellPosition cell, Qt::MouseButton button);
  void TrianglePicked(CellPosition cell, std::uint8_t mark);
  // The triangle picker was cancelled: no move, but the board is judged as after one.
  void TriangleCancelled();
  void CluePicked(CellPosition cell, int item);
  // A clue key on the cursor's cell: the cell changes as by the clue picker.
  void ClueKeyed(CellPosition cell, int item);
  // One tick of the clock timer.
  void ClockTick();

  // --- The solver's commands; their work runs off the window's thread.
  // Editing: does the puzzle have one solution, several (their differences are
  // framed), none (a smallest set of clues already allowing none is framed, when one
  // is found quickly) or is it not decided in time.
  void CheckPuzzle();
  // Playing, the clock running: the first wrong mark, or a cell every solution shares.
  void GiveHint();
  // Playing, the clock running: the solution put on the board, after a question.
  void ShowSolution();
  // Editing: a new puzzle from the generator, asked for in the dialog.
  void GeneratePuzzle();
  void GeneratePuzzle(int rows, int cols, const GenerateRequest& request);
  void Redo();
  // --- The author's assistant (AuthorCommands.cpp). Editing: the clue the status
  // proposes put on the board; the spare clues taken away, off the window's thread.
  void TakeSuggestion();
  void RemoveSpareClues();

  // --- Paper (window/PrintCommands.cpp): the puzzle on the board, or its answer when
  // the puzzle has exactly one, printed or written to a PDF, SVG or PNG file.
  void PrintPuzzle();
  void ExportPuzzle();
  // --- The recovery copy (window/Recovery.cpp).
  RecoveryKeeper& recovery() { return *recovery_; }
  // At start-up: offers each copy left by a window whose process ended, until one is
  // taken up.
  void OfferRecovery();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Wire();
  // The board area and the command column side by side, the column scrolling when the
  // window is too low for it.
  void PlaceColumns();
  // Each command's action runs its command.
  void WireCommands();
  // The board is about to be replaced: true when nothing unsaved is lost, or the user
  // says to go on.
  bool MayReplacePuzzle();
  bool MayReplacePuzzle(const QString& question);
  // The board and its marks as they stand, to tell whether work done meanwhile still
  // applies to it.
  std::string BoardKey() const;
  // Starts solver work on the board as it stands; its result is dropped if the board
  // changed meanwhile.
  // The command's boxes, the busy box and the result's, carry its name as their title.
  void StartWork(Command command, const QString& label, BackgroundTask::Work work);
  // The frames of a hint or a check, and the flag of a hint's wrong mark, go.
  void ClearHighlights();
  // Whether the command may run; if not, says why on the status line (the solver's
  // commands), and stays quiet while the solver works.
  bool MayRun(Command command);

  // --- Answers the user can act on (Answers.cpp).
  // Says on the status line why the command can't run now.
  void ExplainRefusal(Command command);
  // Why the command can't run now, in a sentence; empty when it can.
  QString RefusalText(Command command) const;
  // A key of a command that can't run now: says why on the status line; true when the
  // key was one.
  bool ExplainRefusedKey(const QKeyEvent& key);
  // Flags the hint's wrong mark red and brings it into view, until the next move.
  void FlagWrongMark(CellPosition cell);
  // Drops the hint's flag once a move was made since.
  void FollowMoves();
  // The short title of the command's boxes.
  QString BoxTitle(Command command) const;
  // While one lives, the window's boxes carry the title.
  class TitledBoxes {
   public:
    TitledBoxes(MainWindow& window, const QString& title);
    ~TitledBoxes();
    TitledBoxes(const TitledBoxes&) = delete;
    TitledBoxes& operator=(const TitledBoxes&) = delete;

   private:
    MainWindow& window_;
    QString before_;
  };
  void ShowRules(bool on);
  // Print and Export: the default dialogs.
  void SetUpPaper();
  // The board's puzzle for paper, with the answer when content asks for it: solved off
  // the window's thread, and when the puzzle has none or several answers, said so
  // with the puzzle alone offered instead. then runs on the worker with the sheet and
  // the content that is put on paper.
  using PaperJob = std::function<BackgroundTask::Finish(const print::Sheet&, print::Content)>;
  void WithSheet(Command command, const QString& label, print::Content content, PaperJob then);
  void PrintSheet(const print::Sheet& sheet, print::Content content, bool preview);
  // Puts a recovery copy on the board, on its panel.
  void TakeUp(const RecoveryCopy& copy);

  Session session_;
  BoardArea* boardArea_ = nullptr;
  TrianglePicker* trianglePicker_ = nullptr;
  CluePicker* cluePicker_ = nullptr;
  RulesPanel* rulesPanel_ = nullptr;
  CommandActions* actions_ = nullptr;
  CommandColumn* commands_ = nullptr;
  QScrollArea* commandScroller_ = nullptr;
  SolverTools* solverTools_ = nullptr;
  KeyboardInput* keyboard_ = nullptr;
  AuthorPanel* authorPanel_ = nullptr;
  SideNotes* sideNotes_ = nullptr;
  // A hint's wrong mark and the move count when it was flagged.
  std::optional<CellPosition> flaggedMark_;
  int flaggedAtMove_ = 0;
  // The title of the window's boxes.
  QString boxTitle_;
  BackgroundTask* task_ = nullptr;
  RecoveryKeeper* recovery_ = nullptr;
  GenerateRequest lastRequest_;
  QTimer clockTimer_;
  // The save dialog's preselected filter entry, 1..5.
  int saveFilterIndex_ = 1;
  ExportRequest lastExport_;
  print::Content lastPrintContent_ = print::Content::Puzzle;
};

}  // namespace tmb
