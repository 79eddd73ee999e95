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
    QT_TRANSLATE_NOOP("core", "手順が一杯なので残りの手を飛ばしました"),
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
    const QString first = found.captured(1);
    QString second = found.captured(2);
    if (c.pattern->lastIsCoreText) second = CoreText(second.toStdString());
    const QString made = Translate(c.pattern->text);
    return found.lastCapturedIndex() >= 2 ? made.arg(first, second) : made.arg(first);
  }
  return whole;
}

}  // namespace tmb
