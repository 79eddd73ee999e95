/*
 * Checks the puzzle being edited in the background and shows the result as text lines in a panel
 * and as frames over the board. Follow compares the board with checked_, the puzzle last sent to
 * the check, and on a difference discards the old answer and starts a new check. Answers reach
 * Show from the check or through Adopt; Show drops those for another puzzle, then fills the lines,
 * the frames and the buttons' enabled state from answer_. TakeSuggestion only changes the session,
 * so Follow has to run afterwards for the panel to catch up.
 */
#include "window/AuthorPanel.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "play/Session.h"
#include "window/Actions.h"
#include "window/BoardArea.h"
#include "window/CommandColumn.h"
#include "window/Style.h"

namespace tmb {

// ---------------------------------------------------------------------------
// The frame layer

FrameLayer::FrameLayer(BoardArea* area) : QWidget(area->surfaceControl()), area_(area) {
  setObjectName(QStringLiteral("AuthorFrames"));
  // The layer covers the whole board surface, so without this it would swallow the clicks meant
  // for the cells.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(parentWidget()->rect());
  // No layout manages the layer, so it watches its parent's resizes to keep covering it.
  parentWidget()->installEventFilter(this);
  // A child added to a parent that is already visible stays hidden until it is shown.
  show();
}

void FrameLayer::SetFrames(solver::CellList spare, std::optional<std::pair<int, int>> proposal) {
  if (spare == spare_ && proposal == proposal_) return;
  spare_ = std::move(spare);
  proposal_ = proposal;
  update();
}

bool FrameLayer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  return QWidget::eventFilter(watched, event);
}

void FrameLayer::paintEvent(QPaintEvent* /*event*/) {
  if ((spare_.empty() && !proposal_) || !area_->surface()) return;
  // Read at each paint and not stored, so the frames fit the cells' present place and size.
  const CellMapping mapping = area_->Mapping();
  QPainter painter(this);
  // A frame centred on the cell's outline: half of it lies on the neighbours' edges,
  // none of it near the clue in the middle.
  const auto frame = [&](int row, int col, QRgb colour, int share, Qt::PenStyle line) {
    const PixelRect square = mapping.Square(row, col);
    const int side = square.right - square.left;
    // With a side of 40, a share of 8 gives a 5 pixel line and a share of 5 gives 8. A side of 12
    // with share 8 gives 1, raised to 2; a side of 100 with share 5 gives 20, cut to 8.
    const int width = std::clamp(side / share, 2, 8);
    const QRect cell(square.left, square.top, side, square.bottom - square.top);
    if (!cell.intersects(rect())) return;
    QPen pen{QColor::fromRgb(colour)};
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setStyle(line);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell);
  };
  for (const auto& [row, col] : spare_) frame(row, col, kSpareColour, 8, Qt::SolidLine);
  // Drawn last, so the proposal's dashes lie on top where it shares an edge with a spare clue.
  if (proposal_) frame(proposal_->first, proposal_->second, kProposalColour, 5, Qt::DashLine);
}

// ---------------------------------------------------------------------------
// The panel

namespace {

// The width of the panel's lines: the column's less the panel's frame and margins.
constexpr int kLineWidth = CommandColumn::kWidth - 14;

// A line that wraps to the panel's width: that is all the width it asks for, and the
// height its text then takes.
class WrappedLine : public QLabel {
 public:
  using QLabel::QLabel;
  // Whatever width the layout offers, the line is as wide as it is fixed to be.
  int heightForWidth(int /*offered*/) const override { return QLabel::heightForWidth(kLineWidth); }
  QSize sizeHint() const override { return {kLineWidth, heightForWidth(kLineWidth)}; }
  // A minimum height of 0 lets the layout squeeze the line when the column is short.
  QSize minimumSizeHint() const override { return {kLineWidth, 0}; }
};

QLabel* Line(QWidget* parent, const QColor& colour) {
  auto* label = new WrappedLine(parent);
  label->setFixedWidth(kLineWidth);
  label->setWordWrap(true);
  label->setFont(Face(kProportionalFace, 11, false));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetTextColour(label, colour);
  return label;
}

}  // namespace

