/*
 * Builds the command column: the constructor creates the choosers and panels, then stacks them in
 * a layout. The panels place their own children at fixed coordinates, sized for a column 134
 * pixels wide. The edit panel, size chooser and play panel start hidden, and ShowPanelFor later
 * switches between the two panels.
 */
#include "window/CommandColumn.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "window/Actions.h"
#include "window/BoardSizes.h"
#include "window/Style.h"

namespace tmb {

CommandColumn::CommandColumn(QWidget* parent, const CommandActions& actions) : QFrame(parent) {
  setObjectName(QStringLiteral("CommandColumn"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetBackground(this, kButtonFace);
  // Child widgets inherit this font where they set none of their own, as the size chooser does
  // below.
  setFont(Face(kFixedFace, 16, true));
  SetTextColour(this, Qt::black);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  modeChooser_ = new RadioGroup(QString(), {tr("問題編集"), tr("パズル実行")}, 1, this);
  modeChooser_->setFixedHeight(65);
  AddEditPanel(actions);
  sizeChooser_ = new RadioGroup(tr("サイズ"), SizeCaptions(), 1, this);
  sizeChooser_->setFixedHeight(129);
  sizeChooser_->setFont(Face(kFixedFace, 16, false));
  sizeChooser_->hide();
  AddPlayPanel(actions);
  AddClosePanel();

  // The pointers added here are set by the Add...Panel calls above, so those must run first.
  // Hidden widgets take no room in the layout.
  column->addWidget(modeChooser_);
  column->addWidget(editPanel_);
  column->addWidget(sizeChooser_);
  column->addWidget(playPanel_);
  // The stretch takes up the spare height, which keeps the close panel at the bottom whichever
  // panel is shown.
  column->addStretch(1);
  column->addWidget(closePanel_);
}

// Files the button under its command's value, where button() looks it up. A command after OpenGame
// has no slot, and at() throws.
void CommandColumn::AddButton(QFrame* panel, const CommandActions& actions, Command command,
                              int top, int height) {
  QPushButton* button = ActionButton(panel, actions.action(command), 8, top, 120, height);
  // Out of the tab order, like every command button.
  button->setFocusPolicy(Qt::ClickFocus);
  buttons_.at(static_cast<std::size_t>(command)) = button;
}

void CommandColumn::AddEditPanel(const CommandActions& actions) {
  // The tmb:: is needed: inside a QFrame subclass, plain Panel would name the frame shape
  // QFrame::Panel.
  editPanel_ = tmb::Panel(this, kInactiveCaption);
  editPanel_->setFixedHeight(143);
  PanelLabel(editPanel_, tr("問題編集"))->setGeometry(0, 0, 134, 27);
  AddButton(editPanel_, actions, Command::OpenPuzzle, 26, 29);
  AddButton(editPanel_, actions, Command::NewPuzzle, 60, 29);
  AddButton(editPanel_, actions, Command::SavePuzzle, 94, 29);
  editPanel_->hide();
}

void CommandColumn::AddPlayPanel(const CommandActions& actions) {
  playPanel_ = tmb::Panel(this, kInactiveCaption);
  playPanel_->setFixedHeight(328);
  PanelLabel(playPanel_, tr("パズル実行"))->setGeometry(0, 0, 134, 27);
  AddButton(playPanel_, actions, Command::OpenGame, 31, 28);
  AddButton(playPanel_, actions, Command::Start, 64, 28);
  AddButton(playPanel_, actions, Command::Continue, 98, 28);
  AddButton(playPanel_, actions, Command::Undo, 131, 28);
  moveCounter_ = new QLabel(tr("0000手"), playPanel_);
  moveCounter_->setGeometry(4, 161, 120, 28);
  moveCounter_->setAlignment(Qt::AlignCenter);
  moveCounter_->setFont(Face(kFixedFace, 16, true));
  SetTextColour(moveCounter_, Qt::blue);
  AddButton(playPanel_, actions, Command::Pause, 197, 28);
  AddButton(playPanel_, actions, Command::SaveGame, 230, 28);
  clock_ = new QLabel(tr("  00分00秒"), playPanel_);
  clock_->setGeometry(7, 265, 120, 28);
  clock_->setAlignment(Qt::AlignCenter);
  clock_->setFont(Face(kFixedFace, 16, true));
  SetTextColour(clock_, Qt::red);
  playPanel_->hide();
}

void CommandColumn::AddClosePanel() {
  closePanel_ = tmb::Panel(this, kButtonFace, false);
  closePanel_->setFixedHeight(80);
  rulesButton_ = Button(closePanel_, tr("説明表示"), 19, 7, 96, 30);
  closeButton_ = Button(closePanel_, tr("終了 (&X)"), 20, 41, 96, 30);
  closeButton_->setFocusPolicy(Qt::ClickFocus);
}

// Any item other than 0 or 1 hides both panels. The size chooser is not touched, so its visibility
// has to be handled separately.
void CommandColumn::ShowPanelFor(int item) {
  editPanel_->setVisible(item == 0);
  playPanel_->setVisible(item == 1);
}

}  // namespace tmb
