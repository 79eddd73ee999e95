/*
 * Builds three small panels of command buttons and shows those that suit the chosen mode. The
 * buttons are made from the shared command actions and kept in an array indexed by Command, where
 * a command without a button here stays null. The panels sit in one column, and ShowFor switches
 * them, with the paper tools shared by both modes.
 */
#include "window/SolverTools.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "window/Actions.h"
#include "window/Style.h"

namespace tmb {

SolverTools::SolverTools(QWidget* parent, const CommandActions& actions) : QWidget(parent) {
  setObjectName(QStringLiteral("SolverTools"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  const QFont font = Face(kProportionalFace, 13, true);
  // Makes one button and files it under its command. The places fit a grid: two buttons of 62 at 4
  // and 68, or one of 126, all ending at 130.
  auto button = [&](QFrame* panel, Command which, int left, int top, int width) {
    QPushButton* b = ActionButton(panel, actions.action(which), left, top, width, 28);
    b->setFont(font);
    b->setFocusPolicy(Qt::ClickFocus);
    buttons_.at(static_cast<std::size_t>(which)) = b;
  };

  editTools_ = Panel(this, kInactiveCaption);
  editTools_->setObjectName(QStringLiteral("EditTools"));
  editTools_->setFixedHeight(38);
  button(editTools_, Command::CheckPuzzle, 4, 5, 62);
  button(editTools_, Command::Generate, 68, 5, 62);

  playTools_ = Panel(this, kInactiveCaption);
  playTools_->setObjectName(QStringLiteral("PlayTools"));
  // Two rows of 28 starting at 5 and 37, plus 5 below, make 70; the panels with one row need 5 +
  // 28 + 5 = 38.
  playTools_->setFixedHeight(70);
  button(playTools_, Command::Redo, 4, 5, 62);
  button(playTools_, Command::Hint, 68, 5, 62);
  button(playTools_, Command::ShowSolution, 4, 37, 126);

  // Print and Export under either panel's tools: the puzzle being edited or played.
  paperTools_ = Panel(this, kInactiveCaption);
  paperTools_->setObjectName(QStringLiteral("PaperTools"));
  paperTools_->setFixedHeight(38);
  button(paperTools_, Command::Print, 4, 5, 62);
  button(paperTools_, Command::Export, 68, 5, 62);

  column->addWidget(editTools_);
  column->addWidget(playTools_);
  column->addWidget(paperTools_);
  // No mode is chosen yet, so the panels start hidden.
  ShowFor(-1);
}

void SolverTools::ShowFor(int item) {
  editTools_->setVisible(item == 0);
  playTools_->setVisible(item == 1);
  paperTools_->setVisible(item == 0 || item == 1);
}

}  // namespace tmb
