#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;

namespace tmb {

// A framed group of radio items that, unlike a plain button group, can have no item
// chosen. Each choice the user makes is reported once through Click with the chosen
// index; choosing from code (SetItemIndex) reports nothing.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& caption, const QStringList& items, int columns,
             QWidget* parent = nullptr);

  // The chosen item, or -1 for none.
  int ItemIndex() const;
  void SetItemIndex(int index);
  int Count() const { return static_cast<int>(buttons_.size()); }
  QRadioButton* Item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

 signals:
  void Click(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Arrange();

  QButtonGroup group_;
  std::vector<QRadioButton*> buttons_;
  int columns_;
  int reported_ = -1;
};

}  // namespace tmb
