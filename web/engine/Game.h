#pragma once

#include <string>
#include <vector>

#include "play/Host.h"
#include "play/Session.h"

namespace tmb::web {

// The page's game: a session with a host that notes, during each call, what the
// session asked of it (cells to draw, messages, questions), so the call's answer can
// carry it back to the page. Every method returns the answer as JSON text.
class Game : private Host {
 public:
  Game();

  std::string Load(const std::string& text, const std::string& name);
  std::string LoadSample();
  std::string Start(bool confirmed);
  std::string Pause();
  std::string Resume();
  std::string Tick();
  std::string Place(int row, int col, int mark);
  std::string Undo();
  std::string Redo();
  std::string Check();
  std::string GiveHint(int timeoutMs);
  std::string ShowSolution(int timeoutMs);
  std::string ChoosePanel(int index);
  std::string SetClue(int row, int col, int value);
  std::string NewBoard(int rows, int cols);
  std::string MarkSaved();
  std::string MarkUnsaved();
  std::string SetRecordsText(const std::string& text, bool present);
  std::string RecordsText() const;

  std::string State() const;
  std::string BoardCells() const;
  std::string CellAt(int row, int col) const;
  std::string PuzzleText() const { return session_.PuzzleText(false); }
  std::string GameText() const { return session_.PuzzleText(true); }

 private:
  // Host
  void RedrawBoard() override { redraw_ = true; }
  void DrawCell(std::int16_t row, std::int16_t col) override;
  void ShowMessage(const Message& message) override;
  void ShowWrongCell(std::int16_t row, std::int16_t col, const Message& message) override;
  bool Confirm(const Message& question) override;
  double Now() override;
  std::string ShortDate() override;

  // Forgets what the previous call noted.
  void Begin();
  // What the call changed, with the state after it, as the members of an Update
  // (without the braces, so callers can add their own).
  std::string UpdateMembers() const;
  std::string Update() const { return "{" + UpdateMembers() + "}"; }

  Session session_;
  bool redraw_ = false;
  std::vector<std::pair<int, int>> changed_;
  std::vector<bool> changedMark_;  // per stored cell, whether it is in changed_
  std::vector<std::string> events_;
  bool confirmAnswer_ = false;
};

}  // namespace tmb::web
