/*
 * Gathers the window's keys and mouse gestures as rows of text and shows them in a read-only table
 * of two columns. A fixed table holds the untranslated texts in display order; KeyRows translates
 * them and puts the shortcuts of the given actions in after one heading. The constructor turns
 * that flat list back into groups, taking a row with empty keys as the start of the next one.
 * Texts and shortcuts are read once, so a later change of language or shortcut shows only in a
 * page built after it.
 */
#include "window/KeysPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QKeySequence>
#include <QVBoxLayout>

namespace tmb {

namespace {

// Both texts are source strings: QT_TRANSLATE_NOOP only marks them for the translation tools, and
// Tr looks them up when the rows are built. So the table can be set up before a translator is
// installed.
struct KeyLine {
  const char* keys;  // none: a heading
  const char* what;
};

// A named pointer because KeyRows finds this heading by address, not by its characters. The same
// literal written again in the table need not have the same address, and the commands' shortcuts
// would then be left out.
const char* const kCommandsHeading = QT_TRANSLATE_NOOP("tmb::KeysPage", "コマンド");

// The page's lines, a heading before each group.
const KeyLine kLines[] = {
    {nullptr, QT_TRANSLATE_NOOP("tmb::KeysPage", "盤面 (パズル実行)")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "左クリック"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "縁の選択を開きます")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "右クリック"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "点を置きます (判定はしません)")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Enter"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "カーソルを出します．カーソルのマスでは選択を開きます")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "矢印"),
     QT_TRANSLATE_NOOP("tmb::KeysPage",
                       "盤面を動かします．カーソルが出ている間はカーソルを動かします")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Shift+矢印"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "10マス動かします")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Ctrl+矢印"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "カーソルが出ている間も盤面を動かします")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Esc"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "カーソルを消します")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Q　E　Z　C / テンキー 7　9　1　3"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "左上・右上・左下・右下の縁を置きます")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Space / ピリオド / テンキー 5"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "点を置きます")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Backspace / Delete"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "印を消します")},
    {nullptr, QT_TRANSLATE_NOOP("tmb::KeysPage", "盤面 (問題編集)")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "クリック"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "柱の選択を開きます")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "0　1　2　3　4"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "数字のある柱にします")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "B / 5"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "数字のない柱にします")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "W / Backspace / Delete"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "白マスに戻します")},
    {nullptr, QT_TRANSLATE_NOOP("tmb::KeysPage", "選択 (縁・柱)")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "矢印 / Tab"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "選択肢を移ります")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Enter / Space"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "選んだものに決めます")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Esc"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "何もせずに閉じます")},
    // The commands' own shortcuts come first in this group, from their actions.
    {nullptr, kCommandsHeading},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Alt+X"), QT_TRANSLATE_NOOP("tmb::KeysPage", "終了")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "F1"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "このページ (バージョン，言語)")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Tab / Shift+Tab"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "次・前のボタンへ移ります")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Space / Enter"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "ボタンを押します")},
    {nullptr, QT_TRANSLATE_NOOP("tmb::KeysPage", "表示")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "ホイール"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "上下に動かします (Shift: 左右)")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Ctrl+ホイール"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "マウスの位置を中心に拡大・縮小します")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Ctrl+ドラッグ"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "盤面を動かします")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "説明表示を押している間"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "ルールを表示します")},
};

// The context has to match the one in the QT_TRANSLATE_NOOP marks; under another the lookup finds
// nothing and gives back the Japanese source.
QString Tr(const char* text) { return QCoreApplication::translate("tmb::KeysPage", text); }

}  // namespace

std::vector<KeyRow> KeyRows(const QList<QAction*>& actions) {
  std::vector<KeyRow> rows;
  for (const KeyLine& line : kLines) {
    // Missing keys become an empty string, the constructor's sign for a heading, so an ordinary
    // line needs keys that stay non-empty in translation.
    rows.push_back({line.keys ? Tr(line.keys) : QString(), Tr(line.what)});
    if (line.what != kCommandsHeading) continue;
    // Each command with keys, as its action has them now: a new shortcut shows here by
    // itself.
    for (const QAction* action : actions) {
      // An action without shortcuts would give a row with empty keys, which the constructor would
      // take for a heading.
      if (action->shortcuts().isEmpty() || action->text().isEmpty()) continue;
      QStringList keys;
      for (const QKeySequence& k : action->shortcuts())
        keys << k.toString(QKeySequence::NativeText);
      // Ampersands mark the mnemonic letter in an action's text. An action "&Undo" with Ctrl+Z and
      // Alt+Backspace gives the row "Ctrl+Z / Alt+Backspace", "Undo".
      QString what = action->text();
      what.remove(QLatin1Char('&'));
      rows.push_back({keys.join(QStringLiteral(" / ")), what});
    }
  }
  return rows;
}

// The actions are only read while the page is built; no pointer to them is kept.
KeysPage::KeysPage(QWidget* parent, const QList<QAction*>& actions) : QWidget(parent) {
  setObjectName(QStringLiteral("KeysPage"));
  // A real table to assistive technology: each key and what it does is a cell of its
  // own, under its group and the columns' headings.
  table_ = new QTreeWidget(this);
  table_->setColumnCount(2);
  table_->setHeaderLabels({Tr(QT_TRANSLATE_NOOP("tmb::KeysPage", "キー")),
                           Tr(QT_TRANSLATE_NOOP("tmb::KeysPage", "操作"))});
  table_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("tmb::KeysPage", "キー操作")));
  table_->setAccessibleDescription(Tr(
      QT_TRANSLATE_NOOP("tmb::KeysPage", "キーとマウスの操作の一覧です．グループごとに並びます")));
  table_->setRootIsDecorated(false);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The heading that following rows go under. The list starts with a heading, so the rows get a
  // parent; a row before one would stand at the top level.
  QTreeWidgetItem* group = nullptr;
  for (const KeyRow& row : KeyRows(actions)) {
    if (row.keys.isEmpty()) {
      // Giving the parent inserts the item at once, so it must come before setFirstColumnSpanned,
      // which has no effect on an item outside a tree.
      group = new QTreeWidgetItem(table_, {row.what});
      group->setFirstColumnSpanned(true);
      QFont bold = group->font(0);
      bold.setBold(true);
      group->setFont(0, bold);
      // Not selectable, so the selection stays on the rows with keys.
      group->setFlags(Qt::ItemIsEnabled);
      continue;
    }
    auto* item = group ? new QTreeWidgetItem(group, {row.keys, row.what})
                       : new QTreeWidgetItem(table_, {row.keys, row.what});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }
  table_->expandAll();
  // The groups stay open: the user can't fold them, and without root decoration there is no arrow
  // to suggest it.
  table_->setItemsExpandable(false);
  // Measured once the groups are open, so that the key texts under them count towards the width.
  table_->resizeColumnToContents(0);
  table_->setMinimumSize(640, 420);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(table_);
}

}  // namespace tmb
