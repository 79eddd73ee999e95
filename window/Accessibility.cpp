#include "window/Accessibility.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <algorithm>
#include <functional>
#include <utility>

#include "window/MainWindow.h"
#include "window/SideNotes.h"

namespace tmb {

namespace {

// The triangle picker's buttons in the order of TrianglePicker::ButtonAt.
const char* const kPickerNames[TrianglePicker::kButtonCount] = {
    QT_TRANSLATE_NOOP("tmb::Accessibility", "左上の縁"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "右上の縁"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "点"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "左下の縁"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "右下の縁"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "印なし"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "キャンセル"),
};
const char* const kPickerKeys[TrianglePicker::kButtonCount] = {
    QT_TRANSLATE_NOOP("tmb::Accessibility", "マスに左上の縁を置きます (Q, テンキー7)"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "マスに右上の縁を置きます (E, テンキー9)"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "マスに点を置きます (Space, ピリオド, テンキー5)"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "マスに左下の縁を置きます (Z, テンキー1)"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "マスに右下の縁を置きます (C, テンキー3)"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "マスの印を消します (Backspace, Delete)"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "何も置かずに閉じます (Esc)"),
};
// The clue picker's items in order; the last three change nothing.
const char* const kClueNames[] = {
    QT_TRANSLATE_NOOP("tmb::Accessibility", "柱 数字0"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "柱 数字1"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "柱 数字2"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "柱 数字3"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "柱 数字4"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "柱 数字なし"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "白マスに戻す"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "空欄 (変更なし)"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "空欄 (変更なし)"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "空欄 (変更なし)"),
};
const char* const kClueKeys[] = {
    QT_TRANSLATE_NOOP("tmb::Accessibility", "キー 0"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "キー 1"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "キー 2"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "キー 3"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "キー 4"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "キー B, 5"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "キー W, Backspace, Delete"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "マスを変えずに閉じます"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "マスを変えずに閉じます"),
    QT_TRANSLATE_NOOP("tmb::Accessibility", "マスを変えずに閉じます"),
};

QString Tr(const char* text) { return QCoreApplication::translate("tmb::Accessibility", text); }

// A control's name from its text, its description from its tooltip or, without one,
// from what it is.
void Describe(QWidget* widget, const QString& name, const QString& description) {
  if (widget->accessibleName().isEmpty()) widget->setAccessibleName(name);
  if (widget->accessibleDescription().isEmpty()) widget->setAccessibleDescription(description);
}

// An orange ring round the control that took the focus from the keyboard, drawn over
// everything in the window and never in the mouse's way; a mouse press anywhere in the
// window takes it away. The board shows its focus by its cursor.
class FocusRing : public QWidget {
 public:
  FocusRing(QWidget* window, QWidget* board) : QWidget(window), board_(board) {
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != parentWidget()) return false;
    bool keep = true;
    if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      const bool byKeys = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                          reason == Qt::PopupFocusReason;
      keep = byKeys && widget != board_;
      if (keep) {
        target_ = widget;
        Follow();
      }
    } else if (target_) {
      // The mouse took over (the ring showed where the keys were), or the control the
      // ring is round went away.
      keep = event->type() != QEvent::MouseButtonPress &&
             !(watched == target_.data() &&
               (event->type() == QEvent::Hide || event->type() == QEvent::FocusOut));
    }
    if (!keep) {
      target_ = nullptr;
      hide();
    }
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(QColor(255, 128, 0), 3));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
  }

 private:
  void Follow() {
    const QRect around(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size());
    setGeometry(around.adjusted(-3, -3, 3, 3));
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(3, 3, -3, -3))));
    show();
    raise();
  }

  QWidget* board_;
  QPointer<QWidget> target_;
};

// The focusable controls inside parent, in the order a reader goes down the column:
// a laid-out widget's children in the order of its layout, children placed by hand
// from top to bottom and from left to right.
void AppendInLayoutOrder(QWidget* parent, QList<QWidget*>& order) {
  QList<QWidget*> children;
  const std::function<void(QLayout*)> collect = [&](QLayout* layout) {
    for (int i = 0; i < layout->count(); ++i) {
      QLayoutItem* item = layout->itemAt(i);
      if (item->widget()) children << item->widget();
      if (item->layout()) collect(item->layout());
    }
  };
  if (parent->layout()) collect(parent->layout());
  QList<QWidget*> placed;
  for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!children.contains(child)) placed << child;
  }
  std::stable_sort(placed.begin(), placed.end(), [](const QWidget* a, const QWidget* b) {
    return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
  });
  children << placed;
  for (QWidget* child : children) {
    if (child->isWindow()) continue;
    const bool control = qobject_cast<QAbstractButton*>(child) || qobject_cast<QComboBox*>(child);
    if (control && (child->focusPolicy() & Qt::TabFocus)) order << child;
    AppendInLayoutOrder(child, order);
  }
}

}  // namespace

