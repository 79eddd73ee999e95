#include "window/RadioGroup.h"

#include <QRadioButton>
#include <algorithm>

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
  const int top = title().isEmpty() ? 4 : fontMetrics().height() + 2;
  const int perColumn = (Count() + columns_ - 1) / columns_;
  const int columnWidth = (width() - 8) / columns_;
  const int rowHeight = std::max(1, (height() - top - 4) / perColumn);
  for (int i = 0; i < Count(); ++i) {
    const int column = i / perColumn, row = i % perColumn;
    buttons_[static_cast<std::size_t>(i)]->setGeometry(
        6 + column * columnWidth, top + row * rowHeight, columnWidth - 4, rowHeight);
  }
}

}  // namespace tmb
