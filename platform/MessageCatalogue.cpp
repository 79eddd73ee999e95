#include "platform/MessageCatalogue.h"

#include "platform/Errors.h"

namespace tmb {

namespace {

using enum MessageId;

const CatalogueEntry kEntries[] = {
    {RangeCheck, "範囲チェックエラー", "Range check error"},
    {Overflow, "整数のオーバーフロー", "Integer overflow"},
    {ZeroDivide, "0 による除算", "Division by zero"},
    {InvalidOperation, "無効な浮動小数点演算", "Invalid floating-point operation"},
    {NotAnInteger, "'%1' は有効な整数値ではありません", "'%1' is not a valid integer"},
    {SystemReason, "%1", "%1"},
    {IsFolder, "フォルダです", "it is a folder"},
    {NotRegularFile, "通常のファイルではありません", "it is not a regular file"},
    {ReadOnly, "読み取り専用です", "it is read-only"},
    {TooManyLinks, "シンボリックリンクが多すぎます", "too many symbolic links"},
    {NoFileName, "ファイル名がありません", "No file name"},
    {CannotOpen, "ファイルを開けません: %1 (%2)", "Cannot open the file: %1 (%2)"},
    {CannotRead, "ファイルを読めません: %1 (%2)", "Cannot read the file: %1 (%2)"},
    {CannotCreate, "ファイルを作成できません: %1 (%2)", "Cannot create the file: %1 (%2)"},
    {CannotWrite, "ファイルに書き込めません: %1 (%2)", "Cannot write the file: %1 (%2)"},
    {CannotCreateInFolder, "フォルダにファイルを作成できません: %1 (%2)",
     "Cannot create a file in the folder: %1 (%2)"},
    {FileTooLarge, "ファイルが大きすぎます: %1 (%2 バイト、読めるのは %3 バイトまで)",
     "The file is too large: %1 (%2 bytes, at most %3 can be read)"},
    {FileGrewTooLarge, "ファイルが大きすぎます: %1 (読めるのは %2 バイトまで)",
     "The file is too large: %1 (at most %2 bytes can be read)"},
    {AtLine, "%1 行目: %2", "line %1: %2"},
    {FromLine, "%1 行目以降: %2", "line %1 and after: %2"},
    {Utf16, "UTF-16 で書かれたファイルには対応していません",
     "files written in UTF-16 are not supported"},
    {BoardSize, "盤の大きさが 1〜252 の範囲にありません (%1)",
     "the board size is not within 1 to 252 (%1)"},
    {BoardRowShort, "盤の行が短すぎます (%1 文字必要なところ %2 文字)",
     "the board row is too short (%1 characters needed, %2 found)"},
    {BoardRowMissing, "盤の行がありません", "the board row is missing"},
    {MovesNegative, "手の数が負の数です (%1)", "the number of moves is negative (%1)"},
    {MovesTooMany, "手の数が大きすぎます (%1 手まで)",
     "the number of moves is too large (at most %1)"},
    {SecondsNegative, "時間の秒数が負の数です (%1)", "the seconds of the time are negative (%1)"},
    {SecondsTooMany, "時間の秒数が大きすぎます (%1 秒まで)",
     "the seconds of the time are too many (at most %1)"},
    {SkippedNotWhite, "白いマスを指していない手を飛ばしました",
     "skipped a move that does not name a white cell"},
    {SkippedBadMark, "印の番号が 0〜5 にない手を飛ばしました",
     "skipped a move whose mark is not 0 to 5"},
    {MoreNotWhite, "%1 行目まで: ほかにも白いマスを指していない手を %2 手飛ばしました",
     "up to line %1: skipped %2 more moves that do not name a white cell"},
    {MoreBadMark, "%1 行目まで: ほかにも印の番号が 0〜5 にない手を %2 手飛ばしました",
     "up to line %1: skipped %2 more moves whose mark is not 0 to 5"},
    {LinesNotRead, "手の数 %1 を超える %2 行を読みませんでした",
     "%2 lines beyond the %1 moves announced were not read"},
    {MovesMissing, "手の数に足りない %1 手を飛ばしました",
     "skipped %1 moves missing from the count of moves"},
    {MovesFull, "手順が一杯なので残りの手を飛ばしました",
     "the list of moves is full, the remaining moves were skipped"},
    {RecordsUnusable, "最高記録を使えません: %1", "Best times cannot be used: %1"},
    {RecordsNotStored, "最高記録を保存できません: %1", "The best time cannot be stored: %1"},
    {RecordsLine, "%1 %2 行目: %3", "%1 line %2: %3"},
    {RecordsRepeated, "最高記録の行が重なっています: %1 %2 行目 (速いほうの時間を使います)",
     "Best times: one puzzle on several lines: %1 lines %2 (the better time counts)"},
    {NameHasLineBreak, "問題の名前に改行が入っています", "the puzzle name holds a line break"},
    {NameEndsInBlank, "問題の名前が空白で終わっています (%1)",
     "the puzzle name ends in a blank (%1)"},
    {Wrong, "　　　ま　ち　が　っ　て　ま　す　　　", "   That is wrong.   "},
    {Solved, "　　お　め　で　と　う　　", "  Congratulations!  "},
    {SolvedHelped, "　　お　め　で　と　う　　\n（ヒントや解答を使ったので，記録は残りません）",
     "  Congratulations!  \n(A hint or the solution was used, so no record is kept.)"},
    {RestartQuestion, "途中ですが，最初からやり直しますか ? ",
     "A game is under way. Start again from the beginning? "},
    {Clock, "%1分%2秒", "%1m %2s"},
    {CannotMakeImage, "画像を作れません", "Cannot make the image"},
    {CannotMakePdf, "PDF を作れません", "Cannot make the PDF"},
    {CannotMakeSvg, "SVG を作れません", "Cannot make the SVG"},
    {NoApplication, "文字を描く前にアプリケーションを初期化してください",
     "Set up the application before drawing text"},
    {RecoveryCut, "復元用のコピーが途中で切れています", "the recovery copy is cut short"},
    {RecoveryNotCopy, "復元用のコピーではありません", "this is not a recovery copy"},
    {RecoveryNoMode, "復元用のコピーに mode の行がありません",
     "the recovery copy has no mode line"},
    {NotNow, "今はできません", "Not possible now"},
    {NothingToUndo, "戻す手がありません", "There is no move to undo"},
    {NothingToRedo, "やり直す手がありません", "There is no move to redo"},
    {OnlyEditing, "編集中だけできます", "Only while editing"},
    {OnlyPlaying, "時計が動いている間だけできます", "Only while playing with the clock running"},
    {SolverBusy, "計算中です", "The solver is still working"},
    {NotWhiteCell, "(%1, %2) は盤面の白いマスではありません",
     "(%1, %2) is not a white cell of the board"},
    {NotAMark, "印 %1 はありません", "There is no mark %1"},
    {MoveRefused, "この三角はここに置けません (ルール違反)", "The rules refuse this triangle here"},
    {LinkBad, "問題のリンクではありません", "This is not a puzzle link"},
    {LinkVersion, "新しい版で作られたリンクです (版 %1)",
     "The link was made by a newer version (version %1)"},
    {LinkDamaged, "リンクが壊れています (途中で切れたか書き換えられています)",
     "The link is damaged (cut short or changed)"},
    {InternalError, "%1", "%1"},
};

}  // namespace

std::span<const CatalogueEntry> MessageCatalogue() { return kEntries; }

const char* CatalogueText(MessageId id, Language language) {
  const auto index = static_cast<std::size_t>(id);
  if (index >= std::size(kEntries) || kEntries[index].id != id) return nullptr;
  return language == Language::English ? kEntries[index].english : kEntries[index].japanese;
}

std::string FormatMessage(const Message& message, Language language) {
  const char* text = CatalogueText(message.id, language);
  if (!text) throw RangeError();
  std::string out;
  for (const char* p = text; *p; ++p) {
    if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') {
      const auto n = static_cast<std::size_t>(p[1] - '1');
      ++p;
      if (n >= message.args.size()) continue;
      const Argument& a = message.args[n];
      out += a.message.empty() ? a.text : FormatMessage(a.message.front(), language);
      continue;
    }
    out += *p;
  }
  return out;
}

std::string JapaneseText(const Message& message) {
  return FormatMessage(message, Language::Japanese);
}

}  // namespace tmb
