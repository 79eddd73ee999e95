#include "window/SolverTools.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "window/Style.h"

namespace tmb {

SolverTools::SolverTools(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SolverTools"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  const QFont font = Face(kProportionalFace, 13, true);
  auto button = [&](QFrame* panel, Command which, const char* text, const char* tip, int left,
                    int top, int width) {
    QPushButton* b = Button(panel, tr(text), left, top, width, 28, 0);
    b->setFont(font);
    b->setToolTip(tr(tip));
    b->setFocusPolicy(Qt::ClickFocus);
    b->setEnabled(false);
    buttons_[which] = b;
  };

  editTools_ = Panel(this, kInactiveCaption);
  editTools_->setObjectName(QStringLiteral("EditTools"));
  editTools_->setFixedHeight(38);
  button(editTools_, kCheckPuzzle, QT_TR_NOOP("問題検査"),
         QT_TR_NOOP("解がひとつだけか調べます (Ctrl+K)"), 4, 5, 62);
  button(editTools_, kGenerate, QT_TR_NOOP("自動作成"),
         QT_TR_NOOP("新しい問題を自動で作ります (Ctrl+G)"), 68, 5, 62);

  playTools_ = Panel(this, kInactiveCaption);
  playTools_->setObjectName(QStringLiteral("PlayTools"));
  playTools_->setFixedHeight(70);
  button(playTools_, kRedo, QT_TR_NOOP("やり直す"),
         QT_TR_NOOP("戻した手をやり直します (Ctrl+Y, Ctrl+Shift+Z)"), 4, 5, 62);
  button(playTools_, kHint, QT_TR_NOOP("ヒント"),
         QT_TR_NOOP("次の一手を教えます．記録は残りません (Ctrl+H)"), 68, 5, 62);
  button(playTools_, kShowSolution, QT_TR_NOOP("解答表示"),
         QT_TR_NOOP("解答を盤に並べます．記録は残りません"), 4, 37, 126);

  column->addWidget(editTools_);
  column->addWidget(playTools_);
  ShowFor(-1);
}

void SolverTools::ShowFor(int item) {
  editTools_->setVisible(item == 0);
  playTools_->setVisible(item == 1);
}

}  // namespace tmb
