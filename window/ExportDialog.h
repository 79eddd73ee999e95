#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

#include "print/Document.h"

class QComboBox;
class QLineEdit;

namespace tmb {

// What Export writes: the file (its format by the ending of its name) and the page:
// the puzzle, its answer or both, the paper and its orientation.
struct ExportRequest {
  QString path;
  print::PageOptions page;
};

// What Print puts on paper, and whether the preview comes first.
struct PrintRequest {
  print::Content content = print::Content::Puzzle;
  bool preview = false;
};

// The file dialog's filters of Export: PDF, SVG, PNG.
QStringList ExportFilters();

// The dialog of 書き出し: the file, the content, the paper and its orientation.
class ExportDialog : public QDialog {
  Q_OBJECT

 public:
  ExportDialog(QWidget* parent, const ExportRequest& preset);
  ExportRequest Request() const;

  QLineEdit* pathEdit() const { return path_; }
  // Asks the user; none when cancelled.
  static std::optional<ExportRequest> Ask(QWidget* parent, const ExportRequest& preset);

 private:
  void Browse();

  QLineEdit* path_ = nullptr;
  QComboBox* content_ = nullptr;
  QComboBox* paper_ = nullptr;
  QComboBox* orientation_ = nullptr;
};

// The dialog of 印刷: what goes on paper, then printing (the printer's dialog sets the
// paper and its orientation) or the preview.
class PrintDialog : public QDialog {
  Q_OBJECT

 public:
  PrintDialog(QWidget* parent, print::Content preset);
  PrintRequest Request() const;

  static std::optional<PrintRequest> Ask(QWidget* parent, print::Content preset);

 private:
  QComboBox* content_ = nullptr;
  bool preview_ = false;
};

}  // namespace tmb
