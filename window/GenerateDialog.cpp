/*
 * Collects the settings for generating a puzzle and hands them back as a GenerateRequest. The
 * constructor fills the widgets from a preset, Ask runs the dialog, and Request reads the widgets
 * after acceptance. Size and symmetry depend on each other: FollowSize runs once at the start and
 * again on each click in the size group, so that a quarter turn is offered only for square boards.
 */
#include "window/GenerateDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

#include "solver/Techniques.h"
#include "window/BoardSizes.h"
#include "window/CoreTexts.h"
#include "window/RadioGroup.h"
#include "window/Style.h"

namespace tmb {

GenerateDialog::GenerateDialog(QWidget* parent, const GenerateRequest& preset) : QDialog(parent) {
  setObjectName(QStringLiteral("GenerateDialog"));
  setWindowTitle(tr("自動作成"));
  setFont(Face(kProportionalFace, 14, false));
  auto* layout = new QVBoxLayout(this);
  size_ = new RadioGroup(tr("サイズ"), SizeCaptions(), 1, this);
  size_->setMinimumSize(180, 130);
  size_->SetItemIndex(preset.sizeIndex);
  layout->addWidget(size_);

  auto* form = new QFormLayout();
  seed_ = new QLineEdit(QString::number(preset.seed), this);
  // Nineteen digits at most keep a typed seed in range: 9999999999999999999 is below the 64-bit
  // limit of 18446744073709551615.
  seed_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), seed_));
  seed_->setToolTip(tr("同じサイズと番号からは同じ問題ができます"));
  form->addRow(tr("番号"), seed_);
  difficulty_ = new QComboBox(this);
  // The entry without a preference takes index 0, so the entries of kDifficulties start at 1 and
  // the index itself is the request's difficulty.
  difficulty_->addItem(tr("指定なし"));
  for (const solver::DifficultyInfo& d : solver::kDifficulties) {
    difficulty_->addItem(CoreText(std::string(d.japanese)));
  }
  difficulty_->setToolTip(
      tr("やさしい・ふつう・むずかしいは，推理だけで解けて，その難しさの技が要る問題です"));
  difficulty_->setCurrentIndex(preset.difficulty);
  form->addRow(tr("難しさ"), difficulty_);
  symmetry_ = new QComboBox(this);
  symmetry_->setObjectName(QStringLiteral("Symmetry"));
  // These entries must stay in the order of solver::Symmetry, since the index is cast to and from
  // it.
  symmetry_->addItem(tr("なし"));
  symmetry_->addItem(tr("点対称（半回転）"));
  symmetry_->addItem(tr("90度回転"));
  symmetry_->addItem(tr("左右対称"));
  symmetry_->setToolTip(tr("黒マスの並びの対称です．90度回転は正方形の盤だけで選べます"));
  symmetry_->setCurrentIndex(static_cast<int>(preset.symmetry));
  form->addRow(tr("対称"), symmetry_);
  layout->addLayout(form);
  // Must come after the symmetry list is filled and preset, since it disables an entry and may
  // replace a preset quarter turn.
  FollowSize();
  connect(size_, &RadioGroup::Click, this, [this] { FollowSize(); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("作成"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

GenerateRequest GenerateDialog::Request() const {
  GenerateRequest request;
  // With no size selected the index is negative and 1 is used, as in FollowSize.
  request.sizeIndex = size_->ItemIndex() < 0 ? 1 : size_->ItemIndex();
  bool ok = false;
  const qulonglong seed = seed_->text().toULongLong(&ok);
  // An empty field does not parse as a number and gives seed 1.
  request.seed = ok ? seed : 1;
  request.difficulty = difficulty_->currentIndex();
  request.symmetry = static_cast<solver::Symmetry>(std::clamp(symmetry_->currentIndex(), 0, 3));
  return request;
}

void GenerateDialog::FollowSize() {
  const BoardSize& size = SizeAt(size_->ItemIndex() < 0 ? 1 : size_->ItemIndex());
  const bool square = size.rows == size.cols;
  const int rot4 = static_cast<int>(solver::Symmetry::Rot4);
  auto* items = qobject_cast<QStandardItemModel*>(symmetry_->model());
  // The cast holds for the combo box's default model; with another model the entry would just stay
  // enabled.
  if (items) items->item(rot4)->setEnabled(square);
  // Disabling an entry does not deselect it, so going from 10×10 to 31×45 with a quarter turn
  // chosen must reset the choice to none.
  if (!square && symmetry_->currentIndex() == rot4) symmetry_->setCurrentIndex(0);
}

std::optional<GenerateRequest> GenerateDialog::Ask(QWidget* parent, const GenerateRequest& preset) {
  GenerateDialog dialog(parent, preset);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Request();
}

}  // namespace tmb
