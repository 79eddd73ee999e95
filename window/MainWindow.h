#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "play/Session.h"
#include "window/BoardArea.h"
#include "window/CluePicker.h"
#include "window/CommandColumn.h"
#include "window/RulesPanel.h"
#include "window/TrianglePicker.h"

namespace tmb {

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

  const Session& session() const { return session_; }
  BoardArea* boardArea() const { return boardArea_; }
  CommandColumn* commands() const { return commands_; }
  TrianglePicker* trianglePicker() const { return trianglePicker_; }
  CluePicker* cluePicker() const { return cluePicker_; }
  RulesPanel* rulesPanel() const { return rulesPanel_; }
  QTimer& clockTimer() { return clockTimer_; }
  int saveFilterIndex() const { return saveFilterIndex_; }

  // --- Host.
  void DrawCell(std::int16_t row, std::int16_t col) override;
  void RedrawBoard() override;
  void DrawGrid() override;
  void FitBoard() override;
  void StateChanged() override;
  void ShowMessage(const std::string& text) override;
  bool Confirm(const std::string& text) override;
  double Now() override;
  std::string ShortDate() override;

  // --- Commands (tag 1: the editing panel's, tag 2: the playing panel's).
  void OpenFile(int tag);
  void SaveFile(int tag);
  void NewClicked();
  void SizeChosen(int index);
  void PanelChosen(int index);
  void CellClicked(CellPosition cell, Qt::MouseButton button);
  void TrianglePicked(CellPosition cell, std::uint8_t mark);
  void CluePicked(CellPosition cell, int item);
  // One tick of the clock timer.
  void ClockTick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Wire();
  void ShowRules(bool on);

  Session session_;
  BoardArea* boardArea_ = nullptr;
  TrianglePicker* trianglePicker_ = nullptr;
  CluePicker* cluePicker_ = nullptr;
  RulesPanel* rulesPanel_ = nullptr;
  CommandColumn* commands_ = nullptr;
  QTimer clockTimer_;
  // The save dialog's preselected filter entry, 1..5.
  int saveFilterIndex_ = 1;
};

}  // namespace tmb
