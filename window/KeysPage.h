#pragma once

#include <QList>
#include <QString>
#include <QTreeWidget>
#include <QWidget>
#include <vector>

class QAction;

namespace tmb {

// One row of the keys page: the keys and what they do; a group's heading has no keys.
struct KeyRow {
  QString keys;
  QString what;
};

// Every key and mouse gesture of the window in the window's language, a heading before
// each group: the board, the cell cursor and the marks, the pickers, the commands'
// shortcuts (those of actions, as they are now) and the view.
std::vector<KeyRow> KeyRows(const QList<QAction*>& actions);

// The keys page of the About box: KeyRows as a table of two columns, the groups as its
// rows with their keys under them, which a screen reader reads cell by cell.
class KeysPage : public QWidget {
  Q_OBJECT

 public:
  KeysPage(QWidget* parent, const QList<QAction*>& actions);
  QTreeWidget* table() const { return table_; }

 private:
  QTreeWidget* table_ = nullptr;
};

}  // namespace tmb
