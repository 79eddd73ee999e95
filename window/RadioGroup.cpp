#include "window/RadioGroup.h"

#include <QRadioButton>

namespace tmb {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), columns_(columns < 1 ? 1 : columns) {
  group_.setExclusive(true);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    button->setFocusPolicy(Qt::StrongFocus);
    group_.addButton(button, i);
    buttons_.push_back(button);
  }
  // Report a choice only when it changes what is chosen, as a user's click on an
  // item does; an item chosen from code is taken as already reported.
  connect(&group_, &QButtonGroup::idClicked, this, [this](int id) {
    if (id == reported_) return;
    reported_ = id;
    emit Click(id);
  });
  Arrange();
}

int RadioGroup::ItemIndex() const { return group_.checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= Count()) {
    // An exclusive group never lets its last checked button go; lift that briefly.
    group_.setExclusive(false);
    for (QRadioButton* button : buttons_) button->setChecked(false);
    group_.setExclusive(true);
    reported_ = -1;
    return;
  }
  buttons_[static_cast<std::size_t>(index)]->setChecked(true);
  reported_ = index;
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  Arrange();
}

// Items fill the columns top to bottom, one column after the other, sharing the
// space inside the frame evenly.
void RadioGroup::Arrange() {
  if (buttons_.empty()) return;
  const QRect inside = contentsRect();
  const int top = title().isEmpty() ? inside.top() + 4 : inside.top() + fontMetrics().height();
  const int perColumn = (Count() + columns_ - 1) / columns_;
  const int columnWidth = inside.width() / columns_;
  const int rowHeight = perColumn > 0 ? (inside.bottom() - top - 2) / perColumn : 0;
  for (int i = 0; i < Count(); ++i) {
    const int column = i / perColumn, row = i % perColumn;
    buttons_[static_cast<std::size_t>(i)]->setGeometry(inside.left() + 6 + column * columnWidth,
                                                       top + row * rowHeight, columnWidth - 8,
                                                       rowHeight);
  }
}

}  // namespace tmb
