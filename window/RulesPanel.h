#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace tmb {

// The rules text, shown over the board while the rules button is held. It keeps its
// size and its place relative to the board area's size.
class RulesPanel : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit RulesPanel(QWidget* parent);

  // The rules text, one entry a line.
  static QStringList RulesText();
  // Places the panel for the board area's new size.
  void FollowParentSize(QSize parentSize);
};

}  // namespace tmb
