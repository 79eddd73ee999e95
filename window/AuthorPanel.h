#pragma once

#include <QFrame>
#include <QWidget>
#include <optional>
#include <utility>

#include "board/Puzzle.h"
#include "window/AuthorStatus.h"

class QLabel;
class QPushButton;

namespace tmb {

class BoardArea;
class CommandActions;
class Session;

// Frames of the author's assistant laid over the board, on the grid lines round the
// cells so that they never cover a clue, and apart from the board's own frames inside
// the cells: green round the clues that could be taken away, violet, thicker and
// dashed, round the proposed change, so that it is told from the orange frames of the
// cells where two solutions differ by its colour and by its line. They follow the view
// as it scrolls and zooms.
class FrameLayer : public QWidget {
  Q_OBJECT

 public:
  static constexpr QRgb kSpareColour = 0x00B000;
  static constexpr QRgb kProposalColour = 0x8000FF;

  explicit FrameLayer(BoardArea* area);

  void SetFrames(solver::CellList spare, std::optional<std::pair<int, int>> proposal);
  const solver::CellList& spare() const { return spare_; }
  std::optional<std::pair<int, int>> proposal() const { return proposal_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  BoardArea* area_;
  solver::CellList spare_;
  std::optional<std::pair<int, int>> proposal_;
};

// The author's assistant under the solver's tools, on the editing panel only: a status
// line that follows every change of the puzzle (checked by the live check, off the
// window's thread), the change that makes a puzzle with several solutions unique with
// its button, and the clues a unique puzzle could do without with theirs.
class AuthorPanel : public QFrame {
  Q_OBJECT

 public:
  AuthorPanel(QWidget* parent, const CommandActions& actions, Session& session, BoardArea* area);

  // The session changed: the panel shows on the editing panel only, the puzzle is
  // checked again when it changed, and the panel's commands are enabled when they
  // have something to act on.
  void Follow();
  // An answer found elsewhere (問題検査, with more time) for the puzzle on the board.
  void Adopt(const LiveAnswer& answer);
  // The latest decided answer for the puzzle; none when it is not known yet.
  const LiveAnswer* AnswerFor(const Puzzle& puzzle) const;
  // Puts the proposed clue on the board, as the clue picker would; false when there
  // is none for the board as it stands.
  bool TakeSuggestion();

  // While one lives, clue changes are not checked one by one: the puzzle is checked
  // once when it ends.
  class Hold {
   public:
    explicit Hold(AuthorPanel& panel) : panel_(panel) { panel_.held_ = true; }
    ~Hold() {
      panel_.held_ = false;
      panel_.Follow();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    AuthorPanel& panel_;
  };

  LiveCheck& liveCheck() const { return *check_; }
  FrameLayer* frameLayer() const { return layer_; }
  QLabel* statusLine() const { return status_; }
  QLabel* suggestionLine() const { return suggestion_; }
  QLabel* spareLine() const { return spare_; }
  // The latest answer shown (none while checking).
  const std::optional<LiveAnswer>& answer() const { return answer_; }

 private:
  void Show(const LiveAnswer& answer);
  void ClearFrames();
  void RefreshActions();
  std::optional<std::pair<int, int>> Proposal() const;

  const CommandActions& actions_;
  Session& session_;
  BoardArea* area_;
  LiveCheck* check_ = nullptr;
  FrameLayer* layer_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* suggestion_ = nullptr;
  QLabel* spare_ = nullptr;
  QPushButton* take_ = nullptr;
  QPushButton* remove_ = nullptr;
  // The puzzle last sent to the live check, and the answer shown for it.
  std::optional<Puzzle> checked_;
  std::optional<LiveAnswer> answer_;
  bool framed_ = false;
  bool held_ = false;
};

}  // namespace tmb
