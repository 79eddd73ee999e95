/*
 * Asks for the options of an export or a print and turns the widgets' state back into a request.
 * Each static Ask builds its dialog from a preset, runs it modally and reads Request only after
 * acceptance, so cancelling yields nullopt. The choices travel as combo box indexes, which ties
 * the order of the entries to the enums and to the filter list. Nothing is written or printed
 * here; the caller acts on the request.
 */
#include "window/ExportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "window/Style.h"

namespace tmb {

namespace {

// The content's choices, in the order of print::Content.
QComboBox* ContentChooser(QWidget* parent, print::Content preset) {
  auto* chooser = new QComboBox(parent);
  chooser->addItem(ExportDialog::tr("問題"));
  chooser->addItem(ExportDialog::tr("解答"));
  chooser->addItem(ExportDialog::tr("問題と解答"));
  // The enum value serves as the index, and ContentAt casts it back, so a new content needs its
  // entry at the matching place.
  chooser->setCurrentIndex(static_cast<int>(preset));
  chooser->setToolTip(ExportDialog::tr("解答は，解がひとつだけの問題のときに付きます"));
  return chooser;
}

print::Content ContentAt(const QComboBox* chooser) {
  // An empty selection has index -1, which the clamp turns into 0, the first content.
  return static_cast<print::Content>(std::clamp(chooser->currentIndex(), 0, 2));
}

}  // namespace

QStringList ExportFilters() {
  // Browse relies on this order: 0 is PDF, 1 SVG, 2 PNG.
  return {ExportDialog::tr("PDF ファイル (*.pdf)"), ExportDialog::tr("SVG ファイル (*.svg)"),
          ExportDialog::tr("PNG ファイル (*.png)")};
}

ExportDialog::ExportDialog(QWidget* parent, const ExportRequest& preset) : QDialog(parent) {
  setObjectName(QStringLiteral("ExportDialog"));
  setWindowTitle(tr("書き出し"));
  setFont(Face(kProportionalFace, 14, false));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout();

  auto* fileRow = new QHBoxLayout();
  path_ = new QLineEdit(preset.path, this);
  path_->setMinimumWidth(280);
  path_->setToolTip(tr("名前の終わりで形式が決まります: .pdf, .svg, .png"));
  auto* browse = new QPushButton(tr("参照…"), this);
  connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
  fileRow->addWidget(path_);
  fileRow->addWidget(browse);
  // The label names the field for assistive technology too.
  auto* fileLabel = new QLabel(tr("ファイル"), this);
  fileLabel->setBuddy(path_);
  path_->setAccessibleName(fileLabel->text());
  form->addRow(fileLabel, fileRow);

  content_ = ContentChooser(this, preset.page.content);
  form->addRow(tr("内容"), content_);
  paper_ = new QComboBox(this);
  paper_->addItem(tr("A4"));
  paper_->addItem(tr("レター"));
  // Index 1 means letter paper here and in Request; the two must change together.
  paper_->setCurrentIndex(preset.page.paper == print::Paper::Letter ? 1 : 0);
  form->addRow(tr("用紙"), paper_);
  orientation_ = new QComboBox(this);
  orientation_->addItem(tr("縦"));
  orientation_->addItem(tr("横"));
  orientation_->setCurrentIndex(preset.page.landscape ? 1 : 0);
  form->addRow(tr("向き"), orientation_);
  layout->addLayout(form);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("書き出し"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// Lets the user pick the file and writes the choice into the path field, which stays the only
// place the path is kept.
void ExportDialog::Browse() {
  QFileDialog dialog(this, tr("書き出し"),
                     path_->text().isEmpty() ? QStringLiteral(".") : path_->text());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(ExportFilters());
  const QString suffix = QFileInfo(path_->text()).suffix().toLower();
  // The filter follows the ending already typed: "a.SVG" gives "svg" and index 1, while a missing
  // or unknown ending gives 0, PDF.
  const int index = suffix == QLatin1String("svg") ? 1 : suffix == QLatin1String("png") ? 2 : 0;
  dialog.selectNameFilter(ExportFilters().at(index));
  // Cancelling leaves the path field as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  QString chosen = dialog.selectedFiles().first();
  // A name without an ending takes the chosen filter's.
  if (QFileInfo(chosen).suffix().isEmpty()) {
    static const char* const kEndings[] = {".pdf", ".svg", ".png"};
    // indexOf gives -1 for a filter not in the list, and the clamp below makes that 0. With the
    // PNG filter, index 2, "puzzle" becomes "puzzle.png".
    const int filter = ExportFilters().indexOf(dialog.selectedNameFilter());
    chosen += QLatin1String(kEndings[std::clamp(filter, 0, 2)]);
  }
  path_->setText(chosen);
}

ExportRequest ExportDialog::Request() const {
  ExportRequest request;
  // Spaces around the name are dropped; an empty field gives an empty path.
  request.path = path_->text().trimmed();
  request.page.content = ContentAt(content_);
  // Any index but 1, also -1 for no selection, means A4, and in the next line upright.
  request.page.paper = paper_->currentIndex() == 1 ? print::Paper::Letter : print::Paper::A4;
  request.page.landscape = orientation_->currentIndex() == 1;
  return request;
}

std::optional<ExportRequest> ExportDialog::Ask(QWidget* parent, const ExportRequest& preset) {
  ExportDialog dialog(parent, preset);
  // The dialog lives on the stack until the return, so its widgets can still be read after exec
  // has closed it.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Request();
}

PrintDialog::PrintDialog(QWidget* parent, print::Content preset) : QDialog(parent) {
  setObjectName(QStringLiteral("PrintDialog"));
  setWindowTitle(tr("印刷"));
  setFont(Face(kProportionalFace, 14, false));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout();
  content_ = ContentChooser(this, preset);
  // The label is looked up in ExportDialog's translation context, so both dialogs share one
  // translation.
  form->addRow(ExportDialog::tr("内容"), content_);
  layout->addLayout(form);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* print = buttons->addButton(tr("印刷…"), QDialogButtonBox::AcceptRole);
  // An ActionRole button does not make the box emit accepted, unlike the AcceptRole one above, so
  // the preview needs its own connection to close the dialog.
  QPushButton* preview = buttons->addButton(tr("印刷プレビュー…"), QDialogButtonBox::ActionRole);
  buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
  print->setDefault(true);
  connect(preview, &QPushButton::clicked, this, [this] {
    // Set before accept, because Ask reads Request as soon as exec returns.
    preview_ = true;
    accept();
  });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

PrintRequest PrintDialog::Request() const { return {ContentAt(content_), preview_}; }

std::optional<PrintRequest> PrintDialog::Ask(QWidget* parent, print::Content preset) {
  PrintDialog dialog(parent, preset);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Request();
}

}  // namespace tmb
