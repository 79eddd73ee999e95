#include "window/KeysPage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tmb {

namespace {

struct KeyLine {
  const char* keys;  // none: a heading
  const char* what;
};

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
    {nullptr, QT_TRANSLATE_NOOP("tmb::KeysPage", "コマンド")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Ctrl+Z"), QT_TRANSLATE_NOOP("tmb::KeysPage", "一手戻る")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Ctrl+Y / Ctrl+Shift+Z"),
     QT_TRANSLATE_NOOP("tmb::KeysPage", "やり直す")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Ctrl+H"), QT_TRANSLATE_NOOP("tmb::KeysPage", "ヒント")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Ctrl+K"), QT_TRANSLATE_NOOP("tmb::KeysPage", "問題検査")},
    {QT_TRANSLATE_NOOP("tmb::KeysPage", "Ctrl+G"), QT_TRANSLATE_NOOP("tmb::KeysPage", "自動作成")},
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

QString Tr(const char* text) { return QCoreApplication::translate("tmb::KeysPage", text); }

}  // namespace

QString KeysText() {
  QString html = QStringLiteral("<table cellspacing=\"2\" cellpadding=\"2\">");
  for (const KeyLine& line : kLines) {
    if (!line.keys) {
      html += QStringLiteral("<tr><td colspan=\"2\"><b>%1</b></td></tr>").arg(Tr(line.what));
    } else {
      html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                  .arg(Tr(line.keys).toHtmlEscaped(), Tr(line.what).toHtmlEscaped());
    }
  }
  return html + QStringLiteral("</table>");
}

KeysPage::KeysPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("KeysPage"));
  auto* text = new QLabel(KeysText(), this);
  text->setTextFormat(Qt::RichText);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text->setAccessibleName(QCoreApplication::translate("tmb::KeysPage", "キー操作"));
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(text);
  scroll->setWidgetResizable(true);
  scroll->setMinimumSize(640, 420);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
}

}  // namespace tmb
