/*
 * Shows the puzzle's rules in a read-only text box that starts hidden. The constructor fills it
 * from RulesText, and FollowParentSize moves it when the board area changes size. Both work from
 * the same design rectangle, so a new parent size moves the box without resizing it.
 */
#include "window/RulesPanel.h"

#include "window/Style.h"

namespace tmb {

namespace {

// The board area's size the panel's place was laid out for.
constexpr QSize kDesignParent(792, 544);
constexpr QRect kDesignPlace(48, 3, 665, 519);

}  // namespace

RulesPanel::RulesPanel(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("RulesPanel"));
  setGeometry(kDesignPlace);
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFont(Face(kProportionalFace, 17, true));
  setFocusPolicy(Qt::NoFocus);
  SetTextColour(this, Qt::black);
  setPlainText(RulesText().join(QLatin1Char('\n')));
  // A child that was hidden explicitly stays hidden when its parent is shown, so the text waits
  // for a call to show.
  hide();
}

void RulesPanel::FollowParentSize(QSize parentSize) {
  // Without anchors the panel's centre keeps its place in proportion to the parent,
  // and its size stays.
  const double cx = (kDesignPlace.left() + kDesignPlace.width() / 2.0) * parentSize.width() /
                    kDesignParent.width();
  const double cy = (kDesignPlace.top() + kDesignPlace.height() / 2.0) * parentSize.height() /
                    kDesignParent.height();
  // For a parent of 1584 x 1088 the centre goes from (380.5, 262.5) to (761, 525), and the corner
  // lands at (428, 265) once the fractions are cut. A parent much smaller than the design size can
  // give a negative corner.
  move(static_cast<int>(cx - kDesignPlace.width() / 2.0),
       static_cast<int>(cy - kDesignPlace.height() / 2.0));
}

QStringList RulesPanel::RulesText() {
  const QString six = QStringLiteral("      ");
  QStringList lines;
  lines << QString() << tr("    Vantoroパズル　Tembarilox")
        << six + tr("(1) いくつかの白マスに三角の縁（マスの半分の三角形）を置く．")
        << six + tr("(2) 縁はマスの左上，左下，右上，右下の三角の４種類がある．")
        << six +
               tr("(3) 黒マスに書いてある数は，まわりの４マスのうち縁が置かれるマスの個数である．")
        << six + tr("(4) 数が書いてない黒マスのまわりにはいくつあるかわからない．")
        << six + tr("(5) 縁の斜辺で囲まれた内部が（斜めの）長方形になるようにする．")
        << six + tr("(6) また， 外部に残った白マスのかたまりも（直立の）長方形になるようにする．")
        << tr("          （たとえば凸のような形になってはいけない）")
        << six + tr("(7) 縁を置けず，直立の長方形の一部になるマスには・を書くと考えやすい．")
        << six + tr("(8) 正方形も長方形に含まれる．") << QString() << tr("    問題作成の操作")
        << six + tr("(1) 変更したいマスをクリックして，条件の数を選択肢から選ぶ．") << QString()
        << tr("    パズル実行時の操作")
        << six + tr("(1) 変更したいマスを左クリックして，４種類の縁を選択する．")
        << six + tr("(2) 右クリックすると・になる．") << QString() << tr("    画面の操作")
        << six + tr("(1) 左端にあるトラックバーの爪を移動すると，拡大縮小する。")
        << six + tr("(2) 右端にあるスクロールバーの爪を移動すると，盤が上下に移動する。")
        << six + tr("(3) 下端にあるスクロールバーの爪を移動すると，盤が左右に移動する。")
        << six + tr("(4) 爪を端まで移動すると，盤の端が中央にくる。")
        << six + tr("(5) CTRLキーを押しながらドラッグしても移動で切る．")
        << six + tr("(6) 矢印キーでも移動できる．");
  for (int i = 27; i <= 30; ++i) lines << QString();
  for (int i = 31; i <= 45; ++i) lines << QStringLiteral(" ");
  return lines;
}

}  // namespace tmb
