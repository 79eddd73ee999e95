#include "window/CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>
#include <vector>

namespace tmb {

namespace {

const char* const kContext = "core";

// The core's texts without anything filled in (play/Session.cpp, platform/Errors.h,
// platform/FileIO.cpp, files/PuzzleText.cpp).
const char* const kFixedTexts[] = {
    QT_TRANSLATE_NOOP("core", "　　　ま　ち　が　っ　て　ま　す　　　"),
    QT_TRANSLATE_NOOP("core", "　　お　め　で　と　う　　"),
    QT_TRANSLATE_NOOP("core", "途中ですが，最初からやり直しますか ? "),
    QT_TRANSLATE_NOOP("core", "範囲チェックエラー"),
    QT_TRANSLATE_NOOP("core", "整数のオーバーフロー"),
    QT_TRANSLATE_NOOP("core", "0 による除算"),
    QT_TRANSLATE_NOOP("core", "無効な浮動小数点演算"),
    QT_TRANSLATE_NOOP("core", "ファイル名がありません"),
    QT_TRANSLATE_NOOP("core", "フォルダです"),
    QT_TRANSLATE_NOOP("core", "盤の行がありません"),
    QT_TRANSLATE_NOOP("core", "時間の秒数が大きすぎます"),
    QT_TRANSLATE_NOOP("core", "白いマスを指していない手を飛ばしました"),
    QT_TRANSLATE_NOOP("core", "印の番号が 0〜5 にない手を飛ばしました"),
    QT_TRANSLATE_NOOP("core", "手順が一杯なので残りの手を飛ばしました"),
    QT_TRANSLATE_NOOP("core", "（ヒントや解答を使ったので，記録は残りません）"),
    QT_TRANSLATE_NOOP("core", "読み取り専用です"),
    QT_TRANSLATE_NOOP("core", "通常のファイルではありません"),
    QT_TRANSLATE_NOOP("core", "シンボリックリンクが多すぎます"),
    QT_TRANSLATE_NOOP("core", "UTF-16 で書かれたファイルには対応していません"),
    QT_TRANSLATE_NOOP("core", "問題の名前に改行が入っています"),
    // A recovery copy that can't be read (play/Recovery.cpp).
    QT_TRANSLATE_NOOP("core", "復元用のコピーが途中で切れています"),
    QT_TRANSLATE_NOOP("core", "復元用のコピーではありません"),
    QT_TRANSLATE_NOOP("core", "復元用のコピーに mode の行がありません"),
    QT_TRANSLATE_NOOP("core",
                      "　　お　め　で　と　う　　\n（ヒントや解答を使ったので，記録は残りません）"),
    // The solver's techniques and difficulties (solver/Techniques.cpp).
    QT_TRANSLATE_NOOP("core", "数字の数"),
    QT_TRANSLATE_NOOP("core", "格子点"),
    QT_TRANSLATE_NOOP("core", "二つ合わせ"),
    QT_TRANSLATE_NOOP("core", "小さな範囲"),
    QT_TRANSLATE_NOOP("core", "仮定の連鎖"),
    QT_TRANSLATE_NOOP("core", "やさしい"),
    QT_TRANSLATE_NOOP("core", "ふつう"),
    QT_TRANSLATE_NOOP("core", "むずかしい"),
};

// A text with parts filled in: how to find it and the parts, and the text it is made
// from. The parts are put back as they were (numbers, file names, the system's
// reasons), except the last one where it is itself a core text.
struct Pattern {
  const char* match;
  const char* text;
  bool lastIsCoreText;
};

const Pattern kPatterns[] = {
    {"^(\\d+) 行目: (.*)$", QT_TRANSLATE_NOOP("core", "%1 行目: %2"), true},
    {"^(\\d+) 行目以降: (.*)$", QT_TRANSLATE_NOOP("core", "%1 行目以降: %2"), true},
    {"^盤の大きさが 1〜252 の範囲にありません \\((.*) × (.*)\\)$",
     QT_TRANSLATE_NOOP("core", "盤の大きさが 1〜252 の範囲にありません (%1 × %2)"), false},
    {"^盤の行が短すぎます \\((\\d+) 文字必要なところ (\\d+) 文字\\)$",
     QT_TRANSLATE_NOOP("core", "盤の行が短すぎます (%1 文字必要なところ %2 文字)"), false},
    {"^手の数に足りない (\\d+) 手を飛ばしました$",
     QT_TRANSLATE_NOOP("core", "手の数に足りない %1 手を飛ばしました"), false},
    {"^'(.*)' は有効な整数値ではありません$",
     QT_TRANSLATE_NOOP("core", "'%1' は有効な整数値ではありません"), false},
    // The file name may hold " (" itself: the reason is the last bracket.
    {"^ファイルを開けません: (.*) \\((.*)\\)$",
     QT_TRANSLATE_NOOP("core", "ファイルを開けません: %1 (%2)"), true},
    {"^ファイルを読めません: (.*)$", QT_TRANSLATE_NOOP("core", "ファイルを読めません: %1"), false},
    {"^ファイルを作成できません: (.*) \\((.*)\\)$",
     QT_TRANSLATE_NOOP("core", "ファイルを作成できません: %1 (%2)"), false},
    {"^ファイルに書き込めません: (.*) \\((.*)\\)$",
     QT_TRANSLATE_NOOP("core", "ファイルに書き込めません: %1 (%2)"), false},
    {"^時間の秒数が大きすぎます \\((\\d+) 秒まで\\)$",
     QT_TRANSLATE_NOOP("core", "時間の秒数が大きすぎます (%1 秒まで)"), false},
    {"^時間の秒数が負の数です \\((.*)\\)$",
     QT_TRANSLATE_NOOP("core", "時間の秒数が負の数です (%1)"), false},
    {"^手の数が負の数です \\((.*)\\)$", QT_TRANSLATE_NOOP("core", "手の数が負の数です (%1)"),
     false},
    {"^手の数が大きすぎます \\((\\d+) 手まで\\)$",
     QT_TRANSLATE_NOOP("core", "手の数が大きすぎます (%1 手まで)"), false},
    {"^(\\d+) 行目まで: ほかにも印の番号が 0〜5 にない手を (\\d+) 手飛ばしました$",
     QT_TRANSLATE_NOOP("core", "%1 行目まで: ほかにも印の番号が 0〜5 にない手を %2 手飛ばしました"),
     false},
    {"^手の数 (\\d+) を超える (\\d+) 行を読みませんでした$",
     QT_TRANSLATE_NOOP("core", "手の数 %1 を超える %2 行を読みませんでした"), false},
    {"^(\\d+) 行目まで: ほかにも白いマスを指していない手を (\\d+) 手飛ばしました$",
     QT_TRANSLATE_NOOP("core", "%1 行目まで: ほかにも白いマスを指していない手を %2 手飛ばしました"),
     false},
    {"^問題の名前が空白で終わっています \\((.*)\\)$",
     QT_TRANSLATE_NOOP("core", "問題の名前が空白で終わっています (%1)"), false},
    {"^最高記録を使えません: (.*)$", QT_TRANSLATE_NOOP("core", "最高記録を使えません: %1"), true},
    {"^最高記録を保存できません: (.*)$", QT_TRANSLATE_NOOP("core", "最高記録を保存できません: %1"),
     true},
    // The records file may be named with " (": the line numbers are the last part.
    {"^最高記録の行が重なっています: (.*?) ([0-9, ]+) 行目 \\(速いほうの時間を使います\\)$",
     QT_TRANSLATE_NOOP("core",
                       "最高記録の行が重なっています: %1 %2 行目 (速いほうの時間を使います)"),
     false},
    {"^フォルダにファイルを作成できません: (.*) \\((.*)\\)$",
     QT_TRANSLATE_NOOP("core", "フォルダにファイルを作成できません: %1 (%2)"), false},
    {"^ファイルが大きすぎます: (.*) \\((\\d+) バイト、読めるのは (\\d+) バイトまで\\)$",
     QT_TRANSLATE_NOOP("core", "ファイルが大きすぎます: %1 (%2 バイト、読めるのは %3 バイトまで)"),
     false},
    // The clock, "%4d分%2d秒": the numbers keep their padding.
    {"^( *\\d+)分( *\\d+)秒$", QT_TRANSLATE_NOOP("core", "%1分%2秒"), false},
};

struct CompiledPattern {
  QRegularExpression match;
  const Pattern* pattern;
};

const std::vector<CompiledPattern>& Compiled() {
  static const std::vector<CompiledPattern> compiled = [] {
    std::vector<CompiledPattern> list;
    for (const Pattern& p : kPatterns) {
      list.push_back({QRegularExpression(QString::fromUtf8(p.match),
                                         QRegularExpression::DotMatchesEverythingOption),
                      &p});
    }
    return list;
  }();
  return compiled;
}

QString Translate(const char* text) { return QCoreApplication::translate(kContext, text); }

}  // namespace

QString CoreText(const std::string& text) {
  const bool fixed = std::any_of(std::begin(kFixedTexts), std::end(kFixedTexts),
                                 [&](const char* known) { return text == known; });
  if (fixed) return Translate(text.c_str());
  QString whole = QString::fromStdString(text);
  for (const CompiledPattern& c : Compiled()) {
    const QRegularExpressionMatch found = c.match.match(whole);
    if (!found.hasMatch()) continue;
    const int last = found.lastCapturedIndex();
    QString made = Translate(c.pattern->text);
    // All parts at once, so a part holding "%1" is not filled in again.
    QStringList parts;
    for (int i = 1; i <= last; ++i) {
      const QString part = found.captured(i);
      parts << (i == last && c.pattern->lastIsCoreText ? CoreText(part.toStdString()) : part);
    }
    if (parts.size() == 1) return made.arg(parts[0]);
    if (parts.size() == 2) return made.arg(parts[0], parts[1]);
    return made.arg(parts[0], parts[1], parts.value(2));
  }
  return whole;
}

}  // namespace tmb