void DescribeBoardKeys(MainWindow& window, bool editing) {
  QWidget* board = window.boardArea()->surfaceControl();
  if (!board) return;
  board->setToolTip(
      editing ? Tr(QT_TRANSLATE_NOOP("tmb::Accessibility",
                                     "Enterでカーソル，矢印で移動，0〜4で数字，Bで数字なしの"
                                     "黒マス，Wで白マス，F1でキー一覧"))
              : Tr(QT_TRANSLATE_NOOP("tmb::Accessibility",
                                     "Enterでカーソル，矢印で移動，Q E Z Cで縁，Spaceで点，"
                                     "F1でキー一覧")));
}

void MakeAccessible(MainWindow& window) {
  TrianglePicker* triangles = window.trianglePicker();
  for (int i = 0; i < TrianglePicker::kButtonCount; ++i) {
    triangles->ButtonAt(i)->setAccessibleName(Tr(kPickerNames[i]));
    triangles->ButtonAt(i)->setAccessibleDescription(Tr(kPickerKeys[i]));
    triangles->ButtonAt(i)->setToolTip(Tr(kPickerKeys[i]));
  }
  Describe(
      triangles, Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "縁の選択")),
      Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "矢印で選び，Enterで決めます．Escで閉じます")));
  CluePicker* clues = window.cluePicker();
  for (int i = 0; i < clues->Count() && i < 10; ++i) {
    clues->Item(i)->setAccessibleName(Tr(kClueNames[i]));
    clues->Item(i)->setAccessibleDescription(Tr(kClueKeys[i]));
    // The three items without a caption only close the picker: the pointer says so,
    // and the keys pass them by as the arrows do.
    if (i >= 7) {
      clues->Item(i)->setToolTip(Tr(kClueKeys[i]));
      clues->Item(i)->setFocusPolicy(Qt::NoFocus);
    }
  }
  Describe(
      clues, Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "柱の選択")),
      Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "矢印で選び，Enterで決めます．Escで閉じます")));

  CommandColumn* column = window.commands();
  QList<QWidget*> order{window.boardArea()->surfaceControl()};
  for (QWidget* widget : column->findChildren<QWidget*>()) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      const QString text = button->text().remove(QLatin1Char('&'));
      Describe(button, text, button->toolTip().isEmpty() ? text : button->toolTip());
      // Every button can be reached by Tab and pressed with Space or Enter.
      button->setFocusPolicy(Qt::StrongFocus);
    }
  }
  // Tab runs down the column as it is laid out, each panel's controls from top to
  // bottom and, side by side, from left to right; the colour chooser too.
  if (QComboBox* colours = window.sideNotes()->paletteChooser()) {
    colours->setFocusPolicy(Qt::StrongFocus);
  }
  AppendInLayoutOrder(column, order);
  for (RadioGroup* group : column->findChildren<RadioGroup*>()) {
    Describe(group,
             group->title().isEmpty() ? Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "モード"))
                                      : group->title(),
             group->title().isEmpty()
                 ? Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "問題編集かパズル実行を選びます"))
                 : group->title());
  }
  BoardArea* area = window.boardArea();
  Describe(area->zoomBar(), Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "拡大・縮小")),
           area->zoomBar()->toolTip());
  Describe(area->horizontalBar(), Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "横スクロール")),
           Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "盤面を左右に動かします")));
  Describe(area->verticalBar(), Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "縦スクロール")),
           Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "盤面を上下に動かします")));
  order << area->zoomBar();
  // Scroll bars elsewhere (the rules text's) by their direction.
  for (QScrollBar* bar : window.findChildren<QScrollBar*>()) {
    const bool across = bar->orientation() == Qt::Horizontal;
    Describe(bar,
             across ? Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "横スクロール"))
                    : Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "縦スクロール")),
             across ? Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "左右に動かします"))
                    : Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "上下に動かします")));
  }
  QWidget* board = area->surfaceControl();
  board->setFocusPolicy(Qt::TabFocus);
  board->setAccessibleName(Tr(QT_TRANSLATE_NOOP("tmb::Accessibility", "盤面")));
  board->setAccessibleDescription(Tr(QT_TRANSLATE_NOOP(
      "tmb::Accessibility",
      "Enterでカーソルを出し，矢印で動かします．Escで消します．F1でキー操作の一覧")));
  DescribeBoardKeys(window, window.session().mode() == kEditing);
  for (qsizetype i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
  new FocusRing(&window, board);
}

}  // namespace tmb
