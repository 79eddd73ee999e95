#include "window/CommandColumn.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "window/Style.h"

namespace tmb {

CommandColumn::CommandColumn(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("CommandColumn"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetBackground(this, kButtonFace);
  setFont(Face(kFixedFace, 16, true));
  SetTextColour(this, Qt::black);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  modeChooser_ = new RadioGroup(QString(), {tr("問題編集"), tr("パズル実行")}, 1, this);
  modeChooser_->setFixedHeight(65);

  editPanel_ = tmb::Panel(this, kInactiveCaption);
  editPanel_->setFixedHeight(143);
  PanelLabel(editPanel_, tr("問題編集"))->setGeometry(0, 0, 134, 27);
  buttons_[kButtonOpen] = Button(editPanel_, tr("開く"), 8, 26, 120, 29, 1);
  buttons_[kButtonNew] = Button(editPanel_, tr("新規"), 8, 60, 120, 29, 0);
  buttons_[kButtonSave] = Button(editPanel_, tr("保存"), 8, 94, 120, 29, 1);
  editPanel_->hide();

  sizeChooser_ = new RadioGroup(
      tr("サイズ"), {tr("小　　10×10"), tr("中　　17×17"), tr("大　　31×45"), tr("特大　50×64")}, 1,
      this);
  sizeChooser_->setFixedHeight(129);
  sizeChooser_->setFont(Face(kFixedFace, 16, false));
  sizeChooser_->hide();

  playPanel_ = tmb::Panel(this, kInactiveCaption);
  playPanel_->setFixedHeight(328);
  PanelLabel(playPanel_, tr("パズル実行"))->setGeometry(0, 0, 134, 27);
  buttons_[kButtonOpenAll] = Button(playPanel_, tr("開く"), 8, 31, 120, 28, 2);
  buttons_[kButtonStart] = Button(playPanel_, tr("開始"), 8, 64, 120, 28, 0);
  buttons_[kButtonContinue] = Button(playPanel_, tr("続行"), 8, 98, 120, 28, 0);
  buttons_[kButtonUndo] = Button(playPanel_, tr("一手戻る"), 8, 131, 120, 28, 0);
  moveCounter_ = new QLabel(tr("0000手"), playPanel_);
  moveCounter_->setGeometry(4, 161, 120, 28);
  moveCounter_->setAlignment(Qt::AlignCenter);
  moveCounter_->setFont(Face(kFixedFace, 16, true));
  SetTextColour(moveCounter_, Qt::blue);
  buttons_[kButtonPause] = Button(playPanel_, tr("中断"), 8, 197, 120, 28, 0);
  buttons_[kButtonSaveAll] = Button(playPanel_, tr("保存"), 8, 230, 120, 28, 2);
  clock_ = new QLabel(tr("  00分00秒"), playPanel_);
  clock_->setGeometry(7, 265, 120, 28);
  clock_->setAlignment(Qt::AlignCenter);
  clock_->setFont(Face(kFixedFace, 16, true));
  SetTextColour(clock_, Qt::red);
  playPanel_->hide();

  closePanel_ = tmb::Panel(this, kButtonFace, false);
  closePanel_->setFixedHeight(80);
  rulesButton_ = Button(closePanel_, tr("説明表示"), 19, 7, 96, 30, 0);
  closeButton_ = Button(closePanel_, tr("終了 (&X)"), 20, 41, 96, 30, 0);
  closeButton_->setFocusPolicy(Qt::ClickFocus);

  column->addWidget(modeChooser_);
  column->addWidget(editPanel_);
  column->addWidget(sizeChooser_);
  column->addWidget(playPanel_);
  column->addStretch(1);
  column->addWidget(closePanel_);

  // Buttons start disabled and out of the tab order.
  for (QPushButton* b : buttons_) {
    b->setEnabled(false);
    b->setFocusPolicy(Qt::ClickFocus);
  }
}

void CommandColumn::EnableButtons(std::uint16_t mask) {
  for (int i = 0; i < kButtonCount; ++i) {
    buttons_[static_cast<std::size_t>(i)]->setEnabled((mask >> i) & 1);
  }
}

void CommandColumn::ShowPanelFor(int item) {
  editPanel_->setVisible(item == 0);
  playPanel_->setVisible(item == 1);
}

}  // namespace tmb
