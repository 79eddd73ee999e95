#pragma once

#include <QString>
#include <QWidget>

namespace tmb {

// Every key and mouse gesture of the window as a table in the window's language: the
// board, the cell cursor and the marks, the pickers, the commands' shortcuts.
QString KeysText();

// The keys page of the About box: KeysText, scrollable.
class KeysPage : public QWidget {
  Q_OBJECT

 public:
  explicit KeysPage(QWidget* parent = nullptr);
};

}  // namespace tmb