AuthorPanel::AuthorPanel(QWidget* parent, const CommandActions& actions, Session& session,
                         BoardArea* area)
    : QFrame(parent), actions_(actions), session_(session), area_(area) {
  setObjectName(QStringLiteral("AuthorPanel"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetBackground(this, kInactiveCaption);
  // It gives way when the column is short, so that no control below it moves.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  setMinimumHeight(0);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 3, 4, 3);
  column->setSpacing(3);
  const auto button = [&](Command which) {
    // The position is provisional, as the layout places the button. The action must already exist,
    // because ActionButton reads it at once.
    QPushButton* b = ActionButton(this, actions.action(which), 0, 0, 124, 26);
    b->setFont(Face(kProportionalFace, 12, true));
    b->setFocusPolicy(Qt::ClickFocus);
    b->setFixedHeight(26);
    return b;
  };
  status_ = Line(this, Qt::black);
  status_->setObjectName(QStringLiteral("AuthorStatus"));
  suggestion_ = Line(this, QColor(96, 0, 176));
  take_ = button(Command::TakeSuggestion);
  spare_ = Line(this, QColor(0, 96, 0));
  remove_ = button(Command::RemoveSpareClues);
  column->addWidget(status_);
  column->addWidget(suggestion_);
  column->addWidget(take_);
  column->addWidget(spare_);
  column->addWidget(remove_);
  suggestion_->hide();
  spare_->hide();

  check_ = new LiveCheck(this);
  // The check may still deliver an answer for an earlier board; Show sorts those out.
  check_->onAnswer = [this](const LiveAnswer& answer) { Show(answer); };
  hide();
}

// Works by comparing contents, so calling it again with an unchanged board starts no new check.
// While held_ is set, edits are left alone and checked_ may lag behind the board.
void AuthorPanel::Follow() {
  const bool editing = session_.phase() == Phase::Editing;
  setVisible(editing);
  if (!editing) {
    if (checked_) {
      check_->Stop();
      // Forgetting the puzzle makes a late answer fail the test in Show, and makes a return to
      // editing check again even if the board is the same.
      checked_.reset();
      answer_.reset();
      ClearFrames();
    }
  } else if (!held_) {
    Puzzle puzzle = session_.board().ToPuzzle();
    if (!checked_ || *checked_ != puzzle) {
      // Set before the check starts, since Show accepts an answer only if it matches checked_. The
      // local puzzle is moved from here and must not be read below.
      checked_ = std::move(puzzle);
      answer_.reset();
      ClearFrames();
      status_->setText(tr("検査中…"));
      suggestion_->hide();
      spare_->hide();
      check_->Check(*checked_);
    }
  }
  RefreshActions();
}

void AuthorPanel::Adopt(const LiveAnswer& answer) {
  if (!checked_ || *checked_ != answer.puzzle) return;
  check_->Stop();
  // Without this Show would take the answer for a repeat of the same status and leave the board's
  // highlights as they were.
  answer_.reset();
  Show(answer);
}

// An undecided answer counts as none. The pointer leads into answer_, so it must not be kept past
// a later call that replaces or resets the answer.
const LiveAnswer* AuthorPanel::AnswerFor(const Puzzle& puzzle) const {
  if (!answer_ || answer_->puzzle != puzzle) return nullptr;
  if (answer_->status.uniqueness == solver::Uniqueness::Undecided) return nullptr;
  return &*answer_;
}

std::optional<std::pair<int, int>> AuthorPanel::Proposal() const {
  if (!answer_ || !answer_->suggestion) return std::nullopt;
  const solver::Suggestion& s = *answer_->suggestion;
  // Suggestions of other kinds still appear as text in Show, but get no frame and leave the take
  // button disabled.
  if (s.kind != solver::Suggestion::Kind::Clue && s.kind != solver::Suggestion::Kind::NewBlack) {
    return std::nullopt;
  }
  return std::pair{s.row, s.col};
}

bool AuthorPanel::TakeSuggestion() {
  // Compared with the board itself, not with checked_, which may lag while held_ is set.
  if (!Proposal() || answer_->puzzle != session_.board().ToPuzzle()) return false;
  // A copy, because the change to the session may lead back to Follow, which resets answer_.
  const solver::Suggestion s = *answer_->suggestion;
  session_.SetClue(static_cast<std::int16_t>(s.row), static_cast<std::int16_t>(s.col), s.clue);
  return true;
}

void AuthorPanel::Show(const LiveAnswer& answer) {
  // Only the answer for the board as it stands is ever shown.
  if (!checked_ || *checked_ != answer.puzzle) return;
  // Must be worked out before answer_ is overwritten on the next line.
  const bool sameStatus = answer_ && answer_->puzzle == answer.puzzle;
  answer_ = answer;
  status_->setText(StatusText(answer.status));
  const std::optional<std::pair<int, int>> proposal = Proposal();
  suggestion_->setText(answer.suggestion ? SuggestionText(*answer.suggestion) : QString());
  suggestion_->setVisible(!suggestion_->text().isEmpty());
  spare_->setText(SpareText(answer));
  spare_->setVisible(!spare_->text().isEmpty());
  // The board's frames once per status; the spare clues come later on the layer.
  if (!sameStatus) area_->SetHighlights(FramesOf(answer.status));
  // Made on first need, as the board's surface may not exist yet when the panel is built.
  if (!layer_ && area_->surfaceControl()) layer_ = new FrameLayer(area_);
  if (layer_) layer_->SetFrames(answer.spare.value_or(solver::CellList{}), proposal);
  framed_ = true;
  RefreshActions();
}

void AuthorPanel::ClearFrames() {
  // Highlights that this panel did not set are left in place.
  if (!framed_) return;
  area_->SetHighlights({});
  if (layer_) layer_->SetFrames({}, std::nullopt);
  framed_ = false;
}

// Narrows what the session allows by what the answer offers. CommandActions::Refresh goes by the
// session alone, so this must run after it or its result is overwritten.
void AuthorPanel::RefreshActions() {
  const bool unique = answer_ && answer_->status.uniqueness == solver::Uniqueness::Unique;
  // A list of spare clues not yet known leaves the command enabled; a known empty one disables it,
  // as does more.
  const bool spare = unique && !answer_->more && !(answer_->spare && answer_->spare->empty());
  actions_.action(Command::TakeSuggestion)
      ->setEnabled(session_.Allowed(Command::TakeSuggestion) && Proposal().has_value());
  actions_.action(Command::RemoveSpareClues)
      ->setEnabled(session_.Allowed(Command::RemoveSpareClues) && spare);
}

}  // namespace tmb
